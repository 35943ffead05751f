// The command lists of a tab over real places: which commands are enabled,
// what the changing titles say, and what running one by its identifier does.
#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/RemoteHost.h"
#include "model/commands/AppCommand.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/TabFixture.h"
#include "support/ArchiveFixtures.h"
#include "support/HostsOnLocalDisk.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Returns a pointer into the given list, or null when no command has the id. The pointer lasts as
// long as the list: on a temporary it may be used within the same statement, and callers that keep
// it hold the list in a variable.
const AppCommand* find(const QList<AppCommand>& commands, const QString& id)
{
    for (const AppCommand& command : commands)
        if (command.id == id)
            return &command;
    return nullptr;
}

class CommandListsTest : public TabFixture {
protected:
    static void SetUpTestSuite()
    {
        // The base fixture's setup is hidden by this one, so it has to be called by name, and it
        // runs first.
        TabFixture::SetUpTestSuite();
        // Paths on a host are answered from the local disk, so the tests can open the same tree as
        // a remote place without a network.
        serveHostsFromLocalDisk();
        ArchiveFileSystem::install();
    }
    static void TearDownTestSuite() { stopServingHosts(); }

    CommandListsTest()
    {
        writeSampleTree(dir.file(u"tree"_s));
        // The tree must be written first. The names are packed relative to the tree, so docs and
        // readme.txt sit at the top of the archive, and -a makes bsdtar choose the format from the
        // .zip ending.
        bsdtar({u"-a"_s, u"-cf"_s, dir.file(u"sample.zip"_s), u"docs"_s, u"readme.txt"_s}, dir.file(u"tree"_s));
        // The beep is a replaceable function shared by all commands. Counting the calls shows when
        // a disabled command was run, and keeps the tests silent.
        AppCommand::beep = [this] { ++beeps; };
    }
    ~CommandListsTest() override
    {
        // The counting function holds a pointer to this fixture, so it must be replaced before the
        // fixture is gone.
        AppCommand::beep = [] { QApplication::beep(); };
    }

    // The enabled state of each id in the tab's list, in the list's order.
    static QMap<QString, bool> enabledStates(AppModel& tab, const QStringList& ids)
    {
        // Kept in a variable because find() returns pointers into it.
        const QList<AppCommand> commands = tab.commands();
        // An id the tab does not list gets no entry, so a comparison with the expected map fails
        // instead of taking the command for a disabled one.
        QMap<QString, bool> states;
        for (const QString& id : ids)
            if (const AppCommand* command = find(commands, id))
                states.insert(id, command->isEnabled);
        return states;
    }

    int beeps = 0;
};

TEST_F(CommandListsTest, AFilesTabListsItsThirtySixCommandsInTheirOrder)
{
    AppModel& tab = tabOn(dir.file(u"tree"_s), dir.path());
    QStringList ids;
    for (const AppCommand& command : tab.commands()) {
        ids << command.id;
        EXPECT_FALSE(command.title.isEmpty()) << command.id.toStdString();
        EXPECT_FALSE(command.detail.isEmpty()) << command.id.toStdString();
        // A brace left in a detail would be a key placeholder that was not filled in.
        EXPECT_FALSE(command.detail.contains(u'{')) << command.detail.toStdString();
    }
    // Comparing the whole list catches a missing, extra, repeated or misplaced command at once.
    EXPECT_EQ(ids,
        QStringList({u"ui.menu"_s, u"ui.preview"_s, u"ui.preview.docked"_s, u"ui.preview.raw"_s, u"editor.open"_s,
            u"terminal.open"_s, u"ui.copy"_s, u"ui.move"_s, u"ui.mkdir"_s, u"ui.delete"_s, u"ui.deletePermanently"_s,
            u"ui.size"_s, u"preview.save"_s, u"files.find"_s, u"preview.find"_s, u"preview.findNext"_s,
            u"preview.findPrevious"_s, u"ui.reread"_s, u"ui.syncOther"_s, u"ui.copyPaths"_s, u"diff.file"_s,
            u"diff.dirsRec"_s, u"diff.dirs"_s, u"net.connect"_s, u"ui.root"_s, u"net.disconnect"_s, u"git.pull"_s,
            u"git.commit"_s, u"git.push"_s, u"ui.shortSizes"_s, u"ui.zoomIn"_s, u"ui.zoomOut"_s, u"ui.viewList"_s,
            u"ui.viewThumbnails"_s, u"settings.open"_s, u"ui.quit"_s}));
    // Keys in details are written as the menus write them.
    EXPECT_EQ(find(tab.commands(), u"ui.deletePermanently"_s)->detail,
        u"Delete the selection without the Trash, after a red warning (also Ctrl+Shift+Backspace, Shift+F8); it "
        "can't be undone"_s);
    EXPECT_TRUE(find(tab.commands(), u"ui.zoomIn"_s)->detail.endsWith(u"; Ctrl + scroll does the same"_s));
}

