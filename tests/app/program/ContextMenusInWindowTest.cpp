// The file lists' context menus in the real program window: a right click on a
// row, on the empty space, and the menu key, each followed by a choice made
// with the mouse or the keyboard, as a user would.
#include "WindowClicks.h"
#include "app/QuondeckApp.h"
#include "model/ops/OperationCenter.h"
#include "model/ops/RunningOperation.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "model/tab/AppModel.h"
#include "model/update/Website.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/filelist/PanelThumbnailGrid.h"
#include "views/filelist/ThumbnailGridView.h"
#include "views/ops/OperationsWindow.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/OpenWithPane.h"
#include "views/settingswindow/PreferencesView.h"
#include "views/settingswindow/PresetPane.h"
#include "views/settingswindow/SettingsWindow.h"
#include "views/settingswindow/TextEditorsDetail.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/TabContainer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::clickThroughWindow;
using test::openedMenu;

// Hidden items and separators are left out, so a position in this list is not a position in
// menu.actions(). Order is kept, which lets tests ask for the first or last title a user sees.
QStringList titles(const QMenu& menu)
{
    QStringList out;
    for (const QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            out << action->text();
    return out;
}

// The match is on the exact action text, with any mnemonic ampersand and ellipsis included, and
// the first match wins. Unlike titles(), it also finds hidden and disabled items; null means that
// no action has the text.
QAction* itemOf(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// Each test gets its own folders and its own running program, while AppSettings, UserDefaults,
// SettingsNavigation and the clipboard are shared by the whole process. A test that changes one of
// those shared objects has to put it back itself.
class ContextMenusInWindowTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The counter goes up before use, so the first test works in menus/1, the second in
        // menus/2, and no test sees files or renames left by another.
        base = QString::fromLocal8Bit(qgetenv("HOME")) + u"/menus/"_s + QString::number(++step);
        QDir().mkpath(base + u"/left"_s);
        QDir().mkpath(base + u"/right"_s);
        for (const QString& name : {u"alpha.txt"_s, u"beta.txt"_s, u"gamma.txt"_s}) {
            QFile file(base + u"/left/"_s + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("some text\n");
        }
        // The tab is stored before QuondeckApp is constructed below, because the program has to
        // come up with these two folders. Saving it later would leave the wait for gamma.txt
        // without its listing.
        TabState saved;
        saved.leftHome = base + u"/left"_s;
        saved.rightHome = base + u"/right"_s;
        UserDefaults::standard().setJson(u"tabs"_s, QJsonArray {saved.toJson()});
        // The settings outlive this program: the tests after it copy without a question.
        AppSettings::shared().setConfirmOperations(false);
        app = std::make_unique<QuondeckApp>();
        window().resize(1200, 700);
        window().show();
        window().activateWindow();
        // Focus and key events depend on an active window, so nothing else is tried until the
        // window system has granted activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        // Construction returns before the panels have finished listing. The left one is ready once
        // gamma.txt has a row; the right folder is empty and has no file to look for, so there the
        // end of navigation has to do.
        ASSERT_TRUE(test::turnedUntil([this] {
            return rowOf(tab().left(), u"gamma.txt"_s) >= 0 && !tab().right().isNavigating() && list(true)
                && list(true)->isVisible();
        }));
    }

    // This also runs after a test has stopped at a failed ASSERT, possibly with a menu still open.
    // The popup is closed while its window still exists, and only then is the program destroyed.
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        app.reset();
    }

    // These accessors return references into the running program. They look up the selected tab
    // afresh on each call and must not be used once TearDown has reset app.
    MainWindow& window() { return app->window(); }
    AppModel& tab() { return app->tabs().selected(); }
    PanelView& panelView(bool left) { return window().container().host(tab().id())->panel(left); }
    // The panel's list as it shows now: the table or the thumbnail grid.
    QAbstractItemView* list(bool left)
    {
        // The host can be null while the tab has no content yet. That becomes a null list here,
        // which is why the waits test list() before they call anything on it.
        const DualPanelView* content = window().container().host(tab().id());
        if (!content)
            return nullptr;
        PanelView& view = content->panel(left);
        PanelModel& panel = left ? tab().left() : tab().right();
        // The two views have different types, so one branch is cast to the common base for the
        // conditional expression to compile. The answer changes when the panel switches modes; a
        // pointer kept from before the switch is the other view.
        return panel.showsThumbnails() ? static_cast<QAbstractItemView*>(view.grid().view()) : view.table().view();
    }

    // The row whose menu the menu key opens: the current row, once it is selected too.
    static int cursorRowOf(const QAbstractItemView* view)
    {
        // The two views share no base class that declares cursorRow(), so each type is tried in
        // turn. A null or unrelated view gives -1.
        if (const auto* table = qobject_cast<const FileListTableView*>(view))
            return table->cursorRow();
        if (const auto* grid = qobject_cast<const ThumbnailGridView*>(view))
            return grid->cursorRow();
        return -1;
    }

    // Returns -1 for a name that is not listed. Comparing two results, or one with a selected
    // index, can therefore match on -1 when the file is missing from both sides.
    static int rowOf(const PanelModel& panel, const QString& name)
    {
        for (int row = 0; row < panel.entries().size(); ++row)
            if (panel.entries().at(row).name == name)
                return row;
        return -1;
    }

    // The row number comes from the panel's model but the rectangle from the view's, so the point
    // is right only when the view has caught up with the panel. The result is in viewport
    // coordinates, as rightClick() expects.
    QPoint centreOf(bool left, const QString& name)
    {
        QAbstractItemView* view = list(left);
        return view->visualRect(view->model()->index(rowOf(left ? tab().left() : tab().right(), name), 0)).center();
    }

    // The menu that a right click at `pos` of a list's viewport pops up.
    QMenu* rightClick(bool left, const QPoint& pos)
    {
        // The click goes to the viewport, not the list itself, since the position is measured from
        // the viewport's corner. Callers assert the returned menu before using it.
        clickThroughWindow(list(left)->viewport(), Qt::RightButton, pos);
        return openedMenu();
    }

    // Chooses `title` with the mouse.
    static void click(QMenu& menu, const QString& title)
    {
        // A failed ASSERT in this helper returns from the helper only; the test that called it
        // goes on. The message lists the titles the menu did have.
        QAction* item = itemOf(menu, title);
        ASSERT_TRUE(item) << title.toStdString() << " in " << titles(menu).join(u" | ").toStdString();
        ASSERT_TRUE(item->isEnabled()) << title.toStdString();
        // actionGeometry() is relative to the menu, so the menu is also the widget that gets the
        // click.
        clickThroughWindow(&menu, Qt::LeftButton, menu.actionGeometry(item).center());
    }

    // Chooses `title` with the arrow keys and Return.
    static void choose(QMenu& menu, const QString& title)
    {
        ASSERT_TRUE(itemOf(menu, title)) << title.toStdString() << " in " << titles(menu).join(u" | ").toStdString();
        // Down is pressed until the wanted item is the active one, whether or not the menu opened
        // with an item already active. The number of actions, separators included, is enough
        // presses to pass every item once and keeps the loop finite when the title can't be
        // reached.
        for (int press = 0;
             press < menu.actions().size() && !(menu.activeAction() && menu.activeAction()->text() == title); ++press)
            QTest::keyClick(&menu, Qt::Key_Down);
        ASSERT_TRUE(menu.activeAction() && menu.activeAction()->text() == title);
        // On an item that has a submenu, Return opens the submenu instead of finishing the choice;
        // the Open With test relies on that.
        QTest::keyClick(&menu, Qt::Key_Return);
    }

    // Owns the program and with it the window, tabs and views that the tests hold as plain
    // pointers and references.
    std::unique_ptr<QuondeckApp> app;
    QString base;
    // Static because googletest builds a new fixture object for each test; a plain member would
    // start again at 0 and reuse the first folder.
    static inline int step = 0;
};

