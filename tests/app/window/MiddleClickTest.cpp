/*
 * Checks that a middle click runs its action only when press and release both fall on the watched
 * widget. One test feeds made-up events straight to the watcher's handle(), the other sends clicks
 * through Qt, and both read the run count kept by Strip.
 */
#include "app/window/MiddleClick.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace quon {
namespace {

// The window is a member and the layout makes the two buttons its children, so they are deleted
// with it and not by Strip.
struct Strip {
    QWidget window;
    QPushButton* tab = new QPushButton(QStringLiteral("tab"));
    QPushButton* other = new QPushButton(QStringLiteral("other"));
    int runs = 0;
    MiddleClick* watcher = new MiddleClick(tab, [this] { ++runs; });

    Strip()
    {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(tab);
        column->addWidget(other);
        window.show();
    }
    // The centre in screen coordinates, which is what handle() is given, so the window has to be
    // laid out and shown first.
    QPointF on(QWidget* widget) const { return widget->mapToGlobal(widget->rect().center()); }
};

TEST(MiddleClick, RunsOnlyForAMiddlePressAndReleaseBothInside)
{
    struct Case {
        const char* what;
        Qt::MouseButton button;
        bool pressInside;
        bool releaseInside;
        int runs;
    };
    const Case cases[] = {
        {"middle inside", Qt::MiddleButton, true, true, 1},
        {"released outside", Qt::MiddleButton, true, false, 0},
        {"pressed outside", Qt::MiddleButton, false, true, 0},
        {"left button", Qt::LeftButton, true, true, 0},
        {"right button", Qt::RightButton, true, true, 0},
    };
    for (const Case& c : cases) {
        // A new strip for each case starts the count at 0 and carries no half-finished press over.
        Strip strip;
        QWidget* const pressOn = c.pressInside ? strip.tab : strip.other;
        QWidget* const releaseOn = c.releaseInside ? strip.tab : strip.other;
        // The first argument tells a press (true) from a release (false).
        strip.watcher->handle(true, c.button, strip.on(pressOn), &strip.window);
        strip.watcher->handle(false, c.button, strip.on(releaseOn), &strip.window);
        EXPECT_EQ(strip.runs, c.runs) << c.what;
    }
}

TEST(MiddleClick, RealClicksStillReachTheButtonAndOtherWindowsAreIgnored)
{
    Strip strip;
    int clicked = 0;
    QObject::connect(strip.tab, &QPushButton::clicked, [&clicked] { ++clicked; });
    QTest::mouseClick(strip.tab, Qt::MiddleButton);
    EXPECT_EQ(strip.runs, 1);
    QTest::mouseClick(strip.tab, Qt::LeftButton);
    // The middle click before it must not have counted as a click of the button, or this would be
    // 2.
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(strip.runs, 1);

    QWidget elsewhere;
    // The position is over the tab but the event names another window, so the position alone must
    // not be enough.
    strip.watcher->handle(true, Qt::MiddleButton, strip.on(strip.tab), &elsewhere);
    strip.watcher->handle(false, Qt::MiddleButton, strip.on(strip.tab), &elsewhere);
    strip.tab->hide();
    QTest::mouseClick(strip.other, Qt::MiddleButton);
    EXPECT_EQ(strip.runs, 1);
}

} // namespace
} // namespace quon
