#pragma once

#include "core/askpass/SSHAskpass.h"
#include "core/remote/SFTPFileSystem.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/AskpassQueue.h"
#include "model/tab/TabState.h"
#include "support/BuiltProgram.h"
#include "support/CoreApplication.h"
#include "support/ScopedEnv.h"
#include "support/Shell.h"
#include "support/SshdClientTest.h"
#include "support/TempDir.h"

#include <QFile>
#include <memory>
#include <unistd.h>

namespace quon::test {

// A test run as the sshd fixture's user (see SshdClientTest) over the program's
// settings and state in a scratch folder, with remote places installed.
class RemoteTabFixture : public SshdClientTest {
protected:
    void SetUp() override
    {
        SshdClientTest::SetUp();
        if (ranAsUser() || HasFailure() || IsSkipped())
            return;
        state = std::make_unique<ScopedEnv>("QUON_STATE_DIR", scratch.mkdir(QStringLiteral("state")).toUtf8());
        defaults = std::make_unique<UserDefaults>(scratch.file(QStringLiteral("Quondeck.json")));
        settings = std::make_unique<AppSettings>(*defaults);
        SFTPFileSystem::install();
    }

    // A tab whose panels both show the user's home.
    TabState atHome() const
    {
        TabState initial;
        initial.leftHome = home();
        initial.rightHome = home();
        return initial;
    }
    // Closes `tab`, waits for its operations to settle, and deletes it.
    static void closeTab(AppModel*& tab)
    {
        if (!tab)
            return;
        tab->closeTab();
        turnedUntil([tab] { return tab->runningOperations() == 0; });
        delete tab;
        tab = nullptr;
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static int rowOf(const PanelModel& side, const QString& name)
    {
        for (int row = 0; row < side.entries().size(); ++row)
            if (side.entries().at(row).name == name)
                return row;
        return -1;
    }
    // The program's askpass server, asking on the tab `asker` gives.
    static void startAskpass(std::function<AppModel*()> asker)
    {
        AskpassQueue::start(test::builtProgram(QStringLiteral("quon-askpass")), [asker = std::move(asker)] {
            AppModel* tab = asker();
            return tab ? &tab->askpassQueue() : nullptr;
        });
        ASSERT_TRUE(SSHAskpass::shared());
    }
    // This program's children named `name`.
    static QList<pid_t> children(const QString& name)
    {
        QList<pid_t> pids;
        for (const QString& line : shell(QStringLiteral("pgrep -P %1 -x %2").arg(::getpid()).arg(name))
                                       .output.split(u'\n', Qt::SkipEmptyParts))
            pids.append(pid_t(line.toInt()));
        return pids;
    }

    TempDir scratch;
    std::unique_ptr<ScopedEnv> state;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AppSettings> settings;
};

} // namespace quon::test
