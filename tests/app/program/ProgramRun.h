/*
 * Runs the built program as a separate process, with folders and an X server of its own, and lets
 * a test look at it from outside. The constructor prepares the folders and the environment; a test
 * may then store tabs or settings, call start(), send more paths with launchAgain() and end the
 * run with terminate(). The settings file is the way in and out: what is stored there before the
 * start is what the program finds, and savedTabs() reads back what it wrote. Changes to the
 * environment must come before start(), which hands a copy to the process.
 */
#pragma once

#include "model/settings/UserDefaults.h"
#include "model/tab/TabState.h"
#include "support/BuiltProgram.h"
#include "support/Eventually.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace quon::test {

// One run of the program in its own private folders.
class ProgramRun : public ::testing::Test {
protected:
    ProgramRun()
    {
        for (const QString& name : {QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("runtime"),
                 QStringLiteral("state"), QStringLiteral("tmp")})
            QDir().mkpath(root.file(name));
        // The runtime folder has to be open to its owner alone, as the XDG rules for
        // XDG_RUNTIME_DIR demand.
        QFile::setPermissions(
            root.file(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.file(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.file(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.file(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QUON_STATE_DIR"), root.file(QStringLiteral("state")));
        environment.insert(QStringLiteral("TMPDIR"), root.file(QStringLiteral("tmp")));
        // An inherited platform such as "offscreen" would keep the program off the virtual X
        // server, and an inherited XAUTHORITY would belong to another display.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("XAUTHORITY"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        // The program never asks the website for updates from a test.
        UserDefaults(settingsFile()).set(QStringLiteral("checkForUpdatesAtLaunch"), false);
    }

    // A test that fails early can leave the program running. This body runs before the members are
    // destroyed, so the process is ended while its display and folders still exist.
    ~ProgramRun() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    }

    // Follows the XDG_CONFIG_HOME set in the constructor. A test that points the variable
    // elsewhere must build its own path, because this one does not change with it.
    QString settingsFile() const { return root.file(QStringLiteral("config/Quondeck/Quondeck.json")); }
    QString socket() const { return root.file(QStringLiteral("runtime/quondeck.socket")); }

    // Starts the program on the test's own X server; true once it listens for later launches.
    bool start(const QStringList& arguments = {})
    {
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(programFile, arguments);
        if (!program.waitForStarted(10000))
            return false;
        return eventually([&] { return QFileInfo::exists(socket()); }, std::chrono::seconds(30));
    }

    // Ends the program as a session ending would; true when it ended cleanly.
    bool terminate()
    {
        // processId() is 0 when nothing runs, and kill() with 0 would signal the test's whole
        // process group, so that case returns first.
        const qint64 pid = program.processId();
        if (pid <= 0 || ::kill(pid_t(pid), SIGTERM) != 0)
            return false;
        // A process that simply dies of SIGTERM counts as a crash exit in Qt. True therefore means
        // that the program caught the signal and left by itself with code 0.
        return program.waitForFinished(30000) && program.exitStatus() == QProcess::NormalExit
            && program.exitCode() == 0;
    }

    // A later launch of the program with `arguments`; its exit code.
    int launchAgain(const QStringList& arguments)
    {
        QProcess later;
        QProcessEnvironment offscreen = environment;
        // The later launch shares the folders, and so the socket, but needs no display of its own.
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        later.setProcessEnvironment(offscreen);
        later.start(programFile, arguments);
        // -1 stands for a launch that did not finish within 30 seconds.
        return later.waitForFinished(30000) ? later.exitCode() : -1;
    }

    // Null when the value is missing or is not an array. Entries that can't be read as a tab are
    // left out, so three stored entries with one unreadable give a list of two.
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

    // The order counts: members are destroyed from the last to the first, so the process goes
    // before the display and the folders it uses.
    TempDir root;
    VirtualDisplay display;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString programFile = builtProgram(QStringLiteral("quondeck"));
    QProcess program;
};

} // namespace quon::test
