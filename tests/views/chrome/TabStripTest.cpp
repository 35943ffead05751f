/*
 * Sends clicks, hovers and drags to the buttons of a tab strip and checks both the calls that
 * reach the tab list behind it and what the strip then shows. A test first calls strip(), which
 * builds a recording fake list and a strip over it, then acts on a widget or changes the fake
 * through update() and select(). Requests flow from the buttons to the fake, and changes in the
 * fake flow back to the strip, which is read again straight away. The last test compares nothing;
 * it checks that screenshots of typical and crowded strips can be saved.
 */
#include "views/chrome/TabStrip.h"
#include "ChromeFixture.h"
#include "model/chrome/FakeTabs.h"
#include "model/keys/KeyStroke.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/chrome/NewTabControl.h"
#include "views/chrome/RootToggle.h"
#include "views/chrome/TabButton.h"
#include "views/chrome/ThemeToggle.h"
#include "widgets/SymbolButton.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QEnterEvent>
#include <QMimeData>
#include <QTest>
#include <memory>

using namespace quon;
using quon::test::FakeTabs;
using quon::test::menuItem;
using quon::test::menuTexts;

namespace {

// strip() has to run before button(), since the strip does not exist until then. Keymap and
// settings come from the base fixture, so a test can rebind a key and see the strip react.
class TabStripTest : public quon::test::ChromeFixture {
protected:
    // A strip over tabs of the given modes, laid out `width` pixels wide.
    TabStrip& strip(QList<AppMode> modes, int width = 1000)
    {
        tabs = std::make_unique<FakeTabs>(modes);
        m_strip = std::make_unique<TabStrip>(*tabs, keymap, settings);
        m_strip->resize(width, TabStrip::stripHeight);
        // A child widget reports isVisible() only while its ancestors are shown too, so the
        // overflow test's check on the chevron depends on this call.
        m_strip->show();
        return *m_strip;
    }

    // The index is a position in the strip as it is now, not a fixed tab. After a close or a
    // reorder the same index can give another widget, so tests that follow one button keep a
    // pointer or reference to it.
    TabButton& button(int index) { return *m_strip->buttons().at(index); }

    static void hover(QWidget& widget, QPoint at)
    {
        // The enter event is sent straight to the widget and the real pointer stays where it is.
        // The position is in the widget's own coordinates, and only the global one has to be
        // mapped.
        QEnterEvent enter(at, at, widget.mapToGlobal(at));
        QCoreApplication::sendEvent(&widget, &enter);
    }

    std::unique_ptr<FakeTabs> tabs;
    // Declared after the fake it refers to, so that it is destroyed first when the fixture goes
    // away.
    std::unique_ptr<TabStrip> m_strip;
};

} // namespace

TEST_F(TabStripTest, ClicksSelectAndMiddleClicksClose)
{
    strip({AppMode::files, AppMode::sql, AppMode::terminal});
    QTest::mouseClick(&button(2), Qt::LeftButton, {}, QPoint(30, 16));
    EXPECT_EQ(tabs->selection, tabs->list[2].id);
    EXPECT_TRUE(button(2).isSelected());
    EXPECT_FALSE(button(0).isSelected());

    // The id is copied before the click, because closing takes the tab out of the list and list[1]
    // is then the former third tab.
    const QUuid second = tabs->list[1].id;
    QTest::mouseClick(&button(1), Qt::MiddleButton, {}, QPoint(30, 16));
    ASSERT_EQ(tabs->closeRequests.size(), 1);
    EXPECT_EQ(tabs->closeRequests[0], std::make_pair(second, false));
    // The fake carries the close out, so the three buttons become two.
    EXPECT_EQ(m_strip->buttons().size(), 2);

    // A middle press that leaves the button before its release does nothing.
    QTest::mousePress(&button(1), Qt::MiddleButton, {}, QPoint(30, 16));
    // x = -40 lies left of the button's edge, so the release falls outside. The button here is the
    // terminal tab, which moved to index 1 after the close above.
    QTest::mouseRelease(&button(1), Qt::MiddleButton, {}, QPoint(-40, 16));
    EXPECT_EQ(tabs->closeRequests.size(), 1);
    EXPECT_EQ(tabs->quits, 0);
}

