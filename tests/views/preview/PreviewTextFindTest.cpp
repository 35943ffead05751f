/*
 * Checks finding in a text preview: a query set on PreviewSearch is searched for in the view's
 * text, the matches in view are marked, and the count and current match are reported back. The
 * view tests work through a TextPreviewHost and call settle before reading results, because a
 * search ends later than the call that starts it. The host's state string sums up the report, as
 * in "3 current 2", and a Range is a start and a length. The last test covers PreviewSearch
 * without a view.
 */
#include "TextPreviewHost.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;
using quon::test::TempDir;

using FindHost = quon::test::TextPreviewHost;
using Range = std::pair<qsizetype, qsizetype>;

TEST(PreviewTextFind, TypingSelectsTheFirstMatchAfterTheCaretAndStepsWrap)
{
    FindHost host;
    host.showText(u"one two one two one"_s);
    host.text()->select(5, 0); // caret inside the first "two"
    // "one" stands at 0, 8 and 16. From the caret at 5 the next is the one at 8, the second of
    // three.
    host.find(u"one"_s);
    EXPECT_EQ(host.selection(), (Range {8, 3}));
    EXPECT_EQ(host.state(), u"3 current 2"_s);
    EXPECT_EQ(host.view.find().visibleMarks(), 3);

    host.search.next();
    host.settle();
    EXPECT_EQ(host.state(), u"3 current 3"_s);
    host.search.next(); // wraps
    host.settle();
    EXPECT_EQ(host.state(), u"3 current 1"_s);
    host.search.previous(); // wraps back
    host.settle();
    EXPECT_EQ(host.state(), u"3 current 3"_s);

    // A jump of five with three matches steps three times: all the way round.
    host.search.blockSignals(true);
    // With the signals blocked the view hears of none of the five calls; the update below then
    // shows it the step count grown by five at once.
    for (int i = 0; i < 5; ++i)
        host.search.next();
    host.search.blockSignals(false);
    host.update();
    host.settle();
    EXPECT_EQ(host.state(), u"3 current 3"_s);

    // A changed option searches again from the caret.
    host.text()->select(2, 0);
    host.search.setCaseSensitive(true);
    host.settle();
    EXPECT_EQ(host.selection(), (Range {8, 3}));

    host.search.setQuery({});
    host.settle();
    EXPECT_EQ(host.state(), u"0"_s);
    EXPECT_TRUE(host.text()->extraSelections().isEmpty());
}

TEST(PreviewTextFind, OneMatchIsSelectedAgainAndNoMatchSelectsNothing)
{
    FindHost host;
    host.showText(u"alpha beta gamma"_s);
    host.find(u"beta"_s);
    EXPECT_EQ(host.state(), u"1 current 1"_s);
    host.search.next();
    host.settle();
    // With a single match the step wraps round to the match itself.
    EXPECT_EQ(host.selection(), (Range {6, 4}));
    EXPECT_EQ(host.state(), u"1 current 1"_s);

    host.find(u"delta"_s);
    EXPECT_EQ(host.state(), u"0"_s);
    host.search.next(); // beeps
    host.settle();
    // A search without a match leaves the selection where the last one put it, on "beta".
    EXPECT_EQ(host.selection(), (Range {6, 4}));
}

TEST(PreviewTextFind, FailuresShowTheirTextAndNoMarks)
{
    const struct {
        QString text, query, error;
    } cases[] = {
        {u"a(b"_s, u"a(b"_s, u"Invalid regular expression"_s},
        {QString(30, u'a') + u'!', u"(a+)+$"_s, u"Regular expression too complex for this text"_s},
    };
    for (const auto& c : cases) {
        FindHost host;
        host.showText(c.text);
        // A plain search first puts marks on the text, so their absence after the failure shows
        // that they were removed.
        host.find(u"a"_s);
        EXPECT_FALSE(host.text()->extraSelections().isEmpty());
        host.find(c.query, true);
        EXPECT_EQ(host.state(), u"0 error "_s + c.error) << c.query.toStdString();
        EXPECT_TRUE(host.text()->extraSelections().isEmpty()) << c.query.toStdString();
        host.search.setRegex(false); // now a plain text, found
        host.settle();
        EXPECT_EQ(host.search.error(), std::nullopt) << c.query.toStdString();
    }
}

TEST(PreviewTextFind, StepsAskedForDuringASearchMoveOnceWhenItEnds)
{
    FindHost host;
    host.showText(u"x x x x"_s);
    host.find(u"x"_s);
    EXPECT_EQ(host.state(), u"4 current 1"_s);
    host.search.setQuery(u"x "_s);
    // Guards the test's premise: had the search ended already, each step would move on its own.
    ASSERT_TRUE(host.view.find().isSearching());
    host.search.next();
    host.search.next();
    host.search.next();
    host.settle();
    // One step forward from the selected first x, not three, and not the first match again.
    EXPECT_EQ(host.state(), u"3 current 2"_s);
}

