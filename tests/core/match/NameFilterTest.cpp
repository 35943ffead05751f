/*
 * Builds a name filter from each table row, turns it into a matcher and asks whether one file name
 * is accepted. The settings choose between three ways of matching: masks, plain text and regular
 * expressions. Names start as raw bytes and pass through the same decoding as names from the file
 * system, so broken encodings are covered as well. The other tests cover expressions that can't be
 * compiled or take too long, and the mask proposed for a given name.
 */
#include "core/match/NameFilter.h"
#include "core/base/FileName.h"

#include <gtest/gtest.h>

using quon::NameFilter;
using Kind = NameFilter::Kind;
using namespace Qt::Literals::StringLiterals;

namespace {

// The first five fields are the filter's settings and the last two are the name tried and the
// expected answer.
struct Case {
    const char* text;
    Kind kind;
    bool caseSensitive;
    bool wholeWord;
    bool regex;
    const char* name; // bytes, as the file system gives them
    bool accepted;
};

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// A mask is a list split at semicolons, commas and blanks, and one hit is enough. Text made only
// of separators holds no mask and accepts nothing, unlike empty text. A piece without wildcards is
// searched for anywhere in the name, so "read" finds "README.md"; with whole word on it must be
// the entire name, as in "ReAd". A star also crosses slashes, and the unclosed "[ab" does not
// match "bx".
TEST(NameFilter, MatchesNames)
{
    // In the plain text rows a word ends where no letter, digit or underscore follows. So "foo" is
    // found in "foo.txt" but not in "foobar", "foo_bar", "foo2" or before an accented letter. The
    // plus in "a+b" is literal there, which is why "aab" is refused. Whole word applies to regular
    // expressions too: "fo+" takes "fooo" in "a fooo b" but can't stop inside "fooox".
    const Case cases[] = {
        // An empty text accepts everything, whatever the toggles say.
        {"", Kind::contains, false, true, true, "anything", true},
        {"", Kind::mask, true, true, false, ".x", true},
        // Masks: separators, blanks, case folding, literal pieces.
        {"*.txt; *.MD,", Kind::mask, false, false, false, "a.txt", true},
        {"*.txt; *.MD,", Kind::mask, false, false, false, "b.md", true},
        {"*.txt; *.MD,", Kind::mask, false, false, false, "c.text", false},
        {"*.txt; *.MD,", Kind::mask, true, false, false, "b.md", false},
        {";, ;\t", Kind::mask, false, false, false, "a", false},
        {"read", Kind::mask, false, false, false, "README.md", true},
        {"read", Kind::mask, false, true, false, "README.md", false},
        {"read", Kind::mask, false, true, false, "ReAd", true},
        {"read", Kind::mask, true, false, false, "README.md", false},
        {"*", Kind::mask, false, false, false, ".hidden", true},
        {"a*c", Kind::mask, false, false, false, "a/b/c", true},
        {"[ab]x", Kind::mask, false, false, false, "bx", true},
        {"[ab", Kind::mask, false, false, false, "bx", false},
        // Wildcards count characters, not bytes, and fold every script.
        {"?t?.txt", Kind::mask, true, false, false, "\xC3\xA9t\xC3\xA9.txt", true},
        {"\xC3\x89T\xC3\x89*", Kind::mask, false, false, false, "\xC3\xA9t\xC3\xA9.txt", true},
        {"\xC3\x89T\xC3\x89*", Kind::mask, true, false, false, "\xC3\xA9t\xC3\xA9.txt", false},
        // Contains.
        {"OO", Kind::contains, false, false, false, "foo", true},
        {"OO", Kind::contains, true, false, false, "foo", false},
        {"foo", Kind::contains, false, true, false, "foo.txt", true},
        {"foo", Kind::contains, false, true, false, "my foo", true},
        {"foo", Kind::contains, false, true, false, "foobar", false},
        {"foo", Kind::contains, false, true, false, "foo_bar", false},
        {"foo", Kind::contains, false, true, false, "foo\xC3\xA9", false},
        {"foo", Kind::contains, false, true, false, "foo2", false},
        {"a+b", Kind::contains, false, true, false, "x a+b", true},
        {"a+b", Kind::contains, false, true, false, "aab", false},
        // A precomposed letter finds its decomposed spelling and back.
        {"caf\xC3\xA9", Kind::contains, false, false, false, "cafe\xCC\x81", true},
        {"CAF\xC3\x89", Kind::contains, false, true, false, "cafe\xCC\x81 au lait", true},
        {"cafe\xCC\x81", Kind::mask, false, false, false, "caf\xC3\xA9", true},
        {"caf\xC3\xA9*", Kind::mask, false, false, false, "cafe\xCC\x81", true},
        // Case folding across scripts: a Kelvin sign is a "K", a long s folds to "s".
        {"k", Kind::contains, false, false, false, "\xE2\x84\xAA", true},
        {"s", Kind::contains, false, false, false, "\xC5\xBF.txt", true},
        {"\xC5\xBF", Kind::contains, false, false, false, "S.txt", true},
        {"img_9", Kind::contains, false, false, false, "IMG_99.JPG", true},
        {"img_9", Kind::contains, true, false, false, "IMG_99.JPG", false},
        {"img_99.jpgx", Kind::contains, false, false, false, "IMG_99.JPG", false},
        // Regular expressions; `kind` is not consulted.
        {"^a", Kind::mask, false, false, true, "Abc", true},
        {"^a", Kind::contains, true, false, true, "Abc", false},
        {"fo+", Kind::contains, false, true, true, "a fooo b", true},
        {"fo+", Kind::contains, false, true, true, "fooox", false},
        {"\\w+\\.rs$", Kind::contains, true, false, true, "\xC3\xBC.rs", true},
        // Names of undecodable bytes stay matchable on every path.
        {"*.txt", Kind::mask, false, false, false, "bad\xFF.txt", true},
        {"bad", Kind::contains, false, true, false, "bad\xFF.txt", true},
        {"^bad.\\.txt$", Kind::contains, false, false, true, "bad\xFF.txt", true},
    };
    for (const Case& c : cases) {
        // The rows have no titles, so the text and the name identify a failing one.
        SCOPED_TRACE(std::string(c.text) + " / " + c.name);
        // The values are matched to fields by position, and three of them are neighbouring bools:
        // swapping two would still compile and test something else.
        const NameFilter filter {u8(c.text), c.kind, c.caseSensitive, c.wholeWord, c.regex};
        // Decoding keeps an invalid byte as one character, which the single dot in "^bad.\\.txt$"
        // relies on.
        EXPECT_EQ(filter.matcher()(quon::FileName::decode(QByteArray(c.name))), c.accepted);
    }
}

TEST(NameFilter, InvalidExpressionFailsWhenBuilt)
{
    // Both settings must fail while the matcher is being built, before any name is tried, so a
    // caller can report the error once instead of per name.
    for (bool wholeWord : {false, true}) {
        const NameFilter filter {u"("_s, Kind::contains, false, wholeWord, true};
        try {
            (void)filter.matcher();
            // Reached only when matcher() returned normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const NameFilter::Failure& failure) {
            EXPECT_EQ(failure.kind, NameFilter::Failure::Kind::badPattern);
        }
    }
    // As plain text the same characters are literal.
    EXPECT_TRUE((NameFilter {u"("_s, Kind::contains, false, true, false}.matcher()(u"a ( b"_s)));
}

TEST(NameFilter, RunawayExpressionRejectsTheNameInsteadOfHanging)
{
    // The nested repeats can divide a run of letters in exponentially many ways, and the final b
    // makes every one of them fail. The engine's limit ends the attempt, and here that counts as
    // no match instead of an exception.
    const auto matches = NameFilter {u"(a+)+$"_s, Kind::contains, true, false, true}.matcher();
    EXPECT_FALSE(matches(QString(200, u'a') + u'b'));
    // The same matcher goes on working after a name it gave up on.
    EXPECT_TRUE(matches(QStringLiteral("xaaa")));
}

TEST(NameFilter, SuggestsMaskFromExtension)
{
    // The last dot decides, so "a.tar.gz" gives "*.gz". A dot at the very start or the very end
    // marks no extension: ".bashrc" and "trailing." fall back to "*", while ".config.json" has a
    // second dot and gives "*.json".
    const std::pair<const char*, const char*> cases[] = {
        {"photo.jpeg", "*.jpeg"},
        {"Makefile", "*"},
        {"a.tar.gz", "*.gz"},
        {".bashrc", "*"},
        {".config.json", "*.json"},
        {"trailing.", "*"},
    };
    for (const auto& [name, mask] : cases)
        EXPECT_EQ(NameFilter::suggestedMask(QString::fromUtf8(name)), QString::fromUtf8(mask)) << name;
}