TEST_F(TabStripTest, TheOnlyTabStaysAndAMiddleClickAsksToQuit)
{
    strip({AppMode::files});
    TabButton& only = button(0);

    // The caller owns the menu it gets. In the expected text a dash is a separator and "(off)"
    // marks a disabled item.
    std::unique_ptr<QMenu> menu(only.makeContextMenu());
    EXPECT_EQ(menuTexts(*menu),
        "New Files Tab|-|New Files Tab|New SQL Tab|New Terminal Tab|-|Close Tab (off)|Close Other Tabs (off)");

    // The close mark shows on hover and is clicked; the tabs refuse.
    hover(only, only.closeRect().center());
    EXPECT_TRUE(only.isCloseHovering());
    QTest::mouseClick(&only, Qt::LeftButton, {}, only.closeRect().center());
    // The click on the mark still reaches the list as a request; it is the list that refuses, so
    // the request is counted while the tab and its button remain.
    ASSERT_EQ(tabs->closeRequests.size(), 1);
    EXPECT_EQ(tabs->list.size(), 1);
    EXPECT_EQ(m_strip->buttons().size(), 1);

    // On the only tab a middle click asks to quit instead of asking to close, which is why the
    // count of close requests stays at one.
    QTest::mouseClick(&only, Qt::MiddleButton, {}, QPoint(30, 16));
    EXPECT_EQ(tabs->quits, 1);
    EXPECT_EQ(tabs->closeRequests.size(), 1);
}

TEST_F(TabStripTest, TheCloseMarkTakesClicksOnlyWhileItShows)
{
    strip({AppMode::files, AppMode::sql});
    TabButton& second = button(1);
    // The rectangle is known even while the mark is not drawn, so the same point can be clicked in
    // both states: first it selects, then after a hover it closes.
    const QPoint mark = second.closeRect().center();
    // Not hovered (as just after a tab moved under a still pointer): the click selects.
    QTest::mouseClick(&second, Qt::LeftButton, {}, mark);
    EXPECT_TRUE(tabs->closeRequests.isEmpty());
    EXPECT_EQ(tabs->selection, tabs->list[1].id);

    // A synthesized click brings no enter event with it, so the button counts as hovered only from
    // here on.
    hover(second, mark);
    QTest::mouseClick(&second, Qt::LeftButton, {}, mark);
    ASSERT_EQ(tabs->closeRequests.size(), 1);
    EXPECT_EQ(tabs->list.size(), 1);
}

TEST_F(TabStripTest, ContextMenusOfferNewTabsAndClosing)
{
    // The first tab is selected while the menu below belongs to the second, so the menu's tab and
    // the selected tab are different ones.
    strip({AppMode::files, AppMode::files});
    std::unique_ptr<QMenu> menu(button(1).makeContextMenu());
    // The first item repeats the selected tab's kind, with the new-tab key; then
    // only the kinds the program can show.
    EXPECT_EQ(
        menuTexts(*menu), "New Files Tab|-|New Files Tab|New SQL Tab|New Terminal Tab|-|Close Tab|Close Other Tabs");
    EXPECT_EQ(menu->actions().first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));

    // The request carries the id of the tab that stays. The fake only records it, so list[1] can
    // still be read on the next line.
    menuItem(*menu, QStringLiteral("Close Other Tabs"))->trigger();
    EXPECT_EQ(tabs->othersClosed, QList<QUuid>({tabs->list[1].id}));
    menu->actions().first()->trigger();
    // The separator counts as an action, which puts this item at index 2. It has the same text as
    // the first one but asks for files tabs by name, while the first passes no kind and leaves the
    // choice to the list.
    menu->actions().at(2)->trigger(); // "New Files Tab"
    EXPECT_EQ(tabs->opened, (QList<std::optional<AppMode>>({std::nullopt, AppMode::files})));

    // The menu of the empty part of the strip belongs to no tab, so it has the same new-tab items
    // but none for closing.
    std::unique_ptr<QMenu> background(m_strip->makeBackgroundMenu());
    EXPECT_EQ(menuTexts(*background), "New Files Tab|-|New Files Tab|New SQL Tab|New Terminal Tab");
}