TEST(PreviewTextFind, ManyMatchesAreCappedAndOnlyTheFirstMarked)
{
    FindHost host;
    QStringList lines;
    // 15,000 lines of ten make 150,000 matches, well over the 100,000 at which the search stops.
    for (int line = 0; line < 15'000; ++line)
        lines << u"x x x x x x x x x x"_s;
    host.showText(lines.join(u'\n'));
    host.find(u"x"_s);
    EXPECT_EQ(host.state(), u"100000 current 1"_s + u" capped"_s);
    EXPECT_EQ(host.view.find().matches().size(), 100'000);
    const qsizetype top = host.view.find().visibleMarks();
    EXPECT_GT(top, 0);
    EXPECT_LT(top, 1'000); // the lines in view only
    QScrollBar* bar = host.text()->verticalScrollBar();
    bar->setValue(1'000); // the 10,001st match onwards: still marked
    QApplication::processEvents();
    EXPECT_GT(host.view.find().visibleMarks(), 0);
    bar->setValue(5'000); // past the 20,000th match
    QApplication::processEvents();
    EXPECT_EQ(host.view.find().visibleMarks(), 0);
}

TEST(PreviewTextFind, NewTextIsSearchedAgainAndHiddenBarClearsIt)
{
    FindHost host;
    host.showText(u"a b a"_s);
    host.find(u"a"_s);
    EXPECT_EQ(host.state(), u"2 current 1"_s);
    // No query is set here; the new text alone starts the search again, and its first "a" is at 2.
    host.showText(u"b a b a b a"_s);
    host.settle();
    EXPECT_EQ(host.state(), u"3 current 1"_s);
    EXPECT_EQ(host.selection(), (Range {2, 1}));
    host.search.setVisible(false);
    host.settle();
    EXPECT_EQ(host.state(), u"0"_s);
    EXPECT_TRUE(host.text()->extraSelections().isEmpty());
}

TEST(PreviewTextFind, EditsAreSearchedAgainOnceTypingPausesWithoutMovingTheSelection)
{
    FindHost host;
    host.showText(u"one two one"_s);
    host.text()->setEditable(true);
    host.find(u"one"_s);
    EXPECT_EQ(host.state(), u"2 current 1"_s);

    // Typing "one " at the end: the count follows after the pause, the caret stays.
    QTextCursor end = host.text()->textCursor();
    end.movePosition(QTextCursor::End);
    host.text()->setTextCursor(end);
    QTest::keyClicks(host.text(), u" one"_s);
    // Typing does not start a search at once, so the old count still stands.
    EXPECT_EQ(host.search.count(), 2); // not yet
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.search.count() == 3; }));
    // The 11 characters plus the 4 typed put the caret at 15 with nothing selected. No match is
    // current, so the state shows only the count.
    EXPECT_EQ(host.selection(), (Range {15, 0}));
    EXPECT_EQ(host.state(), u"3"_s);

    // Cutting the text short drops the marks beyond its end until the search catches up.
    host.text()->selectAll();
    QTest::keyClick(host.text(), Qt::Key_Delete);
    QApplication::processEvents();
    // Marks must not point past the end of the shortened text, so they go before the new count
    // arrives.
    EXPECT_TRUE(host.text()->extraSelections().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.search.count() == 0; }));
}

TEST(PreviewTextFind, MarksScreenshot)
{
    TempDir dir;
    FindHost host;
    host.showFile(dir.write(u"count.c"_s, quon::test::cSource));
    host.find(u"total"_s);
    host.search.next();
    host.settle();
    EXPECT_EQ(host.state(), u"3 current 2"_s);
    host.text()->setFocus();
    EXPECT_TRUE(test::saveScreenshots(&host.view, u"text-preview-find"_s));
}

TEST(PreviewSearch, OptionsOnlyWhileVisibleWithAQuery)
{
    PreviewSearch search;
    int requests = 0;
    QObject::connect(&search, &PreviewSearch::requestChanged, [&] { ++requests; });
    // A single space is a real query and is not trimmed away. It gives no options yet, because the
    // bar is still hidden.
    search.setQuery(u" "_s);
    EXPECT_EQ(search.options(), std::nullopt);
    search.setVisible(true);
    search.setWholeWord(true);
    EXPECT_EQ(search.options(), (TextSearch {u" "_s, false, true, false}));
    search.setVisible(true); // no change, no request
    // Three changes, of query, visibility and whole word, make three requests; setting the
    // visibility to what it already was adds none.
    EXPECT_EQ(requests, 3);
    search.next();
    search.previous();
    EXPECT_EQ(search.step(), (PreviewSearch::Step {2, false}));
    int results = 0;
    QObject::connect(&search, &PreviewSearch::resultChanged, [&] { ++results; });
    search.report(4, 2, false, std::nullopt);
    search.report(4, 2, false, std::nullopt);
    // A repeated report is announced again even with the same numbers, unlike a setter given the
    // value it already has.
    EXPECT_EQ(results, 2);
}