// Which commands a place allows, the active panel's place first.
TEST_F(CommandListsTest, EnabledStatesFollowTheActivePanelsPlace)
{
    // Position matters here: each row of cases below gives its states in this order, nine to a
    // row.
    const QStringList ids {u"ui.copy"_s, u"ui.move"_s, u"ui.mkdir"_s, u"ui.delete"_s, u"ui.deletePermanently"_s,
        u"ui.size"_s, u"ui.copyPaths"_s, u"terminal.open"_s, u"net.disconnect"_s};
    const QString zip = dir.file(u"sample.zip"_s);
    const QString tree = dir.file(u"tree"_s);
    const RemoteHost host {u"ann"_s, u"example.org"_s, std::nullopt};
    // The left panel is the active one and the right one is where a copy or move would go. That is
    // why copying out of a zip is allowed, while copying and moving are both off when the other
    // panel is inside one.
    struct Case {
        const char* name;
        VirtualPath active;
        VirtualPath other;
        QList<bool> enabled; // in the order of `ids`
    };
    const QList<Case> cases {
        {"inside a zip, the other panel local", VirtualPath(zip, QString()), VirtualPath(tree),
            {true, false, false, true, true, false, false, false, false}},
        {"local, the other inside a zip", VirtualPath(tree), VirtualPath(zip, u"docs"_s),
            {false, false, true, true, true, true, true, true, false}},
        {"local on both sides", VirtualPath(tree), VirtualPath(dir.path()),
            {true, true, true, true, true, true, true, true, false}},
        {"on a host", VirtualPath(host, tree), VirtualPath(tree),
            {true, true, true, true, true, false, false, true, true}},
        {"the local disk as root", VirtualPath(RemoteHost::root(), tree), VirtualPath(tree),
            {true, true, true, true, true, true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both panels start on a plain folder and are then sent to the places of the case, so each
        // row begins from the same state.
        AppModel& tab = tabOn(dir.path(), dir.path());
        tab.left().navigate(c.active);
        tab.right().navigate(c.other);
        settle();
        // If the navigation failed, the states checked below would belong to the starting folder,
        // so the row stops here and prints the panel's error.
        ASSERT_EQ(tab.left().location(), c.active) << tab.left().errorMessage().value_or(QString()).toStdString();
        QMap<QString, bool> expected;
        for (qsizetype i = 0; i < ids.size(); ++i)
            expected.insert(ids[i], c.enabled[i]);
        EXPECT_EQ(enabledStates(tab, ids), expected);
        const QList<AppCommand> commands = tab.commands();
        const AppCommand* root = find(commands, u"ui.root"_s);
        // A local path has no remote part, so that is tested first. The host in the table is
        // remote without being root; only the last case is both.
        const bool asRoot = c.active.remote && c.active.remote->sudo;
        EXPECT_EQ(root->title, asRoot ? u"Leave root mode"_s : u"Root mode"_s);
        // Both sides are booleans, so this also checks that the other text is used when the place
        // is not root.
        EXPECT_EQ(root->detail.startsWith(u"Back to your own user"_s), asRoot);
    }
}

// The preview's commands stay in place, disabled, while no preview edits or
// finds; Preferences… is always there.
TEST_F(CommandListsTest, CommandsWithoutTheirOperationStayDisabled)
{
    dir.write(u"folder/file.txt"_s, "x");
    AppModel& tab = tabOn(dir.file(u"folder"_s), dir.path());
    // A file is picked, so the commands below are not disabled merely for want of a selection.
    pick(tab.left(), u"file.txt"_s);
    const QList<AppCommand> commands = tab.commands();
    // The git commands wait for a trusted repository.
    for (const char* id : {"preview.save", "preview.find", "preview.findNext", "preview.findPrevious", "git.pull",
             "git.commit", "git.push"}) {
        const AppCommand* command = find(commands, QString::fromLatin1(id));
        // Being listed and being enabled are separate: a missing command would give a null pointer
        // here, and it must not pass for a disabled one.
        ASSERT_TRUE(command) << id;
        EXPECT_FALSE(command->isEnabled) << id;
    }
    ASSERT_TRUE(find(commands, u"settings.open"_s));
    EXPECT_TRUE(find(commands, u"settings.open"_s)->isEnabled);
}

TEST_F(CommandListsTest, TheViewAndSizeCommandsFollowTheirSettings)
{
    AppModel& tab = tabOn(dir.file(u"tree"_s), dir.path());
    const QStringList views {u"ui.viewList"_s, u"ui.viewThumbnails"_s};
    // The view already in use is the disabled one, so a panel that starts as a list offers only
    // thumbnails.
    EXPECT_EQ(enabledStates(tab, views), (QMap<QString, bool> {{views[0], false}, {views[1], true}}));
    EXPECT_TRUE(tab.runCommand(u"ui.viewThumbnails"_s));
    EXPECT_TRUE(tab.left().showsThumbnails());
    // The commands are asked for again after each change, since a list already fetched keeps its
    // old states and titles.
    EXPECT_EQ(enabledStates(tab, views), (QMap<QString, bool> {{views[0], true}, {views[1], false}}));

    // The title names what running the command would do, not the present state: with short sizes
    // off it offers short ones, and after the run it offers exact ones.
    settings.setShortSizes(false);
    EXPECT_EQ(find(tab.commands(), u"ui.shortSizes"_s)->title, u"Show short sizes"_s);
    EXPECT_TRUE(tab.runCommand(u"ui.shortSizes"_s));
    EXPECT_TRUE(settings.shortSizes());
    EXPECT_EQ(find(tab.commands(), u"ui.shortSizes"_s)->title, u"Show exact sizes"_s);
}

TEST_F(CommandListsTest, RunningByIdentifier)
{
    AppModel& tab = tabOn(dir.file(u"tree"_s), dir.path());
    int tabLevel = 0;
    // Commands handed in through this function can be run by identifier like the tab's own. The
    // entry gives an id, a title, no detail, the enabled state and the action.
    tab.tabCommands = [&tabLevel] {
        return QList<AppCommand> {{u"tab.new"_s, u"New tab"_s, {}, true, [&] { ++tabLevel; }}};
    };

    // "files.find" is the Find files entry, which comes before the preview's
    // find that answers to it as well; the preview's own is disabled and beeps.
    EXPECT_TRUE(tab.runCommand(u"files.find"_s));
    EXPECT_TRUE(tab.fileSearch().request());
    EXPECT_EQ(beeps, 0);
    // The result says whether the identifier was found, not whether anything ran. A disabled
    // command therefore returns true, and the beep is the sign that it did nothing.
    EXPECT_TRUE(tab.runCommand(u"preview.find"_s));
    EXPECT_EQ(beeps, 1);

    EXPECT_TRUE(tab.runCommand(u"ui.menu"_s));
    EXPECT_TRUE(tab.paletteVisible());
    EXPECT_TRUE(tab.runCommand(u"tab.new"_s));
    EXPECT_EQ(tabLevel, 1);

    // Unknown and empty identifiers return false without a beep, so the count stays at one.
    EXPECT_FALSE(tab.runCommand(u"no.such.command"_s));
    EXPECT_FALSE(tab.runCommand(QString()));
    EXPECT_FALSE(tab.runCommand(u"tab.sql"_s)); // a tab command this window does not offer
    EXPECT_EQ(beeps, 1);
}

TEST_F(CommandListsTest, ADisabledMoveBeepsOnceAndMovesNothing)
{
    AppModel& tab = tabOn(dir.file(u"tree"_s), dir.path());
    // The right panel is where the move would go, and inside a zip it cannot take files, so the
    // command is disabled even with a file picked.
    tab.right().navigate(VirtualPath(dir.file(u"sample.zip"_s), QString()));
    settle();
    pick(tab.left(), u"readme.txt"_s);
    EXPECT_TRUE(tab.runCommand(u"ui.move"_s));
    // Waiting gives a move that had wrongly started the time to finish, so the check on the file
    // means something.
    settle();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(QFile::exists(dir.file(u"tree/readme.txt"_s)));
    // The command stops before any transfer is asked for, so there is neither an error nor an open
    // request.
    EXPECT_FALSE(tab.failure());
    EXPECT_FALSE(tab.transferRequest());
}

TEST_F(CommandListsTest, ATerminalTabListsItsOwnCommandsAndStepsTheTerminalFont)
{
    AppModel& tab = tabOn(dir.path(), dir.path());
    // The same tab object changes its kind, and its command list changes with it.
    tab.setMode(AppMode::terminal);
    QStringList ids;
    for (const AppCommand& command : tab.commands())
        ids << command.id;
    EXPECT_EQ(ids,
        QStringList(
            {u"terminal.splitRight"_s, u"terminal.splitDown"_s, u"terminal.otherPane"_s, u"terminal.closePane"_s,
                u"ui.zoomIn"_s, u"ui.zoomOut"_s, u"terminal.zoomReset"_s, u"settings.open"_s, u"ui.quit"_s}));
    EXPECT_TRUE(find(tab.commands(), u"ui.zoomIn"_s)->detail.endsWith(u"; Ctrl+Shift + scroll does the same"_s));
    // A terminal tab has no palette entry.
    EXPECT_FALSE(tab.runCommand(u"ui.menu"_s));

    // 48 is the largest size: the step up is still accepted, but it leaves the value alone and
    // does not beep.
    settings.setTerminalFontSize(48);
    EXPECT_TRUE(tab.runCommand(u"ui.zoomIn"_s));
    EXPECT_EQ(settings.terminalFontSize(), 48);

    // Zero marks a terminal font with no size of its own. There is nothing to reset then, and the
    // reset below writes zero back.
    settings.setTerminalFontSize(0);
    // The first step starts from the general font size raised to the floor: 10 becomes 12, and one
    // more gives 13, while the general size itself stays at 10.
    settings.setFontSize(10);
    EXPECT_FALSE(find(tab.commands(), u"terminal.zoomReset"_s)->isEnabled);
    EXPECT_TRUE(tab.runCommand(u"ui.zoomIn"_s));
    EXPECT_EQ(settings.terminalFontSize(), 13); // the floor of 12, plus one
    EXPECT_EQ(settings.fontSize(), 10);
    EXPECT_TRUE(find(tab.commands(), u"terminal.zoomReset"_s)->isEnabled);
    EXPECT_TRUE(tab.runCommand(u"terminal.zoomReset"_s));
    EXPECT_EQ(settings.terminalFontSize(), 0);

    // 8 is the smallest size, and stepping down from it changes nothing, again without a beep.
    settings.setTerminalFontSize(8);
    EXPECT_TRUE(tab.runCommand(u"ui.zoomOut"_s));
    EXPECT_EQ(settings.terminalFontSize(), 8);
    EXPECT_EQ(beeps, 0);
    // One pane: nothing to go to or close.
    EXPECT_TRUE(tab.runCommand(u"terminal.otherPane"_s));
    EXPECT_EQ(beeps, 1);
}

TEST(AppCommandTest, TheFirstCommandNamedDirectlyOrThroughAnOldIdentifierRuns)
{
    QStringList ran;
    // Builds an enabled command that notes its own id when run, so the order of the notes tells
    // which command answered each call.
    const auto command = [&ran](const char* id) {
        return AppCommand {QString::fromLatin1(id), {}, {}, true, [&ran, id] { ran << QString::fromLatin1(id); }};
    };
    // With both present, the exact match stands first in the list, so "files.find" does not reach
    // the preview's command.
    const QList<AppCommand> both {command("files.find"), command("preview.find")};
    EXPECT_TRUE(AppCommand::runNamed(both, u"files.find"_s));
    EXPECT_TRUE(AppCommand::runNamed(both, u"preview.find"_s));
    // Alone, the preview's find answers to "files.find" as well.
    EXPECT_TRUE(AppCommand::runNamed({command("preview.find")}, u"files.find"_s));
    // An empty identifier matches no command, even though these have empty titles.
    EXPECT_FALSE(AppCommand::runNamed(both, QString()));
    // Three calls ran something: the files command, the preview command by its own id, and the
    // preview command by the older one.
    EXPECT_EQ(ran, QStringList({u"files.find"_s, u"preview.find"_s, u"preview.find"_s}));
}

} // namespace
} // namespace quon::test