TEST_F(TabStripTest, PlusRepeatsTheRightmostKindAndTheChevronOffersEveryKind)
{
    // The selected tab is the files tab and the rightmost is the terminal, so the plus button and
    // Ctrl+T would open different kinds.
    strip({AppMode::files, AppMode::terminal});
    NewTabControl& control = *m_strip->newTabControl();
    EXPECT_EQ(control.lastKind(), AppMode::terminal);
    EXPECT_EQ(control.plusButton()->toolTip(),
        QStringLiteral("New Terminal tab, like the last one (Ctrl+T opens one like the selected)"));
    EXPECT_EQ(control.chevronButton()->toolTip(), QStringLiteral("New tab of another kind"));

    QTest::mouseClick(control.plusButton(), Qt::LeftButton);
    EXPECT_EQ(tabs->opened, (QList<std::optional<AppMode>>({AppMode::terminal})));

    std::unique_ptr<QMenu> kinds(control.makeKindsMenu());
    EXPECT_EQ(menuTexts(*kinds), "New Files Tab|New SQL Tab|New Terminal Tab");
    // Opening is only recorded by the fake. The rightmost tab is still the terminal, and the
    // tooltip checked below still names it.
    kinds->actions().at(0)->trigger();
    EXPECT_EQ(tabs->opened.last(), AppMode::files);

    // With nothing bound to the new-tab key its place in the help stays empty.
    keymap.set({}, QStringLiteral("tab.new"));
    EXPECT_EQ(control.plusButton()->toolTip(),
        QStringLiteral("New Terminal tab, like the last one ( opens one like the selected)"));
}

TEST_F(TabStripTest, ButtonsShrinkToTheirLeastWidthThenTheRestGoBehindTheChevron)
{
    QList<AppMode> twelve(12, AppMode::files);
    strip(twelve, 1000);
    // Only the first tab gets a long title, so it has to be shortened while the others keep their
    // short ones.
    tabs->update(0,
        [](TabList::Tab& tab) { tab.title = QStringLiteral("/home/ann/Documents/projects/quondeck/src/app/chrome"); });
    // Room for a few: the first ones show, the selected always among them.
    ASSERT_FALSE(m_strip->overflow().isEmpty());
    EXPECT_TRUE(m_strip->moreButton()->isVisible());
    // buttons() includes the hidden ones, so the number in the row is the total less those in the
    // overflow.
    const int shown = int(m_strip->buttons().size() - m_strip->overflow().size());
    EXPECT_GE(shown, 5);
    for (TabButton* button : m_strip->buttons()) {
        // Hidden buttons have no place in the row, so their geometry says nothing about the
        // layout.
        if (button->isHidden())
            continue;
        EXPECT_GE(button->width(), TabButton::minimumWidth);
        // QRect::right() is left + width - 1: a button 100 wide at 0 has its right at 99, and a
        // neighbour touching it starts at 100.
        EXPECT_LE(button->geometry().right(), m_strip->newTabControl()->geometry().left());
    }
    EXPECT_LE(m_strip->newTabControl()->geometry().right(), m_strip->rootToggle()->geometry().left() - 8);
    EXPECT_TRUE(button(0).shownTitle().contains(QChar(0x2026))); // shortened in the middle
    EXPECT_TRUE(button(0).shownTitle().startsWith(QStringLiteral("/h"))) << button(0).shownTitle().toStdString();

    // The eleventh of twelve tabs is past the room in the row. Selecting it must bring it in, so
    // the overflow is not simply the tail of the list.
    tabs->select(tabs->list[10].id);
    EXPECT_FALSE(button(10).isHidden());
    EXPECT_FALSE(m_strip->overflow().contains(tabs->list[10].id));
    std::unique_ptr<QMenu> more(m_strip->makeMoreMenu());
    ASSERT_EQ(more->actions().size(), m_strip->overflow().size());
    // Menu items run parallel to the overflow ids. The id is turned into a button, the button into
    // its index, and that index finds the title, which works because buttons and tabs share one
    // order.
    EXPECT_EQ(more->actions().first()->text(),
        tabs->list[m_strip->buttons().indexOf(m_strip->button(m_strip->overflow().first()))].title);
    // Copied before the item is triggered, since selecting the tab takes it out of the overflow.
    const QUuid hidden = m_strip->overflow().first();
    more->actions().first()->trigger();
    EXPECT_EQ(tabs->selection, hidden);
    EXPECT_FALSE(m_strip->button(hidden)->isHidden());

    // Wide enough again: every tab in the row, no chevron, none wider than its limit.
    m_strip->resize(5000, TabStrip::stripHeight);
    EXPECT_TRUE(m_strip->overflow().isEmpty());
    EXPECT_TRUE(m_strip->moreButton()->isHidden());
    // Widths follow the titles between two limits: the long path stops at the upper one, and a
    // short title still gets the lower one.
    EXPECT_EQ(button(0).width(), TabButton::maximumWidth);
    EXPECT_EQ(button(1).width(), TabButton::minimumWidth); // "two" is short
}