TEST_F(ContextMenusInWindowTest, ARightClickOnARowActivatesItsPanelSelectsItAloneAndOffersItsEntries)
{
    // The right panel is made active first, so that finding the left one active afterwards can
    // only be the work of the click.
    tab().setActiveIsLeft(false);
    // A mark and the selection are separate things: alpha.txt is marked here while beta.txt is
    // clicked. The checks below expect one selected row, beta.txt, and yet the copied name is that
    // of the marked alpha.txt.
    tab().left().toggleMark(rowOf(tab().left(), u"alpha.txt"_s));
    QMenu* menu = rightClick(true, centreOf(true, u"beta.txt"_s));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(tab().activeIsLeft());
    EXPECT_EQ(tab().left().selectedIndex(), rowOf(tab().left(), u"beta.txt"_s));
    EXPECT_EQ(tab().left().selectedRows().size(), 1u);
    const QStringList shown = titles(*menu);
    for (const QString& title : {u"Show in Preview"_s, u"Copy Item to the Other Panel"_s, u"Move Item to Trash"_s,
             u"Delete Item Permanently"_s, u"Rename"_s, u"Copy Path"_s, u"Copy File Name"_s, u"View as Thumbnails"_s})
        EXPECT_TRUE(shown.contains(title)) << title.toStdString() << " in " << shown.join(u" | ").toStdString();
    // Taken before the next click, because choosing an item closes the menu.
    EXPECT_TRUE(test::saveScreenshots(menu, u"window-row-menu"_s));
    // The marked row is what the copy entries act on.
    click(*menu, u"Copy File Name"_s);
    EXPECT_TRUE(test::turnedUntil([] { return QGuiApplication::clipboard()->text() == u"alpha.txt"_s; }))
        << QGuiApplication::clipboard()->text().toStdString();

    // Renaming starts in place on the clicked row.
    tab().left().toggleMark(rowOf(tab().left(), u"alpha.txt"_s));
    // The toggle just above took the mark off alpha.txt again, so Rename has only the clicked row
    // to act on.
    menu = rightClick(true, centreOf(true, u"gamma.txt"_s));
    ASSERT_TRUE(menu);
    click(*menu, u"Rename"_s);
    auto* table = panelView(true).table().view();
    ASSERT_TRUE(test::turnedUntil([&] { return table->isRenaming(); }));
    EXPECT_EQ(table->cursorRow(), rowOf(tab().left(), u"gamma.txt"_s));
}

