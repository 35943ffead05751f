/*
 * Checks the settings window as a whole: that it is made once and only hidden, that it grows for a
 * pane that does not fit, what counts as overflow, and how its tab bar scrolls. The window tests
 * steer by writing a tab id to the shared navigation and then look at the pane and the checked
 * button that result. They share that one window, so each sets the tab it needs at its start and
 * leaves the window closed on the general tab. The overflow and tab bar tests build widgets of
 * their own.
 */
#include "views/settingswindow/SettingsWindow.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/settingswindow/ColoursPane.h"
#include "views/settingswindow/GeneralPane.h"
#include "views/settingswindow/ListFontPane.h"
#include "views/settingswindow/PreferencesView.h"
#include "views/settingswindow/SettingsTabBar.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

SettingsNavigation& navigation()
{
    return SettingsNavigation::shared();
}

// EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be used
// in a function that returns a reference.
SettingsWindow& shownWindow()
{
    SettingsWindow::present();
    SettingsWindow* window = SettingsWindow::window();
    EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
    return *window;
}

// The answer is a list, so that no checked button, or two at once, shows up as a difference when
// it is compared with the one id expected.
QStringList checkedButtons(const SettingsTabBar& bar)
{
    QStringList ids;
    for (const QAbstractButton* button : bar.findChildren<QAbstractButton*>())
        if (button->isChecked())
            ids << button->objectName();
    return ids;
}

// One window for the whole run: closing hides it, and it comes back as it was.
TEST(SettingsWindow, IsMadeOnceAndEscapeHidesItWithItsPane)
{
    navigation().setTab(u"font"_s);
    SettingsWindow& window = shownWindow();
    // A QPointer turns null when its object is deleted, so it can tell a hidden window from a
    // destroyed one, which the plain reference cannot.
    const QPointer<SettingsWindow> made(&window);
    EXPECT_EQ(window.windowTitle(), u"Settings"_s);
    EXPECT_TRUE(qobject_cast<ListFontPane*>(window.preferences().pane()));
    EXPECT_EQ(checkedButtons(window.preferences().bar()), QStringList {u"font"_s});
    EXPECT_GE(window.width(), 640);
    EXPECT_GE(window.height(), 440);

    // Showing it again while open changes nothing.
    QWidget* pane = window.preferences().pane();
    // Taken before the second call, so that a window that is moved, resized or given a new pane by
    // it is noticed.
    const QRect frame = window.geometry();
    SettingsWindow::present();
    EXPECT_EQ(window.preferences().pane(), pane);
    EXPECT_EQ(window.geometry(), frame);

    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] { return !window.isVisible(); }));
    ASSERT_TRUE(made);
    SettingsWindow::present();
    EXPECT_EQ(SettingsWindow::window(), made.data());
    EXPECT_TRUE(window.isVisible());
    // The same pointer as before Escape: hiding kept the pane too and did not build a new one.
    EXPECT_EQ(window.preferences().pane(), pane);

    // A new pane asked for while hidden is there when it shows again.
    window.close();
    navigation().setTab(u"colours"_s);
    SettingsWindow::present();
    EXPECT_TRUE(qobject_cast<ColoursPane*>(window.preferences().pane()));
    // The bar's buttons write the navigation; an id of no pane selects nothing.
    QTest::mouseClick(window.preferences().bar().button(u"general"_s), Qt::LeftButton);
    EXPECT_EQ(navigation().tab(), u"general"_s);
    EXPECT_TRUE(qobject_cast<GeneralPane*>(window.preferences().pane()));
    navigation().setTab(u"no such pane"_s);
    EXPECT_FALSE(window.preferences().pane());
    EXPECT_EQ(checkedButtons(window.preferences().bar()), QStringList());
    navigation().setTab(u"general"_s);
    window.close();
}

TEST(SettingsWindow, APaneThatDoesNotFitGrowsTheWindowDownFromItsTop)
{
    navigation().setTab(u"general"_s);
    SettingsWindow& window = shownWindow();
    const QRect screen = window.screen()->availableGeometry();
    // Starting at the top of the screen's free area leaves the most room below, and any growth
    // upwards would show as a changed y.
    window.setGeometry(QRect(screen.topLeft() + QPoint(20, 0), SettingsWindow::smallestSize));
    // The small height must have arrived before the tab changes. The window may still be taller
    // from earlier use, and the next wait, for a height above the smallest, would then pass
    // without any growth.
    ASSERT_TRUE(test::turnedUntil([&] { return window.height() == SettingsWindow::smallestSize.height(); }));
    navigation().setTab(u"colours"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return window.height() > SettingsWindow::smallestSize.height(); }));
    test::turnFor(std::chrono::milliseconds(300)); // both passes
    EXPECT_EQ(window.y(), screen.top());
    const QSizeF left = SettingsWindow::overflow(&window);
    // Either the pane now fits, to within half a pixel, or the window already reaches the bottom
    // of the screen and can grow no further.
    EXPECT_TRUE(left.height() <= 0.5 || window.geometry().bottom() >= screen.bottom()) << left.height();
    navigation().setTab(u"general"_s);
    window.close();
}

