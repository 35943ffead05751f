/*
 * Takes the tabs model through saving and restoring, opening, moving, closing, dropped files and
 * quitting. A test usually puts saved tabs into the settings with `store` and then calls `open`,
 * which builds the model from them, so that order matters. Results are read from the model or from
 * the JSON it writes back. The fixture collects refusals as texts instead of showing them, and
 * work that ends later is awaited by turning the event loop.
 */
#include "TabsFixture.h"
#include "model/tab/ProgramShell.h"
#include "model/tab/RemotePlaces.h"
#include "support/PrintQString.h"

#include <QFileInfo>

namespace quon {
namespace {

using TabsModelTest = test::TabsFixture;

// The program around the tabs while one kind of window has the keyboard; counts the windows it closes.
class KeyWindowShell final : public ProgramShell {
public:
    // Installs itself as the program's shell for as long as it lives. The destructor installs none
    // rather than the one before, so two of these must not overlap.
    explicit KeyWindowShell(KeyWindow key) : m_key(key) { install(this); }
    ~KeyWindowShell() { install(nullptr); }

    bool shouldTerminate() override { return true; }
    void quit() override { }
    void relaunch() override { }
    KeyWindow keyWindow() override { return m_key; }
    void closeKeyWindow() override { ++closed; }

    int closed = 0;

private:
    KeyWindow m_key;
};

TEST_F(TabsModelTest, SavedTabsComeBackWithTheirSelectionAndAreSavedAgain)
{
    const TabState first = savedTab(dir.mkdir(QStringLiteral("a")), dir.mkdir(QStringLiteral("b")));
    TabState second = savedTab(dir.mkdir(QStringLiteral("c")), dir.path());
    // The second tab differs from the first in its active side too, so a lost field shows in the
    // comparison.
    second.activeIsLeft = false;
    store({first, second}, second.id);
    TabsModel& model = open();
    ASSERT_EQ(order(), (QList<QUuid> {first.id, second.id}));
    EXPECT_EQ(model.selectedID(), second.id);
    EXPECT_EQ(model.selected().tabState(), second);

    // With the stored list gone, what is read below can only come from `save`.
    defaults.remove(QStringLiteral("tabs"));
    model.save();
    const auto stored = defaults.json(QStringLiteral("tabs"));
    ASSERT_TRUE(stored && stored->isArray());
    EXPECT_EQ(stored->toArray().size(), 2);
    EXPECT_EQ(TabState::fromJson(stored->toArray().at(1)), second);
    // The same form `store` writes: upper case, without braces.
    EXPECT_EQ(defaults.text(QStringLiteral("selectedTab")), second.id.toString(QUuid::WithoutBraces).toUpper());
}

TEST_F(TabsModelTest, BrokenSavedTabsFallBackToOneTabFromTheOlderSettings)
{
    const QString left = dir.mkdir(QStringLiteral("left"));
    // The folder the fallback tab must show. The saved tabs below use another one, so a tab taken
    // from them would be noticed.
    settings.setLeftPath(left);
    QJsonObject noLeftHome = savedTab(dir.path(), dir.path()).toJson();
    noLeftHome.remove(QStringLiteral("leftHome"));
    QJsonObject otherMode = savedTab(dir.path(), dir.path()).toJson();
    otherMode.insert(QStringLiteral("mode"), QStringLiteral("dual"));
    QJsonObject badID = savedTab(dir.path(), dir.path()).toJson();
    badID.insert(QStringLiteral("id"), QStringLiteral("not a uuid"));
    const QJsonObject good = savedTab(dir.path(), dir.path()).toJson();
    // A single bad element discards the whole list, even next to a good one and whichever comes
    // first.
    const std::pair<const char*, QVariant> cases[] = {
        {"not JSON", QByteArray("[{\"id\":")},
        {"a text", QStringLiteral("tabs")},
        {"a number", 7},
        {"an empty list", QVariantList {}},
        {"one element without leftHome", QJsonArray {good, noLeftHome}.toVariantList()},
        {"a mode outside the three", QJsonArray {otherMode, good}.toVariantList()},
        {"an unreadable id", QJsonArray {badID}.toVariantList()},
    };
    for (const auto& [what, value] : cases) {
        defaults.set(QStringLiteral("tabs"), value);
        TabsModel& model = open();
        ASSERT_EQ(model.tabs().size(), 1) << what;
        EXPECT_EQ(model.selected().tabState().leftHome, left) << what;
        EXPECT_EQ(model.selectedID(), model.tabs().first()->id()) << what;
        // The next round builds its own model from the value it sets.
        tabs.reset();
    }
}

TEST_F(TabsModelTest, ASelectedTabThatWasNotSavedSelectsTheFirst)
{
    const TabState first = savedTab(dir.path(), dir.path());
    // First a valid id that no saved tab has, then a text that is no id at all.
    for (const QString& selected : {QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("garbage")}) {
        store({first, savedTab(dir.path(), dir.path())});
        defaults.set(QStringLiteral("selectedTab"), selected);
        EXPECT_EQ(open().selectedID(), first.id);
        tabs.reset();
    }
}

TEST_F(TabsModelTest, NewTabsOpenBesideTheSelectedOneOnItsPlaces)
{
    const TabState a = savedTab(dir.mkdir(QStringLiteral("a")), dir.path());
    const TabState b = savedTab(dir.mkdir(QStringLiteral("b")), dir.path());
    store({a, b}, a.id);
    TabsModel& model = open();
    model.newTab();
    ASSERT_EQ(model.tabs().size(), 3);
    // Between a, which was selected, and b.
    AppModel* made = model.tabs().at(1);
    EXPECT_EQ(model.selectedID(), made->id());
    EXPECT_NE(made->id(), a.id);
    EXPECT_EQ(made->tabState().leftHome, a.leftHome);
    EXPECT_EQ(made->mode(), AppMode::files);
    // A disconnect in any tab, saved or new, sees the panels of all three.
    const QList<const TabPanels*> all(model.tabs().cbegin(), model.tabs().cend());
    for (const AppModel* tab : model.tabs())
        EXPECT_EQ(tab->remotePlaces().everyTab(), all);
    // Going to a files tab cycles through them, the selected one last.
    model.showTab(AppMode::files);
    // The new tab is at index 1, so the next is b at 2, and after it the search wraps round to a
    // at 0.
    EXPECT_EQ(model.selectedID(), b.id);
    model.showTab(AppMode::files);
    EXPECT_EQ(model.selectedID(), a.id);
}

TEST_F(TabsModelTest, ASavedSQLTabComesBackAsOneAndATerminalTabOnItsPlaces)
{
    // A terminal tab has nothing to run after a restart: it opens as a files tab.
    TabState sql = savedTab(dir.mkdir(QStringLiteral("db")), dir.path());
    sql.mode = AppMode::sql;
    TabState terminal = savedTab(dir.mkdir(QStringLiteral("shell")), dir.path());
    terminal.mode = AppMode::terminal;
    store({sql, terminal}, sql.id);
    TabsModel& model = open();
    ASSERT_EQ(model.tabs().size(), 2);
    EXPECT_EQ(model.tabs().at(0)->mode(), AppMode::sql);
    EXPECT_EQ(TabsModel::title(*model.tabs().at(0)), QStringLiteral("SQL")) << "no connection open";
    EXPECT_EQ(model.tabs().at(1)->mode(), AppMode::files);

    model.save();
    const auto stored = defaults.json(QStringLiteral("tabs"));
    ASSERT_TRUE(stored && stored->isArray());
    QStringList modes;
    for (const QJsonValue& saved : stored->toArray())
        modes.append(saved.toObject().value(QStringLiteral("mode")).toString());
    // The saved mode follows the open tab, so after this save nothing tells that the second was a
    // terminal.
    EXPECT_EQ(modes, QStringList({QStringLiteral("sql"), QStringLiteral("files")}));
}

TEST_F(TabsModelTest, NeighboursWrapAroundAndMovesTakeTheTargetsPlace)
{
    const TabState a = savedTab(dir.path(), dir.path());
    const TabState b = savedTab(dir.path(), dir.path());
    const TabState c = savedTab(dir.path(), dir.path());
    store({a, b, c}, c.id);
    TabsModel& model = open();
    // c is the last of three, so one step on wraps to a, and one step back from a wraps to c.
    model.selectNeighbour(1);
    EXPECT_EQ(model.selectedID(), a.id);
    model.selectNeighbour(-1);
    EXPECT_EQ(model.selectedID(), c.id);

    // The moved tab takes the target's index: to the right it ends up after the target, a going
    // from 0 to 2, and to the left before it, from 2 to 0.
    model.move(a.id, c.id);
    EXPECT_EQ(order(), (QList<QUuid> {b.id, c.id, a.id}));
    model.move(a.id, b.id);
    EXPECT_EQ(order(), (QList<QUuid> {a.id, b.id, c.id}));
    // An unknown target and the tab itself as target both leave the order alone.
    model.move(a.id, QUuid::createUuid());
    model.move(a.id, a.id);
    EXPECT_EQ(order(), (QList<QUuid> {a.id, b.id, c.id}));
    // The selection belongs to the tab and not to its index, so the moves do not change it.
    EXPECT_EQ(model.selectedID(), c.id);
    const auto saved = defaults.json(QStringLiteral("tabs"))->toArray();
    EXPECT_EQ(TabState::fromJson(saved.at(0))->id, a.id);
}

TEST_F(TabsModelTest, ClosingATabSelectsItsNeighbourAndTheLastTabStays)
{
    const TabState a = savedTab(dir.path(), dir.path());
    const TabState b = savedTab(dir.path(), dir.path());
    const TabState c = savedTab(dir.path(), dir.path());
    const TabState d = savedTab(dir.path(), dir.path());
    store({a, b, c, d}, d.id);
    TabsModel& model = open();
    // The last tab has no neighbour to its right, so the one on the left is selected. Closing the
    // first one below selects the one on its right.
    EXPECT_TRUE(model.close(d.id, false));
    EXPECT_EQ(model.selectedID(), c.id);
    model.select(a.id);
    EXPECT_TRUE(model.close(a.id, false));
    EXPECT_EQ(model.selectedID(), b.id);
    // Closing a tab that is not selected keeps the selection.
    EXPECT_TRUE(model.close(c.id, false));
    EXPECT_EQ(model.selectedID(), b.id);
    // The only tab left cannot be closed this way, and an unknown id is refused as well.
    EXPECT_FALSE(model.close(b.id, false));
    EXPECT_FALSE(model.close(QUuid::createUuid(), false));
    EXPECT_EQ(order(), QList<QUuid> {b.id});
    // Four tabs were stored and no test line calls `save`, so closing itself has written the list.
    EXPECT_EQ(defaults.json(QStringLiteral("tabs"))->toArray().size(), 1);
}

TEST_F(TabsModelTest, QuittingIsRefusedWhileFileOperationsRun)
{
    TabsModel& model = open();
    EXPECT_TRUE(model.mayClose());
    auto one = OperationCenter::shared().start(QStringLiteral("Copying a"), dir.path());
    EXPECT_FALSE(model.mayClose());
    auto two = OperationCenter::shared().start(QStringLiteral("Copying b"), dir.path());
    EXPECT_FALSE(model.mayClose());
    // The operation centre is shared by the whole process, so an operation left running would make
    // later tests refuse to close.
    OperationCenter::shared().finish(one);
    OperationCenter::shared().finish(two);
    EXPECT_TRUE(model.mayClose());
    // One entry for each refused call, title and reason joined by a bar. The two calls with
    // nothing running add none, and the wording changes with the number of operations.
    EXPECT_EQ(refusals,
        (QStringList {QStringLiteral("Quondeck can't close yet|A copy, move or delete is still running."),
            QStringLiteral("Quondeck can't close yet|2 copies, moves or deletes are still running.")}));
}

TEST_F(TabsModelTest, CtrlWClosesAnotherWindowElseTheTabAndWithTheLastOneTheWindow)
{
    using Key = ProgramShell::KeyWindow;
    // Another window in front is closed and the tabs stay. Otherwise a tab goes while there are
    // several. With one tab left, the main window closes instead, unless an operation runs, and
    // with no key window nothing happens. The tab count stays at 1 in those last cases because the
    // last tab is never removed.
    const struct {
        const char* what;
        Key key;
        int tabs;
        bool copying;
        int tabsAfter;
        int windowsClosed;
    } cases[] = {
        {"another window", Key::other, 2, false, 2, 1},
        {"the main window", Key::main, 2, false, 1, 0},
        {"no window", Key::none, 2, false, 1, 0},
        {"the main window, last tab", Key::main, 1, false, 1, 1},
        {"the main window, last tab, a copy runs", Key::main, 1, true, 1, 0},
        {"no window, last tab", Key::none, 1, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<TabState> states;
        for (int i = 0; i < c.tabs; ++i)
            states.append(savedTab(dir.path(), dir.path()));
        store(states, states.last().id);
        refusals.clear();
        // Installed before the model opens and destroyed after `closeTabs` has ended it, so the
        // model has this shell for its whole life.
        KeyWindowShell shell(c.key);
        TabsModel& model = open();
        const auto copy = c.copying ? OperationCenter::shared().start(QStringLiteral("Copying"), dir.path()) : nullptr;
        model.closeSelectedOrWindow();
        EXPECT_EQ(model.tabs().size(), c.tabsAfter);
        EXPECT_EQ(shell.closed, c.windowsClosed);
        // Only the round with a running copy is refused, and it is refused once.
        EXPECT_EQ(refusals.size(), c.copying ? 1 : 0);
        if (copy)
            OperationCenter::shared().finish(copy);
        // Waits for the tabs' work to stop before the model goes; the next round stores and opens
        // its own tabs.
        test::closeTabs(tabs);
    }
}

TEST_F(TabsModelTest, AnOpenedPathShowsInTheLeftPanel)
{
    const QString folder = dir.mkdir(QStringLiteral("docs"));
    const QString file = dir.write(QStringLiteral("docs/b.txt"), "x");
    // A second file beside b.txt, so that selecting the right row takes more than there being just
    // one.
    dir.write(QStringLiteral("docs/a.txt"), "x");
    TabState state = savedTab(dir.path(), dir.path());
    // The right panel starts active, which makes the switch to the left one visible.
    state.activeIsLeft = false;
    store({state});
    TabsModel& model = open();
    AppModel& tab = model.selected();
    // A path that does not exist changes nothing, not even the active side.
    model.openInLeftPanel(dir.file(QStringLiteral("missing")));
    EXPECT_FALSE(tab.activeIsLeft());
    model.openInLeftPanel(file);
    settle(tab);
    EXPECT_TRUE(tab.activeIsLeft());
    EXPECT_EQ(tab.left().location().real, folder);
    // The row may be selected only after the folder has been read, so this waits. The bounds are
    // checked first because the index can be negative or beyond the entries shown so far.
    ASSERT_TRUE(test::turnedUntil([&tab] {
        const int row = tab.left().selectedIndex();
        return row >= 0 && row < tab.left().entries().size() && tab.left().entries().at(row).name == u"b.txt";
    }));
    // The test's folder is the home folder, hence the tilde.
    EXPECT_EQ(TabsModel::title(tab), QStringLiteral("~/docs"));
}

TEST_F(TabsModelTest, FilesDroppedOnATabMoveOnTheSameVolumeUnlessCopyingIsAsked)
{
    const QString from = dir.mkdir(QStringLiteral("from"));
    const QString to = dir.mkdir(QStringLiteral("to"));
    const QString moved = dir.write(QStringLiteral("from/moved.txt"), "m");
    const QString copied = dir.write(QStringLiteral("from/copied.txt"), "c");
    const TabState a = savedTab(dir.path(), dir.path());
    const TabState b = savedTab(to, to);
    store({a, b}, a.id);
    // With confirmation on, a drop would have to wait for an answer that nobody gives here.
    settings.setConfirmOperations(false);
    TabsModel& model = open();
    AppModel& target = *model.tab(b.id);
    // The target is not the selected tab, so it is started here and left to settle before files
    // are dropped on it.
    target.start();
    settle(target);
    // The third argument asks for a copy. Without it, files on the same volume are moved and the
    // original goes.
    model.dropFiles({moved}, b.id, false, false);
    EXPECT_EQ(model.selectedID(), b.id);
    settle(target);
    // The drop returns before the file has arrived, so the test turns the event loop until it is
    // there.
    EXPECT_TRUE(test::turnedUntil([&] { return QFileInfo::exists(to + QStringLiteral("/moved.txt")); }));
    EXPECT_FALSE(QFileInfo::exists(moved));
    model.dropFiles({copied}, b.id, true, false);
    EXPECT_TRUE(test::turnedUntil([&] { return QFileInfo::exists(to + QStringLiteral("/copied.txt")); }));
    settle(target);
    EXPECT_TRUE(QFileInfo::exists(copied));
    // No files, or a tab that does not exist: the calls just have to return.
    model.dropFiles({}, b.id, true, false);
    model.dropFiles({copied}, QUuid::createUuid(), true, false);
}

TEST_F(TabsModelTest, TabCommandsFollowTheNumberOfTabs)
{
    TabsModel& model = open();
    // Asks for the commands anew on each call, because whether one is enabled changes with the
    // number of tabs. An id that is not found fails the test instead of passing for a disabled
    // command.
    const auto enabled = [&model](const QString& id) {
        for (const AppCommand& command : model.commands())
            if (command.id == id)
                return command.isEnabled;
        ADD_FAILURE() << id.toStdString();
        return false;
    };
    EXPECT_FALSE(enabled(QStringLiteral("tab.next")));
    EXPECT_FALSE(enabled(QStringLiteral("tab.previous")));
    EXPECT_TRUE(enabled(QStringLiteral("tab.new")));
    for (const AppCommand& command : model.commands())
        if (command.id == u"tab.new")
            command.run();
    EXPECT_EQ(model.tabs().size(), 2);
    // With two tabs there is a neighbour to go to.
    EXPECT_TRUE(enabled(QStringLiteral("tab.next")));
}

} // namespace
} // namespace quon