TEST_F(ContextMenusInWindowTest, TheRowMenuIsTheClickedRowsWhereverTheCursorWas)
{
    for (const bool thumbnails : {false, true}) {
        SCOPED_TRACE(thumbnails ? "grid" : "list");
        tab().left().setShowsThumbnails(thumbnails);
        // Puts the cursor on the parent entry, a row unlike the file about to be clicked. A menu
        // built for the old cursor row would then show by its entries.
        tab().left().navigate(VirtualPath(base + u"/left"_s), u".."_s);
        // Both the panel's selected index and the view's current index have to reach the parent
        // row. The view may follow the panel a turn later, and a click in between would not start
        // from the state this test is about.
        ASSERT_TRUE(test::turnedUntil([&] {
            return list(true) && list(true)->isVisible() && !tab().left().isNavigating()
                && tab().left().selectedIndex() == rowOf(tab().left(), u".."_s)
                && list(true)->currentIndex().row() == rowOf(tab().left(), u".."_s);
        }));
        QMenu* menu = rightClick(true, centreOf(true, u"beta.txt"_s));
        ASSERT_TRUE(menu);
        // value(0) yields an empty string for an empty menu, so the check fails with a message
        // where first() would not be allowed.
        EXPECT_EQ(titles(*menu).value(0), u"Open With"_s) << titles(*menu).join(u" | ").toStdString();
        for (const QString& title : {u"Copy File"_s, u"Copy Path"_s, u"Copy File Name"_s, u"Copy File Size"_s,
                 u"Copy File Modification Date"_s}) {
            const QAction* item = itemOf(*menu, title);
            EXPECT_TRUE(item && item->isEnabled()) << title.toStdString();
        }
        if (!thumbnails) {
            EXPECT_TRUE(test::saveScreenshots(menu, u"window-row-menu-clicked-row"_s));
        }
        click(*menu, u"Copy File Name"_s);
        EXPECT_TRUE(test::turnedUntil([] { return QGuiApplication::clipboard()->text() == u"beta.txt"_s; }))
            << QGuiApplication::clipboard()->text().toStdString();
    }
}