// A title shows whole whenever its button has room for it, selected (semibold)
// or not, with or without the waiting dot; only a title past the widest button
// loses its middle, keeping its start and its end.
TEST_F(TabStripTest, TitlesShowWholeWhenTheyFitAndLoseTheirMiddleWhenNot)
{
    // One title in one state; whole tells whether it must appear uncut.
    struct Case {
        QString title;
        bool selected;
        bool waiting;
        bool whole;
    };
    const QString longPath = QStringLiteral("/srv/www/htdocs/releases/2026/winter/archive/photos/originals/raw/left");
    const QList<Case> cases {
        {QStringLiteral("~/right"), false, false, true},
        {QStringLiteral("~/right"), true, false, true},
        {QStringLiteral("~/right"), true, true, true},
        {QStringLiteral("~"), true, false, true},
        {QStringLiteral("~/Documents/projects"), true, true, true},
        {QStringLiteral("Shop — sales — orders"), false, false, true},
        {QStringLiteral("ann@build: ~/src/quondeck/tests"), true, false, true},
        {longPath, false, false, false},
        {longPath, true, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.title.toStdString() + (row.selected ? " selected" : "") + (row.waiting ? " waiting" : ""));
        // Each row gets a new strip, so no selection or dot is left from the row before. With two
        // tabs in 1400 pixels the row is not crowded, and only the button's own limit can cut a
        // title.
        strip({AppMode::files, AppMode::files}, 1400);
        tabs->update(0, [&](TabList::Tab& tab) {
            tab.title = row.title;
            tab.needsAttention = row.waiting;
        });
        // Selecting the other tab is what leaves the first one unselected.
        tabs->select(tabs->list[row.selected ? 0 : 1].id);
        const QString shown = button(0).shownTitle();
        if (row.whole) {
            EXPECT_EQ(shown, row.title);
            continue;
        }
        // A title may lose its middle only once the button has grown as wide as it can.
        EXPECT_EQ(button(0).width(), TabButton::maximumWidth);
        // With "/srv/…/left" the mark is at 5, the part before it is "/srv/", the part after it is
        // "/left", and 11 - 5 - 1 leaves 5 characters at the end.
        const qsizetype dots = shown.indexOf(QChar(0x2026));
        ASSERT_GT(dots, 0) << shown.toStdString();
        EXPECT_TRUE(row.title.startsWith(shown.left(dots))) << shown.toStdString();
        EXPECT_TRUE(row.title.endsWith(shown.mid(dots + 1))) << shown.toStdString();
        EXPECT_GT(shown.size() - dots - 1, 1) << shown.toStdString(); // the end stays readable
    }
}

