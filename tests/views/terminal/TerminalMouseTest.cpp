// The mouse and input methods in a pane: reports to a program that asked for
// them (seen by `cat -v`), Shift keeping the mouse for selecting, word and
// line selection by double and triple clicks, and composed text.
#include "TerminalFixture.h"

#include "support/Screenshot.h"
#include "support/Utf8.h"

#include <QInputMethodEvent>
#include <QWheelEvent>

using namespace quon;
using quon::test::q;

namespace {

class TerminalMouseTest : public quon::test::TerminalFixture {
protected:
    // The middle of a screen cell.
    static QPoint at(const QuonTerminalView& view, int column, int row)
    {
        const QSizeF cell = view.cellSize();
        return QPointF((column + 0.5) * cell.width(), (row + 0.5) * cell.height()).toPoint();
    }
    static QString flat(TerminalSession& pane) { return screenText(pane).remove(u'\n'); }
    static bool flatShows(TerminalSession& pane, const QString& text)
    {
        return quon::test::turnedUntil([&] { return flat(pane).contains(text); });
    }
    // A mouse event at a time of our choosing, for clicks in quick succession.
    static void mouse(QWidget& view, QEvent::Type type, QPoint where, quint64 time)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, where, view.mapToGlobal(where), Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(&view, &event);
    }
    static void wheel(QWidget& view, QPoint where, int notches, Qt::KeyboardModifiers modifiers = {})
    {
        QWheelEvent event(where, view.mapToGlobal(where), {}, QPoint(0, 120 * notches), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
};

} // namespace

TEST_F(TerminalMouseTest, AProgramThatAsksForTheMouseGetsItsEventsAndShiftKeepsThemForSelecting)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& pane = *tab.terminals().current();
    QuonTerminalView& view = TerminalViews::of(pane);
    // Button, drag and SGR reports; cat -v shows each byte it reads.
    typeLine(pane, q("clear; stty -icanon -echo; printf '\\033[?1002h\\033[?1006h'; cat -v"));
    ASSERT_TRUE(
        quon::test::turnedUntil([&] { return pane.screen().reportsMouse() && pane.busyProgram() == q("cat"); }));

    QTest::mouseClick(&view, Qt::LeftButton, {}, at(view, 4, 2));
    EXPECT_TRUE(flatShows(pane, q("^[[<0;5;3M^[[<0;5;3m"))) << flat(pane).toStdString();
    wheel(view, at(view, 4, 2), 1);
    wheel(view, at(view, 4, 2), -1);
    EXPECT_TRUE(flatShows(pane, q("^[[<64;5;3M^[[<65;5;3M"))) << flat(pane).toStdString();
    QTest::mousePress(&view, Qt::LeftButton, {}, at(view, 1, 1));
    QTest::mouseMove(&view, at(view, 3, 1));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(view, 3, 1));
    EXPECT_TRUE(flatShows(pane, q("^[[<0;2;2M^[[<32;4;2M^[[<0;4;2m"))) << flat(pane).toStdString();
    QTest::mouseClick(&view, Qt::RightButton, Qt::ControlModifier, at(view, 7, 0));
    EXPECT_TRUE(flatShows(pane, q("^[[<18;8;1M^[[<18;8;1m"))) << flat(pane).toStdString();
    EXPECT_TRUE(view.selectedText().isEmpty());

    // With Shift the mouse selects, and the program reads nothing.
    const QString before = flat(pane);
    QTest::mousePress(&view, Qt::LeftButton, Qt::ShiftModifier, at(view, 0, 0));
    QTest::mouseMove(&view, at(view, 5, 0));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::ShiftModifier, at(view, 5, 0));
    wheel(view, at(view, 4, 2), 1, Qt::ShiftModifier);
    quon::test::turnFor(std::chrono::milliseconds(300));
    EXPECT_EQ(flat(pane), before);
    EXPECT_EQ(view.selectedText(), flat(pane).left(5));

    // Once the program lets the mouse go, a plain click selects again.
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    // The interrupt flushes what was typed meanwhile: the shell's prompt first.
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane.busyProgram() == std::nullopt; }));
    typeLine(pane, q("printf '\\033[?1002l\\033[?1006lmouse-off\\n'"));
    // The shell's next prompt comes after the program's words: the screen is still once it shows.
    ASSERT_TRUE(quon::test::turnedUntil([&] {
        const QString now = flat(pane);
        return !pane.screen().reportsMouse() && now.contains(q("mouse-off"))
            && !now.section(q("mouse-off"), -1).trimmed().isEmpty();
    })) << flat(pane).toStdString();
    const QString shown = flat(pane);
    QTest::mousePress(&view, Qt::LeftButton, {}, at(view, 0, 0));
    QTest::mouseMove(&view, at(view, 3, 0));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(view, 3, 0));
    EXPECT_EQ(view.selectedText(), pane.screen().rowText(0).left(3));
    quon::test::turnFor(std::chrono::milliseconds(300));
    EXPECT_EQ(flat(pane), shown);
}