// "Edit This List…" opens the settings at the Open With pane, on the first rule
// that gives the file's extension applications, else on the text editors.
TEST_F(ContextMenusInWindowTest, EditThisListOpensTheOpenWithPaneOnTheFilesRule)
{
    AppSettings& settings = AppSettings::shared();
    // Both rules cover txt, but the first names no applications. The right target is therefore the
    // second rule, which shows that a match on the extension alone is not enough.
    const FileTypeApps empty {QUuid::createUuid(), {u"txt"_s}, {}};
    const FileTypeApps withApps {QUuid::createUuid(), {u"md"_s, u"txt"_s}, {u"/nowhere/editor.desktop"_s}};
    settings.setFileTypeApps({empty, withApps});
    // Polls until the settings window is visible with an OpenWithPane in it, and returns null when
    // the wait runs out. The pointer is worked out anew on each turn, so a different pane or a
    // hidden window never leaves an old one behind.
    const auto openedPane = []() -> OpenWithPane* {
        OpenWithPane* pane = nullptr;
        test::turnedUntil([&] {
            SettingsWindow* shown = SettingsWindow::window();
            pane = shown && shown->isVisible() ? qobject_cast<OpenWithPane*>(shown->preferences().pane()) : nullptr;
            return pane != nullptr;
        });
        return pane;
    };

    // With the mouse: the row's menu, its Open With submenu, the last item. The
    // list shows its rows a turn after the panel has them.
    ASSERT_TRUE(test::turnedUntil([&] {
        // A round trip: from the name to a point by the panel's row, then from that point back to
        // the row the view has there. They agree only once the view has laid out the current
        // listing.
        return list(true)->indexAt(centreOf(true, u"beta.txt"_s)).row() == rowOf(tab().left(), u"beta.txt"_s);
    }));
    QMenu* menu = rightClick(true, centreOf(true, u"beta.txt"_s));
    ASSERT_TRUE(menu);
    QAction* openWith = itemOf(*menu, u"Open With"_s);
    ASSERT_TRUE(openWith && openWith->menu()) << titles(*menu).join(u" | ").toStdString();
    clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(openWith).center());
    QMenu* submenu = openWith->menu();
    ASSERT_TRUE(test::turnedUntil([&] { return submenu->isVisible(); }));
    EXPECT_EQ(titles(*submenu).last(), u"Edit This List…"_s);
    click(*submenu, u"Edit This List…"_s);
    OpenWithPane* pane = openedPane();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->selection(), OpenWithChoice::ruleWith(withApps.id));
    // The request to show a certain rule must be used up once the pane has acted on it; otherwise
    // it would still be set the next time the settings open.
    EXPECT_FALSE(SettingsNavigation::shared().openWith());
    const QList<QListWidgetItem*> highlighted = pane->sidebar().selectedItems();
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_EQ(pane->sidebar().row(highlighted.first()), 4); // Always, Text Files, By extension, then the second rule
    // Closed so that the second openedPane() has to wait for the window to be shown again, and
    // can't return at once with the pane of the first half.
    SettingsWindow::window()->close();

    // With the keys, for a file no rule gives applications: the text editors.
    settings.setFileTypeApps({empty});
    QAbstractItemView* view = list(true);
    tab().left().navigate(VirtualPath(base + u"/left"_s), u"gamma.txt"_s);
    // The settings window had the activation a moment ago, so activation and focus are asked for
    // again on each turn until the list really has the focus and gamma.txt is its current row.
    ASSERT_TRUE(test::turnedUntil([&] {
        window().activateWindow();
        view->setFocus();
        return QApplication::focusWidget() == view && !tab().left().isNavigating()
            && view->currentIndex().row() == rowOf(tab().left(), u"gamma.txt"_s);
    }));
    // Sent to the native window rather than to the list, so the key takes Qt's usual way to the
    // focus widget, as a real key press does.
    QTest::keyClick(window().windowHandle(), Qt::Key_Menu);
    menu = openedMenu();
    ASSERT_TRUE(menu);
    choose(*menu, u"Open With"_s);
    submenu = itemOf(*menu, u"Open With"_s)->menu();
    ASSERT_TRUE(test::turnedUntil([&] { return submenu->isVisible(); }));
    choose(*submenu, u"Edit This List…"_s);
    pane = openedPane();
    ASSERT_TRUE(pane);
    // The only rule left covers txt but has no applications, so there is no rule to open and the
    // choice falls back to the text editors.
    EXPECT_EQ(pane->selection(), OpenWithChoice::text());
    EXPECT_TRUE(qobject_cast<TextEditorsDetail*>(pane->detail()));
    SettingsWindow::window()->close();
    // The chosen settings pane and the file type rules are shared by the process, so both are put
    // back for the tests that follow.
    SettingsNavigation::shared().setTab(u"general"_s);
    settings.setFileTypeApps({});
}

