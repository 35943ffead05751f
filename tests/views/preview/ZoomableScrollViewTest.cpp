/*
 * Sends synthetic keys, wheel turns and drags to real widgets and checks what the zoom input
 * reports or does with them. Two small fixtures hold the widgets: one collects each zoom request
 * through the onZoom callback, so a case sends input and then takes the request, while the other
 * puts a large picture beside a text field to try panning with the space key. Most of the tests
 * run through tables in which an empty optional means that nothing may come back. The panning
 * tests need a window that can become active, and they share the application's pointer and
 * override cursor with whatever runs before and after them.
 */
#include "views/preview/ZoomableScrollView.h"

#include "support/PrintQString.h"
#include "widgets/PaneEnvironment.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// Gives a request as text, so that a failed comparison prints readable values and PreviewZoom
// needs no equality or printer here. Only the number that belongs to the kind is shown: the steps
// for a step, the factor for a set.
QString describe(const std::optional<PreviewZoom>& zoom)
{
    if (!zoom)
        return u"none"_s;
    switch (zoom->kind) {
    case PreviewZoom::Kind::step:
        return u"step %1"_s.arg(zoom->steps);
    case PreviewZoom::Kind::set:
        return u"set %1"_s.arg(zoom->factor);
    case PreviewZoom::Kind::reset:
        return u"reset"_s;
    }
    // Reached only by a kind outside the three above; the null string still differs from "none".
    return {};
}

// A long text in a scroll area with the zoom input, its requests collected.
struct TextHost {
    // Must stay above the zoom input, whose initializer takes its address.
    QPlainTextEdit text;
    ZoomableScrollView* zoom = new ZoomableScrollView(&text);
    QList<PreviewZoom> zooms;

    // The 400 lines are far taller than the 200 pixels of the view. Without that overflow the
    // scroll bar would stay at 0 for a plain wheel turn too, and the wheel test could not tell
    // zooming from scrolling.
    TextHost()
    {
        QStringList lines;
        for (int line = 0; line < 400; ++line)
            lines << u"line %1"_s.arg(line);
        text.setPlainText(lines.join(u'\n'));
        text.setReadOnly(true);
        text.resize(300, 200);
        text.show();
        // The callback keeps this pointer, so a host must stay where it was built and not be
        // copied or moved.
        zoom->onZoom = [this](const PreviewZoom& request) { zooms << request; };
    }
    // Returns the newest request, or nothing, and empties the list, so that no case sees a request
    // left by the one before.
    std::optional<PreviewZoom> take()
    {
        std::optional<PreviewZoom> last;
        if (!zooms.isEmpty())
            last = zooms.takeLast();
        zooms.clear();
        return last;
    }
    // The event goes to the viewport, where a scroll area gets its wheel events. It carries both
    // deltas: a mouse notch is given as an angle of 120 with no pixels, a precise device as pixels
    // too. sendEvent delivers before it returns, so the caller can take the request at once.
    void wheel(Qt::KeyboardModifiers modifiers, QPoint pixels, QPoint angle)
    {
        const QPointF at(30, 30);
        QWheelEvent event(
            at, text.viewport()->mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(text.viewport(), &event);
    }
};

} // namespace

// ⌃ is Super; Ctrl+Alt stands in for it where the desktop keeps Super.
TEST(ZoomableScrollView, ZoomKeys)
{
    // The rows without a zoom mark the borders: Super together with Ctrl is refused, with or
    // without Alt, and so is Ctrl or Alt alone. Shift and the keypad flag don't stop a match.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<PreviewZoom> zoom;
    } cases[] = {
        {"super =", Qt::Key_Equal, Qt::MetaModifier, PreviewZoom::step(1)},
        {"super shift +", Qt::Key_Plus, Qt::MetaModifier | Qt::ShiftModifier, PreviewZoom::step(1)},
        {"super -", Qt::Key_Minus, Qt::MetaModifier, PreviewZoom::step(-1)},
        {"super 0", Qt::Key_0, Qt::MetaModifier, PreviewZoom::reset()},
        {"super keypad 0", Qt::Key_0, Qt::MetaModifier | Qt::KeypadModifier, PreviewZoom::reset()},
        {"super keypad +", Qt::Key_Plus, Qt::MetaModifier | Qt::KeypadModifier, PreviewZoom::step(1)},
        {"ctrl alt =", Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, PreviewZoom::step(1)},
        {"ctrl alt -", Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier, PreviewZoom::step(-1)},
        {"ctrl alt 0", Qt::Key_0, Qt::ControlModifier | Qt::AltModifier, PreviewZoom::reset()},
        {"ctrl alt shift +", Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
            PreviewZoom::step(1)},
        {"super ctrl =", Qt::Key_Equal, Qt::MetaModifier | Qt::ControlModifier, std::nullopt},
        {"super ctrl alt =", Qt::Key_Equal, Qt::MetaModifier | Qt::ControlModifier | Qt::AltModifier, std::nullopt},
        {"ctrl = sizes the lists", Qt::Key_Equal, Qt::ControlModifier, std::nullopt},
        {"alt =", Qt::Key_Equal, Qt::AltModifier, std::nullopt},
        {"super a", Qt::Key_A, Qt::MetaModifier, std::nullopt},
        {"=", Qt::Key_Equal, Qt::NoModifier, std::nullopt},
    };
    // One host serves all rows. Its text is read-only, so the plain "=" row types nothing into it.
    TextHost host;
    for (const auto& c : cases) {
        QTest::keyClick(&host.text, c.key, c.modifiers);
        EXPECT_EQ(describe(host.take()), describe(c.zoom)) << c.name;
    }
}