TEST_F(TerminalMouseTest, DoubleClicksSelectWordsAndTripleClicksLines)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& pane = *tab.terminals().current();
    QuonTerminalView& view = TerminalViews::of(pane);
    const QString line = q("alpha ~/beta-gamma/delta.txt  (omega) 日本語 end");
    dir.write(q("line"), (line + u'\n').toUtf8());
    typeLine(pane, q("clear; cat line"));
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane.screen().rowText(0) == line; }))
        << screenText(pane).toStdString();

    QTest::mouseDClick(&view, Qt::LeftButton, {}, at(view, 9, 0));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(view, 9, 0));
    EXPECT_EQ(view.selectedText(), q("~/beta-gamma/delta.txt"));
    // Punctuation is a word of its own; wide characters make one word.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, at(view, 30, 0));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(view, 30, 0));
    EXPECT_EQ(view.selectedText(), q("("));
    QTest::mouseDClick(&view, Qt::LeftButton, {}, at(view, 40, 0));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(view, 40, 0));
    EXPECT_EQ(view.selectedText(), q("日本語"));
    // Dragging on from a double click takes whole words either way.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, at(view, 33, 0));
    QTest::mouseMove(&view, at(view, 1, 0));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(view, 1, 0));
    EXPECT_EQ(view.selectedText(), q("alpha ~/beta-gamma/delta.txt  (omega"));
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), q("terminal-word-selection")));

    // A third quick click on the same cell takes the line; a slow one, or one elsewhere, starts afresh.
    const auto clicks = [&](int secondColumn, quint64 pause) {
        static quint64 time = 1'000'000;
        time += 10'000;
        mouse(view, QEvent::MouseButtonPress, at(view, 9, 0), time);
        mouse(view, QEvent::MouseButtonRelease, at(view, 9, 0), time + 50);
        mouse(view, QEvent::MouseButtonDblClick, at(view, 9, 0), time + 100);
        mouse(view, QEvent::MouseButtonRelease, at(view, 9, 0), time + 150);
        mouse(view, QEvent::MouseButtonPress, at(view, secondColumn, 0), time + 150 + pause);
        mouse(view, QEvent::MouseButtonRelease, at(view, secondColumn, 0), time + 200 + pause);
        return view.selectedText();
    };
    EXPECT_EQ(clicks(9, 50), line);
    EXPECT_EQ(clicks(9, 5000), QString());
    EXPECT_EQ(clicks(20, 50), QString());
}

TEST_F(TerminalMouseTest, InputMethodsComposeAtTheCursorAndCommitToTheProgram)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& pane = *tab.terminals().current();
    QuonTerminalView& view = TerminalViews::of(pane);
    EXPECT_TRUE(view.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(view.inputMethodQuery(Qt::ImEnabled).toBool());
    typeLine(pane, q("clear"));
    QTest::keyClicks(&view, q("printf '<%s>\\n' "));
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane.screen().rowText(0).endsWith(q("'<%s>\\n'")); }));
    const auto cursorCell = [&] {
        const QSizeF cell = view.cellSize();
        return QRectF(pane.screen().cursorColumn() * cell.width(), pane.screen().cursorRow() * cell.height(),
            cell.width(), cell.height())
            .toAlignedRect();
    };
    const QRect start = cursorCell();
    EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorRectangle).toRect(), start);

    // Composing sends nothing; the text shows where the cursor is, which moves past it.
    const QString row = pane.screen().rowText(0);
    QInputMethodEvent composing(q("にほ"), {});
    QApplication::sendEvent(&view, &composing);
    const QRect composed = view.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_EQ(composed.top(), start.top());
    EXPECT_GT(composed.left(), start.left());
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), q("terminal-input-method")));
    quon::test::turnFor(std::chrono::milliseconds(200));
    EXPECT_EQ(pane.screen().rowText(0), row);

    QInputMethodEvent commit;
    commit.setCommitString(q("日本"));
    QApplication::sendEvent(&view, &commit);
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane.screen().rowText(0) == row + q(" 日本"); }))
        << pane.screen().rowText(0).toStdString();
    EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorRectangle).toRect(), cursorCell());
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(screenShows(pane, q("<日本>")));
}
