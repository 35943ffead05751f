// The real program, started the way a user starts it, under a virtual X server.
#include "ProgramRun.h"
#include "support/SettingsFixtures.h"
#include "support/TmpfsMount.h"

namespace quon {
namespace {

using test::ProgramRun;

// Stores two tabs, starts the program on a path that doesn't exist, and has a second launch send
// it a file. The result is read from the settings file twice: while the program runs, to see the
// file's folder arrive, and after it has ended, to see what the exit saved.
TEST_F(ProgramRun, StartsIntoItsSavedTabsTakesPathsFromALaterLaunchAndSavesOnExit)
{
    const QString left = root.mkdir(QStringLiteral("left"));
    const QString right = root.mkdir(QStringLiteral("right"));
    const QString sent = root.mkdir(QStringLiteral("sent"));
    root.write(QStringLiteral("sent/notes.txt"), "n");
    // The two tabs have the same folders with the sides swapped, so a mix-up of tabs or of sides
    // would show.
    TabState first;
    first.leftHome = left;
    first.rightHome = right;
    TabState second;
    second.leftHome = right;
    second.rightHome = left;
    saveTabs({first, second});
    // The selected tab is stored as its id without braces and in capitals, and the check at the
    // end expects the same form.
    UserDefaults(settingsFile()).set(QStringLiteral("selectedTab"), first.id.toString(QUuid::WithoutBraces).toUpper());
    ASSERT_TRUE(start({root.file(QStringLiteral("does-not-exist"))}));

    // A path that does not exist changes nothing; a file shows its folder on the left.
    EXPECT_EQ(launchAgain({root.file(QStringLiteral("sent/notes.txt"))}), 0);
    // The later launch can return before the running program has opened the folder and saved its
    // tabs, so the file is read again until it shows the change.
    EXPECT_TRUE(test::eventually(
        [&] {
            const auto tabs = savedTabs();
            return tabs && tabs->size() == 2 && tabs->first().left && tabs->first().left->path == sent;
        },
        std::chrono::seconds(30)));
    ASSERT_TRUE(terminate());
    const auto tabs = savedTabs();
    ASSERT_TRUE(tabs && tabs->size() == 2);
    EXPECT_EQ(tabs->at(0).id, first.id);
    EXPECT_EQ(tabs->at(0).right->path, right);
    EXPECT_EQ(tabs->at(1).id, second.id);
    EXPECT_EQ(UserDefaults(settingsFile()).text(QStringLiteral("selectedTab")),
        first.id.toString(QUuid::WithoutBraces).toUpper());
    // A clean exit takes the socket away.
    EXPECT_FALSE(QFileInfo::exists(socket()));
}

// The stored value is a string where an array belongs. The one tab that results takes its left
// home from the separate "leftPath" value.
TEST_F(ProgramRun, ACorruptTabsValueFallsBackToOneTab)
{
    const QString left = root.mkdir(QStringLiteral("older"));
    {
        // The block ends this object before the program starts on the same file.
        UserDefaults defaults(settingsFile());
        defaults.set(QStringLiteral("tabs"), QStringLiteral("{ not json"));
        defaults.set(QStringLiteral("leftPath"), left);
    }
    ASSERT_TRUE(start());
    ASSERT_TRUE(terminate());
    const auto tabs = savedTabs();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->size(), 1);
    EXPECT_EQ(tabs->first().leftHome, left);
}

// Two items have names of the same pattern, but only one is in the journal. The start must remove
// that one and leave the other.
TEST_F(ProgramRun, AStartRemovesTheStagingItemsACrashLeftBehind)
{
    const QString left = root.write(QStringLiteral("dest/.quondeck-0C4D3E43-9F0B-4D55-8A34-1E5A9E2D7B10"), "half");
    // Not journalled: someone else's, or a name made by hand.
    const QString unknown = root.write(QStringLiteral("dest/.quondeck-5B8C0B0E-2A43-4C4B-9C61-6F3B0F4A8D22"), "x");
    // A journal line is a "+", the path percent-encoded with its slashes kept, and a line break; a
    // space in the path would be written as %20.
    root.write(QStringLiteral("state/staging.journal"), "+" + QFile::encodeName(left).toPercentEncoding("/") + "\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(test::eventually([&] { return !QFileInfo::exists(left); }, std::chrono::seconds(30)));
    ASSERT_TRUE(terminate());
    // Checked after the exit, so the whole run had its chance to remove the item.
    EXPECT_TRUE(QFileInfo::exists(unknown));
    QFile journal(root.file(QStringLiteral("state/staging.journal")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    // The journal file stays, but its entry is gone.
    EXPECT_EQ(journal.readAll(), QByteArray());
}

TEST_F(ProgramRun, ASettingsFileWithNoRoomForACopyAsideIsLeftAsItIs)
{
    const test::TmpfsMount disk("tmpfs", "size=1m");
    ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
    // Set before start(), so the program looks for its settings on the small disk. settingsFile()
    // still names the old place, which is why the path is built by hand.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), disk.path());
    const QByteArray bad = test::truncatedSettings();
    const QString path = disk.file(QStringLiteral("Quondeck/Quondeck.json"));
    QDir().mkpath(disk.file(QStringLiteral("Quondeck")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bad) == bad.size());
    // Closing writes out what is buffered, so the program finds the complete bytes.
    file.close();
    ASSERT_TRUE(start());
    ASSERT_TRUE(terminate());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes must be the same even after a full start and a normal exit, which would otherwise
    // be a time to save.
    EXPECT_TRUE(file.readAll() == bad);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bad")));
}

} // namespace
} // namespace quon