// Lists and text views scroll; only forms make the window grow.
TEST(SettingsWindow, OnlyScrollingFormsOverflow)
{
    QWidget root;
    root.resize(300, 200);
    auto* form = new QScrollArea(&root);
    form->setGeometry(0, 0, 300, 100);
    auto* tall = new QWidget;
    // The content is 250 wide in an area of 300, so even with a vertical scroll bar beside it the
    // width fits and only the height of 180 is too much.
    tall->setMinimumSize(250, 180);
    form->setWidget(tall);
    form->setWidgetResizable(true);
    auto* list = new QListWidget(&root);
    list->setGeometry(0, 100, 300, 100);
    for (int i = 0; i < 200; ++i)
        list->addItem(u"row %1"_s.arg(i));
    auto* text = new QPlainTextEdit(u"line\n"_s.repeated(200), &root);
    text->setGeometry(0, 100, 300, 100);
    // A scroll area of rows that says it is a list scrolls as one.
    auto* rows = new QScrollArea(&root);
    rows->setGeometry(0, 100, 300, 100);
    auto* longer = new QWidget;
    longer->setMinimumSize(250, 400);
    rows->setWidget(longer);
    rows->setWidgetResizable(true);
    // Without this mark the 400 pixels of minimum height in a 100 pixel area would count as
    // overflow, and the expected size below would no longer come from the form alone.
    SettingsWindow::scrollsAsList(*rows);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    // The viewport's own height is used because the frame around it depends on the style: with a
    // frame of 1 pixel it is 98 high, and the overflow is 180 - 98 = 82.
    EXPECT_EQ(SettingsWindow::overflow(&root), QSizeF(0, 180 - form->viewport()->height()));
    // With the form hidden nothing is left over, which shows both that hidden areas are not
    // counted and that the list, the text and the marked rows add nothing.
    form->hide();
    EXPECT_EQ(SettingsWindow::overflow(&root), QSizeF(0, 0));
}

TEST(SettingsTabBar, ANarrowBarScrollsSideways)
{
    QList<SettingsTabBar::Tab> nine;
    for (const char* id : {"general", "font", "colours", "keyboard", "text", "apps", "openWith", "images", "pdf"})
        nine.append(
            {QString::fromLatin1(id), QString::fromLatin1(id).toUpper(), u"no-such-icon"_s, u"settings-general.svg"_s});
    SettingsTabBar bar(nine);
    // Nine buttons of at least 84 pixels need 756, so a bar of 500 has to scroll.
    bar.resize(500, 80);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_TRUE(bar.horizontalScrollBar()->isVisible());
    EXPECT_GT(bar.horizontalScrollBar()->maximum(), 0);
    for (const QAbstractButton* button : bar.findChildren<QAbstractButton*>()) {
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_GE(button->width(), 84);
        EXPECT_GE(button->height(), 54);
    }
    // The selected pane's button is scrolled into view, whichever end it is at.
    const auto shown = [&bar](const char* id) {
        const QAbstractButton* button = bar.button(QString::fromLatin1(id));
        // The button's corner is mapped to the viewport, so the rectangle moves as the bar
        // scrolls, and the button counts as shown only when the whole of it is inside.
        const QRect place(button->mapTo(bar.viewport(), QPoint()), button->size());
        return bar.viewport()->rect().contains(place);
    };
    // The order sends the view to the right end, back to the left, and right again: images is the
    // eighth button and starts at least 7 × 84 = 588 pixels in, beyond a view of 500.
    for (const char* id : {"pdf", "general", "images"}) {
        bar.setSelection(QString::fromLatin1(id));
        EXPECT_TRUE(test::turnedUntil([&] { return shown(id); })) << id;
    }
    // No selection is made here, so it is the resize itself that must keep the selected button in
    // view.
    bar.resize(400, 80);
    EXPECT_TRUE(test::turnedUntil([&] { return shown("images"); })) << "after a resize";

    bar.resize(1400, 80);
    EXPECT_TRUE(test::turnedUntil([&] { return !bar.horizontalScrollBar()->isVisible(); }));
}

TEST(SettingsWindow, Screenshots)
{
    SettingsWindow& window = shownWindow();
    for (const QString& pane : {u"general"_s, u"font"_s, u"colours"_s})
        for (const QSize size : {SettingsWindow::firstSize, SettingsWindow::smallestSize}) {
            navigation().setTab(pane);
            // The wait comes between the tab and the resize, since the colours pane makes a small
            // window grow and a late pass would spoil the size being pictured.
            test::turnFor(std::chrono::milliseconds(200)); // the fit passes
            window.resize(size);
            EXPECT_TRUE(
                test::saveScreenshots(&window, u"settings-%1-%2x%3"_s.arg(pane).arg(size.width()).arg(size.height())));
        }
    navigation().setTab(u"general"_s);
    window.close();
}

} // namespace
} // namespace quon