TEST_F(ContextMenusInWindowTest, AHelpPageThatCannotOpenSaysWhyInAnAlert)
{
    QMenuBar* bar = window().menuBar();
    QAction* help = nullptr;
    // The menu title is compared with its mnemonic ampersand, since text() returns the string as
    // it was set and not as it is drawn.
    for (QAction* title : bar->actions())
        if (title->text() == u"&Help"_s)
            help = title;
    ASSERT_TRUE(help);
    clickThroughWindow(bar, Qt::LeftButton, bar->actionGeometry(help).center());
    QMenu* menu = openedMenu();
    ASSERT_TRUE(menu);
    click(*menu, u"Quondeck Help"_s);
    QMessageBox* alert = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] {
        // The alert is opened by the program and no pointer to it is handed out, so it is looked
        // for among the top-level widgets. Message boxes that exist but are not visible don't
        // count.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible())
                alert = box;
        return alert != nullptr;
    }));
    // The test machines have no web browser: the reason is the desktop's own.
    EXPECT_EQ(alert->text(), u"Operation failed"_s);
    const QString reason = alert->informativeText();
    EXPECT_TRUE(reason.startsWith(u"Could not open "_s + Website::base().toString() + u"doc/"_s))
        << reason.toStdString();
    // section() with 1 returns all that follows the first colon and space. For "Could not open
    // PAGE: no handler" that is "no handler"; the colon inside the page's address has no space
    // after it and doesn't split the text.
    EXPECT_FALSE(reason.section(u": "_s, 1).isEmpty()) << reason.toStdString();
    EXPECT_TRUE(test::saveScreenshots(alert, u"window-help-page-alert"_s));
    alert->close();
}

TEST_F(ContextMenusInWindowTest, ARightClickOnTheEmptySpaceOffersThePanelsOwnEntries)
{
    QAbstractItemView* right = list(false);
    // The right folder was created empty, so a point 10 pixels above the viewport's lower edge
    // lies below its rows.
    QMenu* menu = rightClick(false, QPoint(40, right->viewport()->height() - 10));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(tab().activeIsLeft());
    const QStringList shown = titles(*menu);
    for (const QString& title : {u"Go to the Left Panel's Location"_s, u"Move the Left Panel Here"_s,
             u"View as Thumbnails"_s, u"Show Preview Pane"_s, u"Connect to SFTP Host…"_s, u"Quit Quondeck"_s})
        EXPECT_TRUE(shown.contains(title)) << title.toStdString() << " in " << shown.join(u" | ").toStdString();
    // The pane's colour item ends the menu, set apart from Quit.
    const QList<QAction*> actions = menu->actions();
    // Guards the size() - 3 below against a negative index. These positions count all actions,
    // separators included, which is why titles() can't be used here.
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions.at(actions.size() - 3)->text(), u"Quit Quondeck"_s);
    EXPECT_TRUE(actions.at(actions.size() - 2)->isSeparator());
    EXPECT_EQ(actions.last()->text(), u"Background Colour"_s);
    EXPECT_TRUE(test::saveScreenshots(menu, u"window-background-menu"_s));
    click(*menu, u"Go to the Left Panel's Location"_s);
    EXPECT_TRUE(test::turnedUntil([&] { return tab().right().location().real == base + u"/left"_s; }));

    // The same menu over the thumbnail grid.
    tab().right().setShowsThumbnails(true);
    ASSERT_TRUE(test::turnedUntil([&] { return list(false)->isVisible() && !tab().right().isNavigating(); }));
    // The right panel now lists the left folder, so there are thumbnails in the grid. They fill
    // from the top left, and the lower right corner is the place left free by so few files.
    menu = rightClick(false, QPoint(list(false)->viewport()->width() - 20, list(false)->viewport()->height() - 20));
    ASSERT_TRUE(menu);
    click(*menu, u"View as List"_s);
    EXPECT_TRUE(test::turnedUntil([&] { return !tab().right().showsThumbnails(); }));
}

