#pragma once

#include "model/panel/PanelModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/TabFixture.h"
#include "model/tab/TabGit.h"
#include "support/CoreApplication.h"
#include "support/GitSandbox.h"

#include <QFile>
#include <QProcess>

namespace quon::test {

// A tab over a real repository "repo" on branch "main" whose "origin" is a
// bare repository beside it, both made by the real git.
class GitFixture : public TabFixture {
protected:
    GitFixture()
    {
        sandbox.git(dir.path(),
            {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"), QStringLiteral("-b"),
                QStringLiteral("main"), origin});
        sandbox.makeRepository(root,
            {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"), QStringLiteral("sub/s.txt")});
        git({QStringLiteral("remote"), QStringLiteral("add"), QStringLiteral("origin"), origin});
    }

    QString git(const QStringList& arguments, const QString& in = {}) const
    {
        return sandbox.git(in.isEmpty() ? root : in, arguments);
    }

    // A hook of the repository: a shell script. Put in place by `install`, since a
    // process forked by another thread while this one still held the file open for
    // writing would make git's exec of it fail with "Text file busy".
    void hook(const QString& name, const QByteArray& script) const
    {
        const QString draft = dir.write(QStringLiteral("hook-draft"), "#!/bin/sh\n" + script);
        ASSERT_EQ(QProcess::execute(QStringLiteral("install"),
                      {QStringLiteral("-m"), QStringLiteral("700"), draft,
                          dir.file(QStringLiteral("repo/.git/hooks/") + name)}),
            0);
    }

    // A started tab whose left panel stands in the repository, trusted when asked.
    AppModel& repositoryTab(bool trusted, const QString& right = {})
    {
        AppModel& tab = tabOn(root, right.isEmpty() ? dir.path() : right);
        if (trusted)
            tab.git().setRepositoryTrusted(true, tab.left());
        EXPECT_TRUE(turnedUntil([&] { return tab.left().gitStatus().has_value() || !trusted; }));
        return tab;
    }

    // Waits for the panel's run to end and the panels to be listed again.
    void ended(PanelModel& panel)
    {
        ASSERT_TRUE(turnedUntil([&] { return panel.gitRun() && !panel.gitRunning(); }, std::chrono::seconds(30)));
        settle();
    }

    const QString root = dir.file(QStringLiteral("repo"));
    const QString origin = dir.file(QStringLiteral("origin.git"));
    GitSandbox sandbox {dir.path()};
};

} // namespace quon::test
