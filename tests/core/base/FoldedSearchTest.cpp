/*
 * Holds FoldedSearch to the answers of QString's own case-insensitive `contains`, first on chosen
 * cases and then on random ones. A search is made from the needle and then asked about a text.
 */
#include "core/base/FoldedSearch.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

TEST(FoldedSearch, FindsWhatQStringsCaseInsensitiveSearchFinds)
{
    const struct {
        QString text;
        QString needle;
        bool found;
    } cases[] = {
        {u"SELECT * FROM orders"_s, u"select"_s, true},
        {u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxSeLeCt"_s, u"sElEcT"_s, true}, // past the first block, at the very end
        {u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxSeLeC"_s, u"select"_s, false},
        {u"ab"_s, u"abc"_s, false},
        {u"a"_s, u"A"_s, true},
        {u"ſelect"_s, u"SELECT"_s, true}, // the long s folds to s
        {u"\u212Aelvin"_s, u"kelvin"_s, true}, // the Kelvin sign folds to k
        {u"ΟΔΥΣΣΕΥΣ"_s, u"οδυσσευς"_s, true}, // final sigma
        {u"Stra\u00DFe"_s, u"STRASSE"_s, false}, // no full folding, as QString
        {u"emoji \U0001F600 here"_s, u"\U0001F600 H"_s, true}, // surrogates: QString's own search
        {u"  "_s, u" "_s, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.needle.toStdString() + " in " + test.text.toStdString());
        // Checks the table against QString first, so a wrong expectation isn't taken for a failure
        // of FoldedSearch.
        ASSERT_EQ(test.text.contains(test.needle, Qt::CaseInsensitive), test.found) << "the case is wrong";
        EXPECT_EQ(FoldedSearch(test.needle).isIn(test.text), test.found);
    }
}

TEST(FoldedSearch, AgreesWithQStringOnRandomTextsAtEveryPlace)
{
    // The trace shows the seed with a failure, so the same texts can be made again.
    const std::uint32_t seed = test::testSeed();
    SCOPED_TRACE(test::seedTrace(seed));
    QRandomGenerator random(seed);
    // Few letters, many of which fold together, such as s with ſ and the three sigmas, so random
    // needles often match or nearly do.
    const QString alphabet = u"aAbBsSſkK\u212AσΣς;\n "_s;
    const auto pick = [&](qsizetype length) {
        QString made;
        for (qsizetype n = 0; n < length; ++n)
            made += alphabet.at(random.bounded(alphabet.size()));
        return made;
    };
    for (int round = 0; round < 2000; ++round) {
        // Texts have 0 to 39 characters and needles 1 to 3, so an empty text and a needle longer
        // than its text both come up, but no empty needle.
        const QString text = pick(random.bounded(40));
        const QString needle = pick(1 + random.bounded(3));
        ASSERT_EQ(FoldedSearch(needle).isIn(text), text.contains(needle, Qt::CaseInsensitive))
            << needle.toStdString() << " in " << text.toStdString();
    }
}