TEST_F(TabStripTest, TheDotShowsWhileTheTabWaitsAndTheRootToggleOnlyInFilesTabs)
{
    strip({AppMode::files, AppMode::sql});
    // An empty rectangle stands for no dot.
    EXPECT_TRUE(button(1).dotRect().isEmpty());
    tabs->update(1, [](TabList::Tab& tab) { tab.needsAttention = true; });
    EXPECT_FALSE(button(1).dotRect().isEmpty());
    tabs->update(1, [](TabList::Tab& tab) { tab.needsAttention = false; });
    EXPECT_TRUE(button(1).dotRect().isEmpty());

    EXPECT_FALSE(m_strip->rootToggle()->isHidden());
    // The mode is set in the tab's data, and the toggle picks it up because that tab is the
    // selected one.
    tabs->update(0, [](TabList::Tab& tab) { tab.rootMode = true; });
    EXPECT_TRUE(m_strip->rootToggle()->rootMode());
    // The click only asks for a change; the fake counts the request.
    QTest::mouseClick(m_strip->rootToggle(), Qt::LeftButton);
    EXPECT_EQ(tabs->rootToggles, 1);
    tabs->select(tabs->list[1].id);
    EXPECT_TRUE(m_strip->rootToggle()->isHidden());
}

TEST_F(TabStripTest, DraggingATabOverOthersReordersAndFilesDropOnATab)
{
    strip({AppMode::files, AppMode::sql, AppMode::terminal});
    const QUuid first = tabs->list[0].id;
    // The events below only borrow this data, so it is kept alive here until the test ends.
    std::unique_ptr<QMimeData> dragged(TabDrop::dragData(first));
    // Held as a pointer because the reorder moves this widget from index 2 to index 1.
    TabButton* third = &button(2);
    QDragEnterEvent enter(QPoint(20, 10), Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    // Entering the button is enough to reorder; no drop follows. Dragged to the right, the tab
    // lands after its target: one two three becomes two three one.
    QCoreApplication::sendEvent(third, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(tabs->order(), "two three one");
    // The buttons follow, the same widgets in the new order.
    EXPECT_EQ(m_strip->buttons().last()->tab().id, first);
    EXPECT_LT(third->geometry().left(), m_strip->buttons().last()->geometry().left());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp"))});
    QDragEnterEvent fileEnter(QPoint(20, 10), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Files, unlike a tab, reorder nothing on entry; they select the tab under them, so its
    // contents show before the drop.
    QCoreApplication::sendEvent(third, &fileEnter);
    EXPECT_EQ(tabs->selection, third->tab().id);
    // The held Control key is what arrives as forceCopy.
    QDropEvent drop(QPointF(20, 10), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(third, &drop);
    ASSERT_EQ(tabs->drops.size(), 1);
    EXPECT_EQ(tabs->drops[0].paths, QStringList {QStringLiteral("/tmp")});
    EXPECT_TRUE(tabs->drops[0].forceCopy);
}

TEST_F(TabStripTest, Screenshots)
{
    strip({AppMode::files, AppMode::sql, AppMode::terminal, AppMode::files, AppMode::files}, 1300);
    tabs->update(0, [](TabList::Tab& tab) { tab.title = QStringLiteral("~/Documents/projects"); });
    tabs->update(1, [](TabList::Tab& tab) {
        tab.title = QStringLiteral("Shop — sales — orders");
        tab.needsAttention = true;
    });
    tabs->update(2, [](TabList::Tab& tab) { tab.title = QStringLiteral("ann@build: ~/src"); });
    tabs->update(3, [](TabList::Tab& tab) {
        tab.title = QStringLiteral("/srv/www/htdocs/releases/2026/winter/archive/photos/originals");
    });
    tabs->update(4, [](TabList::Tab& tab) { tab.title = QStringLiteral("~/right"); });
    tabs->select(tabs->list[4].id);
    // The hovered tab is not the selected one, so one picture holds both states.
    hover(button(2), QPoint(30, 16));
    EXPECT_TRUE(quon::test::saveScreenshots(m_strip.get(), QStringLiteral("tab-strip")));

    QList<AppMode> many(14, AppMode::files);
    strip(many, 900);
    // Tab 12 is selected again at the end, after a visit to tab 0 with its root mode on.
    tabs->select(tabs->list[12].id);
    tabs->update(0, [](TabList::Tab& tab) { tab.rootMode = true; });
    tabs->select(tabs->list[0].id);
    tabs->select(tabs->list[12].id);
    EXPECT_TRUE(quon::test::saveScreenshots(m_strip.get(), QStringLiteral("tab-strip-overflow")));
}
