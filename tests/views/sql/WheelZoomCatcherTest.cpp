// The zoom of the SQL panes under a wheel with Ctrl or Alt, over the views in
// front of it, and the placeholder of an empty pane.
#include "views/sql/WheelZoomCatcher.h"
#include "views/sql/Placeholder.h"
#include "views/sql/ResultGrid.h"

#include "support/Screenshot.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

// 500 rows are far more than fit in a window 300 pixels high, so the grid has a scroll range.
// Without one, wheel() would report that nothing scrolled whatever the catcher did.
SQLResult manyRows()
{
    SQLResult result;
    result.columns = {{u"n"_s, u"int4"_s}};
    for (int row = 0; row < 500; ++row)
        result.rows.append({SQLValue::integer(row)});
    return result;
}

// A window of two panes side by side, each a grid; the left pane has the catcher.
struct TwoPanes {
    // Owns the panes, and through them the grids and the catcher, by Qt parentage; the raw
    // pointers below only refer to them. It is declared first because the initialisers after it
    // use it, and left must likewise come before caught and catcher.
    QWidget window;
    QWidget* left = new QWidget(&window);
    QWidget* right = new QWidget(&window);
    ResultGrid* caught = new ResultGrid(left);
    ResultGrid* other = new ResultGrid(right);
    WheelZoomCatcher* catcher = new WheelZoomCatcher(left);
    QList<int> steps;
    QList<PreviewZoom> gridZooms; // what reaches the grid's own zoom

    TwoPanes()
    {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(left);
        row->addWidget(right);
        for (auto [pane, grid] : {std::pair {left, caught}, std::pair {right, other}}) {
            (new QHBoxLayout(pane))->addWidget(grid);
            grid->setContent({manyRows(), 1, QFont(u"monospace"_s, 12), {}});
            // Both callbacks capture this, so a TwoPanes must stay where it was built and not be
            // copied or moved.
            grid->onZoom = [this](const PreviewZoom& zoom) { gridZooms << zoom; };
        }
        catcher->onZoom = [this](const PreviewZoom& zoom) {
            EXPECT_EQ(zoom.kind, PreviewZoom::Kind::step);
            steps << zoom.steps;
        };
        window.resize(600, 300);
        window.show();
        QApplication::processEvents();
    }

    // Sends a wheel event to a grid's viewport; whether the grid scrolled.
    static bool wheel(ResultGrid* grid, Qt::KeyboardModifiers modifiers, QPoint angle, QPoint pixels = {},
        Qt::ScrollPhase phase = Qt::NoScrollPhase)
    {
        QScrollBar* bar = grid->verticalScrollBar();
        // Parks the bar halfway, so that movement in either direction shows. At an end, a wheel
        // turned further that way would leave the value unchanged and look as if it had been
        // caught.
        bar->setValue(bar->maximum() / 2);
        const int before = bar->value();
        const QPoint at(20, 20);
        QWidget* viewport = grid->viewport();
        // Qt counts the angle in eighths of a degree, so 120 is one notch of a common mouse wheel.
        // The pixel delta stays null unless a case imitates a precise device.
        QWheelEvent event(at, viewport->mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers, phase, false);
        // sendEvent delivers before it returns, so the bar can be compared at once.
        QCoreApplication::sendEvent(viewport, &event);
        return bar->value() != before;
    }
};

TEST(WheelZoomCatcher, CtrlOrAltWithTheWheelZoomsThePaneAndNothingScrolls)
{
    struct Case {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        QPoint angle;
        QList<int> steps;
        bool scrolls;
    };
    // The "Ctrl down" case sends 240, two notches in one event, and still expects a single step of
    // -1. The Alt case has its travel in x, since Qt turns the wheel sideways under Alt on some
    // platforms.
    const Case cases[] = {
        {"plain wheel scrolls", Qt::NoModifier, {0, -120}, {}, true},
        {"Ctrl up", Qt::ControlModifier, {0, 120}, {1}, false},
        {"Ctrl down", Qt::ControlModifier, {0, -240}, {-1}, false},
        {"Alt, turned sideways", Qt::AltModifier, {120, 0}, {1}, false},
        {"Ctrl and Shift", Qt::ControlModifier | Qt::ShiftModifier, {0, 120}, {1}, false},
        {"Meta alone scrolls", Qt::MetaModifier, {0, -120}, {}, true},
    };
    for (const Case& c : cases) {
        // Built anew per case, so the recorded steps hold this case's events alone.
        TwoPanes panes;
        EXPECT_EQ(TwoPanes::wheel(panes.caught, c.modifiers, c.angle), c.scrolls) << c.what;
        EXPECT_EQ(panes.steps, c.steps) << c.what;
        EXPECT_TRUE(panes.gridZooms.isEmpty()) << c.what << ": the pane zooms once, not the grid too";
    }
}