TEST(ZoomableScrollView, WheelWithCtrlOrAltZoomsAndNeverScrolls)
{
    // The last two rows belong together and must keep their order: 4 pixels are too few for a step
    // and are kept, and 4 more complete one. A precise turn can also give several steps at once,
    // as 13 pixels give 2. With Alt the turn comes on the x axis and counts just the same.
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QPoint pixels, angle;
        std::optional<PreviewZoom> zoom;
    } cases[] = {
        {"ctrl notch up", Qt::ControlModifier, {}, {0, 120}, PreviewZoom::step(1)},
        {"ctrl notch down", Qt::ControlModifier, {}, {0, -120}, PreviewZoom::step(-1)},
        {"alt turned sideways", Qt::AltModifier, {}, {-120, 0}, PreviewZoom::step(-1)},
        {"ctrl precise 13", Qt::ControlModifier, {0, 13}, {0, 13}, PreviewZoom::step(2)},
        {"ctrl precise 4: kept", Qt::ControlModifier, {0, 4}, {0, 4}, std::nullopt},
        {"then 4 more", Qt::ControlModifier, {0, 4}, {0, 4}, PreviewZoom::step(1)},
    };
    TextHost host;
    for (const auto& c : cases) {
        host.wheel(c.modifiers, c.pixels, c.angle);
        EXPECT_EQ(describe(host.take()), describe(c.zoom)) << c.name;
        // The view starts at the top, where a turn upwards could not move it anyway, so it is the
        // downward notch that gives this check its force.
        EXPECT_EQ(host.text.verticalScrollBar()->value(), 0) << c.name;
        EXPECT_EQ(host.text.font(), QApplication::font()) << c.name; // the text view's own Ctrl+wheel zoom stays off
    }
    // The counterpart without a modifier: the same notch must now scroll and report no zoom, which
    // also shows that the text could have scrolled above.
    host.wheel({}, {}, {0, -120});
    EXPECT_GT(host.text.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(host.zooms.isEmpty());
}

TEST(ZoomableScrollView, ContextMenuEndsWithThePaneColour)
{
    // The entries are optional to keep two results apart: no menu at all, and a menu without
    // entries. The empty string in the last row is the separator between the view's own entry and
    // the pane's.
    const struct {
        const char* name;
        bool base;
        std::optional<AppSettings::PaneKind> pane;
        std::optional<QStringList> entries;
    } cases[] = {
        {"nothing to offer", false, std::nullopt, std::nullopt},
        {"pane only", false, AppSettings::PaneKind::previewLeft, QStringList {u"Background Colour"_s}},
        {"base only", true, std::nullopt, QStringList {u"Own"_s}},
        {"base and pane", true, AppSettings::PaneKind::previewLeft,
            QStringList {u"Own"_s, u""_s, u"Background Colour"_s}},
    };
    for (const auto& c : cases) {
        // The order of these locals matters. They are destroyed in reverse, so the menu goes
        // before the area that may be its parent, and the zoom input before the pane deletes that
        // area.
        QWidget pane;
        PaneEnvironment::setPaneKind(&pane, c.pane);
        auto* area = new QScrollArea(&pane);
        ZoomableScrollView zoom(area);
        if (c.base)
            zoom.baseMenu = [area](const QPoint&) {
                // The caller owns the returned menu although it has a parent; deleting it first
                // takes it off the area's list of children.
                auto* menu = new QMenu(area);
                menu->addAction(u"Own"_s);
                return menu;
            };
        std::unique_ptr<QMenu> menu(zoom.contextMenu({5, 5}));
        std::optional<QStringList> entries;
        if (menu) {
            entries.emplace();
            for (QAction* action : menu->actions())
                entries->append(action->text());
        }
        EXPECT_EQ(entries, c.entries) << c.name;
    }
}