TEST_F(ContextMenusInWindowTest, TheMenuKeyOpensTheCursorRowsMenuAtThatRowInTheListAndTheGrid)
{
    for (const bool thumbnails : {false, true}) {
        SCOPED_TRACE(thumbnails ? "grid" : "list");
        tab().left().setShowsThumbnails(thumbnails);
        tab().left().navigate(VirtualPath(base + u"/left"_s), u"gamma.txt"_s);
        QAbstractItemView* view = nullptr;
        // The view is fetched on each turn because switching modes replaces the table by the grid
        // or the other way round. cursorRowOf() needs the row to be current and selected, which is
        // what the menu key goes by.
        ASSERT_TRUE(test::turnedUntil([&] {
            view = list(true);
            if (!view || !view->isVisible() || tab().left().isNavigating())
                return false;
            view->setFocus();
            return QApplication::focusWidget() == view && cursorRowOf(view) == rowOf(tab().left(), u"gamma.txt"_s);
        })) << (QApplication::focusWidget() == view)
            << " " << cursorRowOf(view) << " " << rowOf(tab().left(), u"gamma.txt"_s) << " "
            << tab().left().selectedIndex();
        // The second pass copies the same name as the first. Without clearing, the wait at the end
        // would find the old gamma.txt and pass before the menu had done anything.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window().windowHandle(), Qt::Key_Menu);
        QMenu* menu = openedMenu();
        ASSERT_TRUE(menu);
        // Anchored at the row's foot; the screen's edges may move it up or to the left.
        const QRect row = view->visualRect(view->currentIndex());
        // A popup's geometry is in screen coordinates and the row's rectangle in viewport
        // coordinates, so the menu's corner is mapped before the two are compared.
        const QRect placed(view->viewport()->mapFromGlobal(menu->geometry().topLeft()), menu->size());
        // The menu has to overlap the row sideways and its vertical span has to reach the row's
        // lower edge, give or take 2 pixels. With that edge at 100, a menu opening downwards may
        // start at 102 at the latest, and one pushed upwards must end at 98 or lower on the
        // screen.
        EXPECT_TRUE(placed.left() <= row.right() && placed.right() >= row.left() && placed.top() <= row.bottom() + 2
            && placed.bottom() >= row.bottom() - 2)
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " for " << row.x()
            << "," << row.y() << " " << row.width() << "x" << row.height();
        choose(*menu, u"Copy File Name"_s);
        EXPECT_TRUE(test::turnedUntil([] { return QGuiApplication::clipboard()->text() == u"gamma.txt"_s; }))
            << QGuiApplication::clipboard()->text().toStdString();
    }
}

// The conversion entries: files made here, tools from the settings. The
// settings outlive each program, so each test puts the tool back.
class ConversionMenusInWindowTest : public ContextMenusInWindowTest {
public:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp only leaves that function. The check after it stops
        // here too, before app or the folders are used in a half-built state.
        ContextMenusInWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        const QString left = base + u"/left/"_s;
        // The upper-case extensions here and in Report.PDF make the menu entries depend on a
        // comparison that ignores case.
        for (const QString& name : {u"photo.png"_s, u"shot.JPG"_s}) {
            QFile file(left + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("\x89PNG\r\n\x1A\n", 8) + "picture");
        }
        QFile pdf(left + u"Report.PDF"_s);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        QDir().mkpath(left + u"album"_s);
        // A directory whose name ends like a PDF: the case where the extension fits but the row is
        // not a file.
        QDir().mkpath(left + u"folder.pdf"_s);
        // Waits for the go file, then "converts" by copying its input.
        tool = base + u"/convert"_s;
        QFile script(tool);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The empty for loop leaves the last argument in $last, and the expansion drops everything
        // up to its first colon: "png:out.png" becomes "out.png". The input is read as in.png from
        // the directory the tool is started in.
        script.write("#!/bin/sh\nfor last; do :; done\nwhile [ ! -e \"$QUON_GO\" ]; do sleep 0.05; done\n"
                     "cp in.png \"${last#*:}\"\n");
        // A new file has no execute permission, and without it the tool could not be started. The
        // QFile objects close when SetUp returns, so the script is fully written before a test can
        // run it.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        AppSettings::shared().setMagickBinary(tool);
        AppSettings::shared().setGhostscriptBinary(tool);
        AppSettings::shared().setImagePresets(ImagePreset::defaults());
        // The files were added after the program had listed the folder, so the panel is sent there
        // again to read them.
        tab().left().navigate(VirtualPath(base + u"/left"_s), u"photo.png"_s);
        ASSERT_TRUE(test::turnedUntil([&] { return rowOf(tab().left(), u"album"_s) >= 0 && listShows(true); }));
    }

    // The settings and the environment variable are put back first, then the base class closes any
    // menu and destroys the program.
    void TearDown() override
    {
        AppSettings::shared().setMagickBinary(QString());
        AppSettings::shared().setGhostscriptBinary(QString());
        AppSettings::shared().setImagePresets(ImagePreset::defaults());
        qunsetenv("QUON_GO");
        ContextMenusInWindowTest::TearDown();
    }

    // The list shows the panel's listing as it is now: its rows are where a click lands.
    bool listShows(bool left)
    {
        // Compares row counts, not names. That is enough here, since SetUp adds five entries to
        // the three files already listed.
        const PanelModel& panel = left ? tab().left() : tab().right();
        return !panel.isNavigating() && list(left) && list(left)->model()->rowCount() == panel.entries().size();
    }

    // The submenu `title` of the row menu over `name`, or null.
    QMenu* submenuOver(const QString& name, const QString& title)
    {
        // The submenu is read without being opened. The row menu stays up as the active popup, and
        // the caller has to close it before the next right click.
        QMenu* menu = rightClick(true, centreOf(true, name));
        if (!menu)
            return nullptr;
        QAction* item = itemOf(*menu, title);
        return item ? item->menu() : nullptr;
    }

    QString tool;
};