TEST(WheelZoomCatcher, OtherPanesAndHiddenPanesAreLeftAlone)
{
    TwoPanes panes;
    TwoPanes::wheel(panes.other, Qt::ControlModifier, {0, 120});
    EXPECT_TRUE(panes.steps.isEmpty());
    EXPECT_EQ(panes.gridZooms.size(), 1) << "the other pane's grid zooms itself";

    QWidget otherWindow;
    auto* stray = new ResultGrid(&otherWindow);
    stray->setContent({manyRows(), 1, QFont(), {}});
    otherWindow.show();
    TwoPanes::wheel(stray, Qt::ControlModifier, {0, 120});
    EXPECT_TRUE(panes.steps.isEmpty()) << "another window";

    // The event goes straight to the viewport and so arrives although the pane is hidden; ignoring
    // it is up to the catcher.
    panes.left->hide();
    TwoPanes::wheel(panes.caught, Qt::ControlModifier, {0, 120});
    EXPECT_TRUE(panes.steps.isEmpty()) << "a hidden pane";
    // Now the pane itself is not hidden and only its window is, so the test needs the effective
    // visibility and not the pane's own flag.
    panes.left->show();
    panes.window.hide();
    TwoPanes::wheel(panes.caught, Qt::ControlModifier, {0, 120});
    EXPECT_TRUE(panes.steps.isEmpty()) << "a pane in a hidden container";
}

TEST(WheelZoomCatcher, PreciseTravelAddsUpAndMomentumIsSwallowed)
{
    TwoPanes panes;
    EXPECT_FALSE(TwoPanes::wheel(panes.caught, Qt::ControlModifier, {0, 8}, {0, 4}));
    EXPECT_TRUE(panes.steps.isEmpty()) << "4 points make no step, and scroll nothing";
    // The 4 points from before and these 9 make 13, reported as 2 steps in one call: the list
    // holds a single entry of 2, not two entries of 1.
    EXPECT_FALSE(TwoPanes::wheel(panes.caught, Qt::ControlModifier, {0, 16}, {0, 9}));
    EXPECT_EQ(panes.steps, QList<int> {2});
    // Even 40 points give no step in the momentum phase, and the grid must not scroll with them
    // either.
    EXPECT_FALSE(TwoPanes::wheel(panes.caught, Qt::ControlModifier, {0, 240}, {0, 40}, Qt::ScrollMomentum));
    EXPECT_EQ(panes.steps, QList<int> {2});
}

TEST(WheelZoomCatcher, ClicksReachTheViewsInFront)
{
    TwoPanes panes;
    // visualRect is in viewport coordinates, so the click is sent to the viewport and not to the
    // grid.
    const QRect cell = panes.caught->visualRect(panes.caught->model()->index(3, 0));
    QTest::mouseClick(panes.caught->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(panes.caught->currentIndex().row(), 3);
}

TEST(WheelZoomCatcher, EndsWithItsPane)
{
    auto panes = std::make_unique<TwoPanes>();
    QPointer<WheelZoomCatcher> catcher = panes->catcher;
    // Deleting a child removes it from its parent, so the window will not delete it again. The
    // pointers caught and catcher are dangling from here on; only the QPointer, which Qt clears,
    // may be read.
    delete panes->left;
    EXPECT_TRUE(catcher.isNull());
}

TEST(Placeholder, ALongMessageWrapsCentredAndCanBeCopied)
{
    const QString message = u"The server closed the connection before the first row arrived; "
                            "the query may be run again."_s;
    Placeholder placeholder(message);
    placeholder.resize(260, 240);
    placeholder.show();
    const int line = placeholder.fontMetrics().height();
    // With a line height of 16, for example, the height must exceed 60 + 32 = 92.
    EXPECT_GT(placeholder.heightForWidth(260), 60 + 2 * line) << "the margins and at least two lines";
    // Starts at index 4, after "The ", and takes 6 characters.
    placeholder.setSelection(4, 6);
    EXPECT_EQ(placeholder.selectedText(), u"server"_s);
    EXPECT_TRUE(test::saveScreenshots(&placeholder, u"sql-placeholder"_s));
}

} // namespace
} // namespace quon
