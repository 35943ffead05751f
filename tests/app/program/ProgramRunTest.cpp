// The real program, started the way a user starts it, under a virtual X server.
#include "app/settings/UserDefaults.h"
#include "app/tab/TabState.h"
#include "support/Eventually.h"
#include "support/SettingsFixtures.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "support/VirtualDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace quon {
namespace {

// One run of the program in its own private folders.
class ProgramRun : public ::testing::Test {
protected:
    ProgramRun()
    {
        for (const QString& name : {QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("runtime"),
                 QStringLiteral("state"), QStringLiteral("tmp")})
            QDir().mkpath(root.file(name));
        QFile::setPermissions(root.file(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.file(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.file(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.file(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QUON_STATE_DIR"), root.file(QStringLiteral("state")));
        environment.insert(QStringLiteral("TMPDIR"), root.file(QStringLiteral("tmp")));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("XAUTHORITY"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
    }

    ~ProgramRun() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    }

    QString settingsFile() const { return root.file(QStringLiteral("config/Quondeck/Quondeck.json")); }
    QString socket() const { return root.file(QStringLiteral("runtime/quondeck.socket")); }

    // Starts the program on the test's own X server; true once it listens for later launches.
    bool start(const QStringList& arguments = {})
    {
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(QUON_PROGRAM), arguments);
        if (!program.waitForStarted(10000))
            return false;
        return test::eventually([&] { return QFileInfo::exists(socket()); }, std::chrono::seconds(30));
    }

    // Ends the program as a session ending would; true when it ended cleanly.
    bool terminate()
    {
        const qint64 pid = program.processId();
        if (pid <= 0 || ::kill(pid_t(pid), SIGTERM) != 0)
            return false;
        return program.waitForFinished(30000) && program.exitStatus() == QProcess::NormalExit
            && program.exitCode() == 0;
    }

    // A later launch of the program with `arguments`; its exit code.
    int launchAgain(const QStringList& arguments)
    {
        QProcess later;
        QProcessEnvironment offscreen = environment;
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        later.setProcessEnvironment(offscreen);
        later.start(QStringLiteral(QUON_PROGRAM), arguments);
        return later.waitForFinished(30000) ? later.exitCode() : -1;
    }

    std::optional<QList<TabState>> savedTabs() const
    {
        const auto stored = UserDefaults(settingsFile()).json(QStringLiteral("tabs"));
        if (!stored || !stored->isArray())
            return std::nullopt;
        QList<TabState> states;
        for (const QJsonValue& value : stored->toArray())
            if (const auto state = TabState::fromJson(value))
                states.append(*state);
        return states;
    }

    void saveTabs(const QList<TabState>& states) const
    {
        QJsonArray array;
        for (const TabState& state : states)
            array.append(state.toJson());
        UserDefaults(settingsFile()).setJson(QStringLiteral("tabs"), array);
    }

    test::TempDir root;
    test::VirtualDisplay display;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess program;
};

TEST_F(ProgramRun, StartsIntoItsSavedTabsTakesPathsFromALaterLaunchAndSavesOnExit)
{
    const QString left = root.mkdir(QStringLiteral("left"));
    const QString right = root.mkdir(QStringLiteral("right"));
    const QString sent = root.mkdir(QStringLiteral("sent"));
    root.write(QStringLiteral("sent/notes.txt"), "n");
    TabState first;
    first.leftHome = left;
    first.rightHome = right;
    TabState second;
    second.leftHome = right;
    second.rightHome = left;
    saveTabs({first, second});
    UserDefaults(settingsFile()).set(QStringLiteral("selectedTab"), first.id.toString(QUuid::WithoutBraces).toUpper());
    ASSERT_TRUE(start({root.file(QStringLiteral("does-not-exist"))}));

    // A path that does not exist changes nothing; a file shows its folder on the left.
    EXPECT_EQ(launchAgain({root.file(QStringLiteral("sent/notes.txt"))}), 0);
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
    EXPECT_FALSE(QFileInfo::exists(socket()));
}

TEST_F(ProgramRun, ACorruptTabsValueFallsBackToOneTab)
{
    const QString left = root.mkdir(QStringLiteral("older"));
    {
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

TEST_F(ProgramRun, AStartRemovesTheStagingItemsACrashLeftBehind)
{
    const QString left = root.write(QStringLiteral("dest/.quondeck-0C4D3E43-9F0B-4D55-8A34-1E5A9E2D7B10"), "half");
    // Not journalled: someone else's, or a name made by hand.
    const QString unknown = root.write(QStringLiteral("dest/.quondeck-5B8C0B0E-2A43-4C4B-9C61-6F3B0F4A8D22"), "x");
    root.write(QStringLiteral("state/staging.journal"), "+" + QFile::encodeName(left).toPercentEncoding("/") + "\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(test::eventually([&] { return !QFileInfo::exists(left); }, std::chrono::seconds(30)));
    ASSERT_TRUE(terminate());
    EXPECT_TRUE(QFileInfo::exists(unknown));
    QFile journal(root.file(QStringLiteral("state/staging.journal")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal.readAll(), QByteArray());
}

TEST_F(ProgramRun, ASettingsFileWithNoRoomForACopyAsideIsLeftAsItIs)
{
    const test::TmpfsMount disk("tmpfs", "size=1m");
    ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), disk.path());
    const QByteArray bad = test::truncatedSettings();
    const QString path = disk.file(QStringLiteral("Quondeck/Quondeck.json"));
    QDir().mkpath(disk.file(QStringLiteral("Quondeck")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bad) == bad.size());
    file.close();
    ASSERT_TRUE(start());
    ASSERT_TRUE(terminate());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bad);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bad")));
}

} // namespace
} // namespace quon