TEST_F(ConversionMenusInWindowTest, OfferedOnlyWhereEveryChosenRowQualifies)
{
    // The rows to mark, the row to click, and whether each of the two submenus should be offered.
    // With nothing marked, the clicked row alone decides.
    struct Case {
        QStringList marked;
        QString over;
        bool convert;
        bool compress;
    };
    // One unfit row among the marked ones is enough to withdraw the entry: photo.png with shot.JPG
    // may be converted, photo.png with album or alpha.txt may not.
    const Case cases[] = {
        {{}, u"photo.png"_s, true, false},
        {{u"photo.png"_s, u"shot.JPG"_s}, u"photo.png"_s, true, false},
        {{u"photo.png"_s, u"album"_s}, u"photo.png"_s, false, false},
        {{u"photo.png"_s, u"alpha.txt"_s}, u"photo.png"_s, false, false},
        {{}, u"Report.PDF"_s, false, true},
        {{}, u"folder.pdf"_s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over.toStdString() + " marked " + c.marked.join(u',').toStdString());
        for (const QString& name : c.marked)
            tab().left().toggleMark(rowOf(tab().left(), name));
        QMenu* menu = rightClick(true, centreOf(true, c.over));
        ASSERT_TRUE(menu);
        const QStringList shown = titles(*menu);
        EXPECT_EQ(shown.contains(u"Convert to"_s), c.convert) << shown.join(u" | ").toStdString();
        EXPECT_EQ(shown.contains(u"Compress PDF"_s), c.compress) << shown.join(u" | ").toStdString();
        menu->close();
        // Toggling a second time takes the marks off again, so the next case starts with none.
        for (const QString& name : c.marked)
            tab().left().toggleMark(rowOf(tab().left(), name));
    }

    // An empty preset list says so in a disabled item; a preset's name stays on one line.
    AppSettings::shared().setImagePresets({});
    QMenu* empty = submenuOver(u"photo.png"_s, u"Convert to"_s);
    ASSERT_TRUE(empty);
    ASSERT_EQ(titles(*empty), QStringList({u"No Presets"_s, u"Edit Presets…"_s}));
    EXPECT_FALSE(empty->actions().first()->isEnabled());
    // submenuOver() left the row menu open, and that menu, not the submenu, is the popup on
    // screen.
    QApplication::activePopupWidget()->close();
    ImagePreset odd = ImagePreset::defaults().first();
    // Each part of the name tests one rule: the ampersand must be doubled or Qt would take it for
    // a mnemonic, the tab and the newline must become spaces, and the 10000 letters must be cut so
    // that the title stays under 200 characters.
    odd.name = u"&Tab\tx\nline "_s + QString(10000, u'n');
    AppSettings::shared().setImagePresets({odd});
    QMenu* named = submenuOver(u"photo.png"_s, u"Convert to"_s);
    ASSERT_TRUE(named);
    const QString title = named->actions().first()->text();
    EXPECT_TRUE(title.startsWith(u"&&Tab x line nnn"_s)) << title.toStdString();
    EXPECT_FALSE(title.contains(u'\t') || title.contains(u'\n'));
    EXPECT_LT(title.size(), 200);
}

