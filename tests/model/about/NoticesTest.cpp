/*
 * Checks how the notices text is split into styled paragraphs and how its file is read. The table
 * of cases joins lines into a text and compares the paragraphs, in order, with the expected ones.
 * Further tests read a text of more than a million characters and files that are good, undecodable
 * or absent. The last of these passes the fallback text through the same splitting, which ties the
 * two halves together.
 */
#include "model/about/Notices.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <ostream>

namespace quon::Notices {

// Lets a failed comparison show paragraphs in words. It stands outside the unnamed namespace
// because the test library finds it through the namespace of Paragraph.
void PrintTo(const Paragraph& paragraph, std::ostream* out)
{
    // Indexed by the value of the kind, so the order must match Kind, and a new kind needs a name
    // here or the lookup runs past the end.
    static const char* const names[]
        = {"title", "introduction", "heading", "details", "preformatted", "indented", "plain"};
    *out << names[int(paragraph.kind)] << " \"" << paragraph.text.toStdString() << '"';
}

namespace {

using namespace Qt::StringLiterals;

// A rule is exactly 20 of these: the cases below show that 19, or 20 and a space, are ordinary
// text.
const QString equals = QString(20, u'=');
const QString dashes = QString(20, u'-');

struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    QStringList lines;
    QList<Paragraph> expected;
};

void PrintTo(const Case& each, std::ostream* out)
{
    *out << each.name;
}

class NoticesReading : public ::testing::TestWithParam<Case> { };

TEST_P(NoticesReading, GivesTheParagraphs)
{
    // join() puts no line break after the last line, so a case ends exactly with its last entry.
    EXPECT_EQ(paragraphs(GetParam().lines.join(u'\n')), GetParam().expected);
}

// The first line is the title, and lines up to the first equals rule are introduction. After that
// rule comes a heading, then details up to the next equals rule, then the body. So T, rule, Qt,
// rule, body gives title T, heading Qt, empty details and plain "body". A dash rule in the body
// starts a preformatted block.
INSTANTIATE_TEST_SUITE_P(Notices, NoticesReading,
    ::testing::Values(Case {"NoRuleIsAllIntroductionEmptyLinesIncluded", {u"T"_s, u"a"_s, u""_s, u"b"_s},
                          {{Kind::title, u"T"_s}, {Kind::introduction, u"a"_s}, {Kind::introduction, u""_s},
                              {Kind::introduction, u"b"_s}}},
        Case {"AnEqualsRuleOnTheLastLineEndsTheText", {u"T"_s, u"a"_s, equals},
            {{Kind::title, u"T"_s}, {Kind::introduction, u"a"_s}}},
        Case {"AHeadingFollowedByARuleHasEmptyDetails", {u"T"_s, equals, u"Qt"_s, equals, u"body"_s},
            {{Kind::title, u"T"_s}, {Kind::heading, u"Qt"_s}, {Kind::details, u""_s}, {Kind::plain, u"body"_s}}},
        Case {"DetailsLinesAreTrimmedAndJoined", {u"T"_s, equals, u"Qt"_s, u"  \tversion 6  "_s, u"LGPL"_s, equals},
            {{Kind::title, u"T"_s}, {Kind::heading, u"Qt"_s}, {Kind::details, u"version 6 LGPL"_s}}},
        Case {"APreformattedBlockDropsOnlyItsOuterEmptyLines",
            {u"T"_s, equals, u"Qt"_s, equals, dashes, u""_s, u"text"_s, u""_s, u"  two"_s, u""_s},
            {{Kind::title, u"T"_s}, {Kind::heading, u"Qt"_s}, {Kind::details, u""_s},
                {Kind::preformatted, u"text\n\n  two"_s}}},
        Case {"ABlockRunsToTheNextComponentKeepingDashRulesAndIndents",
            {u"T"_s, equals, u"A"_s, equals, dashes, u"x"_s, dashes, u"    y"_s, equals, u"B"_s, equals},
            {{Kind::title, u"T"_s}, {Kind::heading, u"A"_s}, {Kind::details, u""_s},
                {Kind::preformatted, u"x\n"_s + dashes + u"\n    y"_s}, {Kind::heading, u"B"_s},
                {Kind::details, u""_s}}},
        Case {"NineteenEqualsOrTwentyAndASpaceArePlainLines",
            {u"T"_s, equals, u"A"_s, equals, QString(19, u'='), equals + u' '},
            {{Kind::title, u"T"_s}, {Kind::heading, u"A"_s}, {Kind::details, u""_s}, {Kind::plain, QString(19, u'=')},
                {Kind::plain, equals + u' '}}},
        Case {"FourSpacesIndentThreeKeepTheirSpacesEmptyLinesGo",
            {u"T"_s, equals, u"A"_s, equals, u"    word  "_s, u""_s, u"   word"_s},
            {{Kind::title, u"T"_s}, {Kind::heading, u"A"_s}, {Kind::details, u""_s}, {Kind::indented, u"word"_s},
                {Kind::plain, u"   word"_s}}},
        // A combining mark makes the last "=" another character: no rule.
        Case {"ARuleWithACombiningMarkIsText", {u"T"_s, equals + u"\u0301"_s},
            {{Kind::title, u"T"_s}, {Kind::introduction, equals + u"\u0301"_s}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Notices, AMegabyteOfRuleLinesReadsInOnePass)
{
    // Every rule opens a component whose heading is the next rule: half the lines
    // become headings, each with empty details.
    const QString rules = QStringList(50'000, equals).join(u'\n');
    ASSERT_GT(rules.size(), 1'000'000);
    const QList<Paragraph> read = paragraphs(u"T\n"_s + rules);
    // A component takes three lines here: opening rule, heading, closing rule. 50,000 is 3 *
    // 16,666 + 2, and the two lines left over open one more, so there are 16,667 headings with as
    // many details, after the title.
    ASSERT_EQ(read.size(), 1 + 2 * 16'667);
    EXPECT_EQ(read.at(1), (Paragraph {Kind::heading, equals}));
    EXPECT_EQ(read.at(2), (Paragraph {Kind::details, u""_s}));
}

TEST(Notices, AMissingOrUnreadableFileGivesTheFallback)
{
    test::TempDir dir;
    dir.write(u"good.txt"_s, "Acknowledgements\nQt \xc3\xa9\n");
    // \xff and \xfe never occur in UTF-8. The whole file is then given up, its readable first line
    // included.
    dir.write(u"bad.txt"_s, "Acknowledgements\n\xff\xfe broken\n");
    EXPECT_EQ(contents(dir.file(u"good.txt"_s)), u"Acknowledgements\nQt é\n"_s);
    EXPECT_EQ(contents(dir.file(u"bad.txt"_s)), fallback());
    EXPECT_EQ(contents(dir.file(u"none.txt"_s)), fallback());
    // The fallback styles as a title alone.
    EXPECT_EQ(paragraphs(fallback()), (QList<Paragraph> {{Kind::title, fallback()}}));
}

} // namespace
} // namespace quon::Notices
