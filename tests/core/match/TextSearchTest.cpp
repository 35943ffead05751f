/*
 * Runs text searches over short strings and compares the ranges found, each a start and a length
 * in UTF-16 units. A search takes a limit and a callback that can cancel it, and its result says
 * whether the limit cut it short. Broken or runaway expressions arrive as exceptions, which a
 * helper turns into values to compare. The last test steps through a ready list of ranges without
 * searching.
 */
#include "core/match/TextSearch.h"

#include <gtest/gtest.h>

using quon::TextSearch;
using Range = TextSearch::Range;
using namespace Qt::Literals::StringLiterals;

namespace {

// A cancel callback that lets every search run to its end.
const auto never = [] { return false; };

QList<Range> rangesOf(const TextSearch& search, const QString& text, qsizetype limit = TextSearch::matchLimit)
{
    return search.matches(text, limit, never).ranges;
}

// The exception has to come out of matches() itself. If none does, the test is already marked as
// failed, so the default value returned then doesn't matter.
TextSearch::Failure::Kind failureOf(const TextSearch& search, const QString& text)
{
    try {
        search.matches(text, TextSearch::matchLimit, never);
    } catch (const TextSearch::Failure& failure) {
        return failure.kind;
    }
    ADD_FAILURE() << "no failure";
    return {};
}

} // namespace

TEST(TextSearch, EmptyQueryFindsNothingAndCompilesNothing)
{
    // Regular expression mode is on because an empty pattern would otherwise match at every
    // position.
    const TextSearch search {u""_s, true, true, true};
    const TextSearch::Found found = search.matches(u"abc"_s, 10, never);
    EXPECT_TRUE(found.ranges.isEmpty());
    EXPECT_FALSE(found.capped);
}

TEST(TextSearch, FindsRangesInUtf16Units)
{
    struct Case {
        TextSearch search;
        QString text;
        QList<Range> expected;
    };
    // Empty matches are left out: "a*" in "baaa" could match nothing before the b, yet only {1, 3}
    // is reported. The emoji takes two units, so the x behind it starts at 2. In "foo\r\nbar\nzoo"
    // the last o of "foo" is at 2, directly before the carriage return, and "o$" must find it
    // there.
    const Case cases[] = {
        {{u"a*"_s, true, false, true}, u"baaa"_s, {{1, 3}}},
        {{u"."_s, false, false, false}, u"a.b."_s, {{1, 1}, {3, 1}}},
        {{u"cat"_s, false, true, false}, u"a cat."_s, {{2, 3}}},
        {{u"cat"_s, false, true, false}, u"concatenate cat_food"_s, {}},
        {{u"CAT"_s, false, false, false}, u"Cat cat"_s, {{0, 3}, {4, 3}}},
        {{u"CAT"_s, true, false, false}, u"Cat cat"_s, {}},
        {{u"x"_s, false, false, false}, QString::fromUtf8("\xF0\x9F\x98\x80x"), {{2, 1}}},
        // Anchors hold at every line break, Windows ones included.
        {{u"o$"_s, false, false, true}, u"foo\r\nbar\nzoo"_s, {{2, 1}, {11, 1}}},
        {{u"^b"_s, false, false, true}, u"foo\r\nbar\rbaz"_s, {{5, 1}, {9, 1}}},
        // Empty matches between surrogate pairs never split a pair.
        {{u"y?"_s, false, false, true}, QString::fromUtf8("\xF0\x9F\x98\x80y"), {{2, 1}}},
        // A lone surrogate (an undecodable byte) neither stops nor shifts the search.
        {{u"b"_s, false, false, false}, u"a"_s + QChar(0xDCFF) + u"b"_s, {{2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.query.toStdString() + " in " + c.text.toStdString());
        EXPECT_EQ(rangesOf(c.search, c.text), c.expected);
    }
}

TEST(TextSearch, StopsAtLimit)
{
    // Three matches with a limit of 2 give the first two and the capped flag.
    const TextSearch::Found found = TextSearch {u"a"_s, false, false, false}.matches(u"a a a"_s, 2, never);
    EXPECT_EQ(found.ranges, (QList<Range> {{0, 1}, {2, 1}}));
    EXPECT_TRUE(found.capped);
    // Exactly as many matches as the limit is not capped, so the flag means that at least one more
    // exists.
    EXPECT_FALSE((TextSearch {u"a"_s, false, false, false}.matches(u"a a"_s, 2, never).capped));
}

TEST(TextSearch, CancellationIsAskedEvery1024MatchesAndKeepsWhatWasFound)
{
    int asked = 0;
    // The limit is far above the 5000 possible matches, so only the callback can end this search
    // early.
    const TextSearch::Found found = TextSearch {u"a"_s, false, false, false}.matches(QString(5000, u'a'), 100'000, [&] {
        ++asked;
        return asked == 2;
    });
    EXPECT_EQ(asked, 2);
    // The second question comes before match 2048 is added, which leaves 2047. Cancelling is not
    // reaching the limit, so the capped flag stays false.
    EXPECT_EQ(found.ranges.size(), 2047);
    EXPECT_FALSE(found.capped);
}

TEST(TextSearch, Failures)
{
    EXPECT_EQ(failureOf({u"("_s, false, false, true}, u"x"_s), TextSearch::Failure::Kind::badPattern);
    EXPECT_EQ(TextSearch::Failure(TextSearch::Failure::Kind::badPattern).userText(), u"Invalid regular expression"_s);
    // A runaway expression ends with an error instead of hanging.
    EXPECT_EQ(failureOf({u"(a+)+$"_s, false, false, true}, QString(5000, u'a') + u'b'),
        TextSearch::Failure::Kind::tooComplex);
    // The same characters as plain text are literal.
    EXPECT_EQ(rangesOf({u"(a+)+$"_s, false, false, false}, u"x(a+)+$"_s), (QList<Range> {{1, 6}}));
}

TEST(TextSearch, NavigatesWithWrapping)
{
    const QList<Range> ranges {{10, 3}, {20, 3}, {30, 3}};
    EXPECT_EQ(TextSearch::step(ranges, {10, 3}, true), 1);
    // An empty selection at 10 has not taken the match that starts there, so going forward lands
    // on it. With {10, 3} selected, the step goes on to the next one.
    EXPECT_EQ(TextSearch::step(ranges, {10, 0}, true), 0);
    EXPECT_EQ(TextSearch::step(ranges, {30, 3}, true), 0);
    EXPECT_EQ(TextSearch::step(ranges, {10, 3}, false), 2);
    // Going back from a cursor at 25 picks the nearest match before it, index 1. From the first
    // match it wraps to the last.
    EXPECT_EQ(TextSearch::step(ranges, {25, 0}, false), 1);
    EXPECT_EQ(TextSearch::first(ranges, 35), 0);
    // A match counts from its start: position 11 lies inside the first range, so the second is
    // chosen, while 20 is itself a start and is accepted. Past the last start, as with 35, the
    // search wraps to index 0.
    EXPECT_EQ(TextSearch::first(ranges, 11), 1);
    EXPECT_EQ(TextSearch::first(ranges, 20), 1);
    EXPECT_EQ(TextSearch::first({}, 0), std::nullopt);
    EXPECT_EQ(TextSearch::step({}, {0, 0}, true), std::nullopt);
}