// "Edit Presets…" ends each submenu and opens the settings on its tool's pane.
TEST_F(ConversionMenusInWindowTest, EditPresetsOpensTheSettingsOnTheToolsPane)
{
    struct Case {
        QString over;
        QString submenu;
        QString pane;
        QString firstPreset;
    } const cases[] = {
        {u"photo.png"_s, u"Convert to"_s, u"images"_s, ImagePreset::defaults().first().name},
        {u"Report.PDF"_s, u"Compress PDF"_s, u"pdf"_s, PDFPreset::defaults().first().name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.submenu.toStdString());
        QMenu* menu = rightClick(true, centreOf(true, c.over));
        ASSERT_TRUE(menu);
        QAction* item = itemOf(*menu, c.submenu);
        ASSERT_TRUE(item && item->menu()) << titles(*menu).join(u" | ").toStdString();
        clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(item).center());
        QMenu* submenu = item->menu();
        ASSERT_TRUE(test::turnedUntil([&] { return submenu->isVisible(); }));
        EXPECT_EQ(titles(*submenu).last(), u"Edit Presets…"_s);
        click(*submenu, u"Edit Presets…"_s);
        PresetPane* pane = nullptr;
        ASSERT_TRUE(test::turnedUntil([&] {
            SettingsWindow* shown = SettingsWindow::window();
            pane = shown && shown->isVisible() ? qobject_cast<PresetPane*>(shown->preferences().pane()) : nullptr;
            // Both tools use the same PresetPane class, so the cast alone can't tell images from
            // pdf. The navigation's tab has to match as well.
            return pane && SettingsNavigation::shared().tab() == c.pane;
        }));
        // It comes up on the first preset, in the list's order.
        ASSERT_TRUE(pane->editor());
        const QList<QListWidgetItem*> chosen = pane->list().selectedItems();
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(pane->list().row(chosen.first()), 0);
        EXPECT_EQ(pane->editor()->findChild<DetailHeader*>()->title().text(), c.firstPreset);
        // Without closing, the second case would start with the settings window of the first still
        // visible.
        SettingsWindow::window()->close();
    }
    SettingsNavigation::shared().setTab(u"general"_s);
}

TEST_F(ConversionMenusInWindowTest, AChosenPresetRunsInTheOperationsWindowAndBothPanelsLandOnTheNewFile)
{
    // Set before the preset is chosen, since a process gets its environment when it starts. The
    // file named here doesn't exist yet, so the tool waits and the running operation can be
    // observed.
    qputenv("QUON_GO", (base + u"/go"_s).toUtf8());
    // Both panels show the same folder, so the new file has to appear and be selected in each of
    // them.
    tab().right().navigate(VirtualPath(base + u"/left"_s));
    ASSERT_TRUE(test::turnedUntil([&] { return rowOf(tab().right(), u"photo.png"_s) >= 0 && listShows(false); }));
    QMenu* menu = rightClick(true, centreOf(true, u"photo.png"_s));
    ASSERT_TRUE(menu);
    QAction* convert = itemOf(*menu, u"Convert to"_s);
    ASSERT_TRUE(convert) << titles(*menu).join(u" | ").toStdString();
    click(*menu, u"Convert to"_s);
    QMenu* presets = convert->menu();
    ASSERT_TRUE(test::turnedUntil([&] { return presets->isVisible(); }));
    const QString png = u"PNG  —  png · original size · 72 dpi"_s;
    EXPECT_EQ(titles(*presets).value(2), png) << titles(*presets).join(u" | ").toStdString();
    EXPECT_TRUE(test::saveScreenshots(presets, u"window-convert-submenu"_s));
    click(*presets, png);

    // It waits for the go file: meanwhile it shows in the operations window.
    const auto shownInWindow = [] {
        // Looks for the label text in visible operations windows only, so a window that exists but
        // was never shown is not taken for success.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!qobject_cast<OperationsWindow*>(widget) || !widget->isVisible())
                continue;
            for (const QLabel* label : widget->findChildren<QLabel*>())
                if (label->text().contains(u"Converting photo.png to PNG"_s))
                    return true;
        }
        return false;
    };
    EXPECT_TRUE(test::turnedUntil(shownInWindow));
    // Opening for writing creates the file, and the temporary QFile closes at the end of the
    // statement. The tool's loop sees the file at its next check and goes on.
    QFile(base + u"/go"_s).open(QIODevice::WriteOnly);
    // photo.png is taken, so the PNG result gets the name "photo 2.png". The wait asks for no
    // running operation, both panels idle and both selections on that file.
    EXPECT_TRUE(test::turnedUntil([&] {
        return OperationCenter::shared().running().isEmpty() && !tab().left().isNavigating()
            && !tab().right().isNavigating() && tab().left().selectedIndex() == rowOf(tab().left(), u"photo 2.png"_s)
            && tab().right().selectedIndex() == rowOf(tab().right(), u"photo 2.png"_s);
    })) << tab().failure().value_or(QString()).toStdString();
    // Rules out the case where the file is missing and the wait above matched a selected index of
    // -1 with a row of -1.
    EXPECT_GE(rowOf(tab().left(), u"photo 2.png"_s), 0);
    EXPECT_EQ(tab().failure(), std::nullopt);
}

} // namespace
} // namespace quon