namespace {

// A picture larger than its scroll area, beside a text field, in one window.
struct PictureWindow {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QScrollArea* area = new QScrollArea(&window);
    QLabel* picture = new QLabel;
    ZoomableScrollView* zoom = new ZoomableScrollView(area);
    int clicks = 0;

    PictureWindow()
    {
        // Larger than the 400 by 300 window in both directions, so that both scroll bars have room
        // for the drags.
        picture->setFixedSize(1200, 900);
        area->setWidget(picture);
        area->setFocusPolicy(Qt::StrongFocus);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(area);
        window.resize(400, 300);
        // The pointer starts outside, wherever the test before left it: Qt makes up an
        // entry for a window shown under the pointer, and no leave follows it.
        QCursor::setPos(window.screen()->geometry().bottomRight() + QPoint(100, 100));
        window.show();
        window.activateWindow();
        // The window must be active before the area is given the focus, as a focus set in an
        // inactive window takes effect only later. A fatal assertion cannot stand in a
        // constructor, so a failure here is noted and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        zoom->setPansWithSpace(true);
        area->setFocus();
    }
    QWidget* viewport() const { return area->viewport(); }
    QPoint scroll() const { return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()}; }
    void enter() { QTest::mouseMove(viewport(), {50, 50}); }
    // Moves to the field, a sibling in the same window, so that the viewport gets its leave event.
    void leave() { QTest::mouseMove(field, {5, 5}); }
};

} // namespace

TEST(ZoomableScrollView, DraggingWithSpaceHeldPans)
{
    PictureWindow w;
    w.enter();
    // The watch on the keys starts when the pointer enters; without it the space press below would
    // go unseen.
    ASSERT_TRUE(w.zoom->watchesKeys());
    QTest::keyPress(w.area, Qt::Key_Space);
    ASSERT_TRUE(w.zoom->spaceHeld()); // else there is no cursor to look at
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::OpenHandCursor);
    QTest::mousePress(w.viewport(), Qt::LeftButton, {}, {200, 200});
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(w.viewport(), {150, 120});
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, {150, 120});
    // The picture follows the pointer: from (200, 200) to (150, 120) is 50 left and 80 up, so the
    // bars go from 0 to 50 and 80.
    EXPECT_EQ(w.scroll(), QPoint(50, 80));
    // Space is still down after the button is released, so the open hand returns.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::OpenHandCursor);

    // Moving out with space held keeps the watch until the release outside ends it.
    w.leave();
    EXPECT_TRUE(w.zoom->watchesKeys());
    QTest::keyRelease(w.area, Qt::Key_Space);
    EXPECT_FALSE(w.zoom->spaceHeld());
    EXPECT_FALSE(w.zoom->watchesKeys());
    // Override cursors are a stack of the whole application; one left behind would show in later
    // tests.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Without space a drag is the picture's.
    w.enter();
    QTest::mousePress(w.viewport(), Qt::LeftButton, {}, {200, 200});
    QTest::mouseMove(w.viewport(), {100, 100});
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, {100, 100});
    // The drag of 100 pixels each way leaves the bars where the first drag put them.
    EXPECT_EQ(w.scroll(), QPoint(50, 80));
    w.leave();
    EXPECT_FALSE(w.zoom->watchesKeys());
}

TEST(ZoomableScrollView, SpaceInATextFieldTypesASpace)
{
    PictureWindow w;
    w.field->setFocus();
    // With the pointer over the picture the view watches the keys, so it is the focus in the field
    // that must keep the space from it.
    w.enter();
    QTest::keyClick(w.field, Qt::Key_Space);
    EXPECT_EQ(w.field->text(), u" "_s);
    EXPECT_FALSE(w.zoom->spaceHeld());

    // A space held with a modifier is not ours either; hiding the view lets go of a held space.
    w.area->setFocus();
    QTest::keyPress(w.area, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_FALSE(w.zoom->spaceHeld());
    QTest::keyPress(w.area, Qt::Key_Space);
    EXPECT_TRUE(w.zoom->spaceHeld());
    // No key release is sent, so hiding alone must end the hold, the watch and the cursor.
    w.area->hide();
    EXPECT_FALSE(w.zoom->spaceHeld());
    EXPECT_FALSE(w.zoom->watchesKeys());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
