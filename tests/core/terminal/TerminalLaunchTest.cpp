/*
 * Checks the values a terminal is started with, namely program, arguments, argument zero, folder,
 * environment and title, without starting anything. Each test builds a launch through a static
 * function of TerminalLaunch and compares it by field or as a whole. Expected ssh commands come
 * from RemoteShell itself, so the tests pin how a launch uses them, not their wording. Results
 * that depend on the machine are computed from the user database or fixed through HOME.
 */
#include "core/terminal/TerminalLaunch.h"
#include "core/remote/RemoteShell.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/Utf8.h"

#include <QFile>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using quon::TerminalLaunch;
using quon::test::q;

namespace {

// Works out the expected fallback separately, as it differs by machine: the recorded shell if it
// can be executed, else /bin/sh.
QString databaseShell()
{
    const passwd* entry = ::getpwuid(::getuid());
    const QString recorded = entry && entry->pw_shell ? QString::fromUtf8(entry->pw_shell) : QString();
    // A recorded shell that is not empty implies an entry, so the pointer can be used again here.
    return !recorded.isEmpty() && ::access(entry->pw_shell, X_OK) == 0 ? recorded : q("/bin/sh");
}

} // namespace

TEST(TerminalLaunchTest, TheUserShellIsAUsableShellVariableElseTheUserDatabases)
{
    quon::test::TempDir dir;
    const QString plain = dir.write(q("not-executable"), "#!/bin/sh\n");
    const QString script = dir.write(q("shell"), "#!/bin/sh\n");
    // Only this file gets the execute bit; its twin above differs in nothing else that matters.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
    struct Case {
        const char* name;
        std::optional<QString> shell;
        QString expected;
    };
    // The folder case needs more than a permission check: folders carry the execute bit too, for
    // searching them.
    const Case cases[] = {
        {"an executable file", script, script},
        {"unset", std::nullopt, databaseShell()},
        {"empty", q(""), databaseShell()},
        {"missing", dir.file(q("none")), databaseShell()},
        {"not executable", plain, databaseShell()},
        {"a folder", dir.path(), databaseShell()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QHash<QString, QString> environment {{q("HOME"), q("/root")}};
        // No value leaves SHELL out of the map, while an empty string puts it in as empty; both
        // must fall back.
        if (c.shell)
            environment.insert(q("SHELL"), *c.shell);
        EXPECT_EQ(TerminalLaunch::userShell(environment), c.expected);
    }
}

TEST(TerminalLaunchTest, ALocalShellIsALoginShellInItsFolder)
{
    const TerminalLaunch launch = TerminalLaunch::shell(q("/tmp"), q("/bin/bash"));
    EXPECT_EQ(launch.executable, q("/bin/bash"));
    EXPECT_TRUE(launch.arguments.isEmpty());
    // The leading dash in argument zero is what makes it a login shell, so no -l is needed among
    // the arguments.
    EXPECT_EQ(launch.execName, q("-bash"));
    EXPECT_EQ(launch.directory, q("/tmp"));
    EXPECT_TRUE(launch.environment.isEmpty());
    EXPECT_EQ(launch.title, q("/tmp"));
    EXPECT_EQ(TerminalLaunch::shell(q("/tmp"), q("/bin/bash"), q("mine")).title, q("mine"));
    // A trailing slash must not leave the name empty: /usr/bin/zsh/ still gives -zsh, not a lone
    // dash.
    EXPECT_EQ(TerminalLaunch::shell(q("/tmp"), q("/usr/bin/zsh/")).execName, q("-zsh"));
}

TEST(TerminalLaunchTest, OnlyLaunchesMadeAsLocalShellsCountAsThem)
{
    struct Case {
        const char* name;
        TerminalLaunch launch;
        bool local;
    };
    // The fields are executable, arguments, argument zero, folder, environment and title. Each
    // variant below changes one of them, so a failure points at that field.
    const TerminalLaunch zsh {q("/usr/local/bin/zsh"), {}, q("-zsh"), q("/"), {}, q("/")};
    TerminalLaunch otherName = zsh;
    // The dash alone is not enough; the name after it must match the executable, here zsh.
    otherName.execName = q("-bash");
    TerminalLaunch withArguments = zsh;
    withArguments.arguments = {q("-c"), q("true")};
    TerminalLaunch noName = zsh;
    noName.execName.reset();
    const Case cases[] = {
        {"made by shell()", TerminalLaunch::shell(q("/"), q("/bin/bash")), true},
        {"zsh as -zsh", zsh, true},
        {"zsh as -bash", otherName, false},
        {"with arguments", withArguments, false},
        {"without argument zero", noName, false},
        {"an editor", TerminalLaunch::editor(q("vim"), {q("/etc/hosts")}, q("/etc"), q("/bin/bash")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.launch.isLocalShell(), c.local);
    }
}

TEST(TerminalLaunchTest, AnEditorGetsThePathsAsUntouchedArguments)
{
    const TerminalLaunch launch
        = TerminalLaunch::editor(q("nvim -p"), {q("/tmp/it's here.txt"), q("/etc/hosts")}, q("/tmp"), q("/bin/bash"));
    EXPECT_EQ(launch.executable, q("/bin/bash"));
    // After -c the shell takes the next word as $0, so quondeck fills that place and the paths
    // start at $1. The quoted "$@" passes each on whole, spaces and apostrophe included, while
    // nvim -p stays unquoted so that it splits into command and option.
    EXPECT_EQ(launch.arguments,
        QStringList(
            {q("-l"), q("-c"), q("exec nvim -p \"$@\""), q("quondeck"), q("/tmp/it's here.txt"), q("/etc/hosts")}));
    EXPECT_FALSE(launch.execName);
    EXPECT_EQ(launch.title, q("nvim it's here.txt hosts"));
    // The title keeps the file name of the first word and drops the options: /opt/bin/nvim -p
    // becomes nvim.
    EXPECT_EQ(TerminalLaunch::editorTitle(q("/opt/bin/nvim -p"), {q("/etc/hosts"), q("/tmp/a b.txt")}),
        q("nvim hosts a b.txt"));
    EXPECT_EQ(TerminalLaunch::editorTitle(q("code -w"), {q("/x/y")}), q("code y"));
}

TEST(TerminalLaunchTest, LaunchesCompareTheirEnvironmentsAsMaps)
{
    TerminalLaunch a = TerminalLaunch::shell(q("/"), q("/bin/sh"));
    TerminalLaunch b = a;
    // The same pairs go in in opposite order, which must not matter.
    a.environment.insert(q("A"), q("1"));
    a.environment.insert(q("B"), q("2"));
    b.environment.insert(q("B"), q("2"));
    b.environment.insert(q("A"), q("1"));
    EXPECT_EQ(a, b);
    // Replaces the value 1, so the keys still agree and only a value differs.
    b.environment.insert(q("A"), q("3"));
    EXPECT_NE(a, b);
}

TEST(TerminalLaunchTest, RootAndRemoteShellsAndEditors)
{
    // Launches through ssh start in the local home folder, since the remote one need not exist
    // here.
    quon::test::ScopedEnv home("HOME", "/home/ann");
    const TerminalLaunch root = TerminalLaunch::remoteShell(quon::RemoteHost::root(), q("/etc"));
    // Root works on this machine, so sudo starts in the folder itself and no ssh is involved.
    EXPECT_EQ(root, (TerminalLaunch {q("/usr/bin/sudo"), {q("-s")}, std::nullopt, q("/etc"), {}, q("root: /etc")}));
    EXPECT_FALSE(root.isLocalShell());

    const quon::RemoteHost host(q("ann"), q("example.org"), 2222);
    const TerminalLaunch remote = TerminalLaunch::remoteShell(host, q("/srv/it's"));
    const QStringList ssh = quon::RemoteShell::sshCommand(host, q("/srv/it's"));
    EXPECT_EQ(remote,
        (TerminalLaunch {
            ssh.first(), ssh.mid(1), std::nullopt, q("/home/ann"), {}, q("ann@example.org:2222:/srv/it's")}));
    EXPECT_FALSE(remote.isLocalShell());

    const TerminalLaunch sudoEdit = TerminalLaunch::remoteEditor(
        q("vim"), {q("/etc/hosts")}, quon::RemoteHost::root(), q("/etc"), q("/bin/bash"));
    // With -e sudo takes the editor from SUDO_EDITOR, so vim goes into the environment and not the
    // command. The -- keeps a path that begins with a dash from being read as an option.
    EXPECT_EQ(sudoEdit.arguments,
        QStringList({q("-l"), q("-c"), q("exec /usr/bin/sudo -e -- \"$@\""), q("quondeck"), q("/etc/hosts")}));
    EXPECT_EQ(sudoEdit.environment, (QHash<QString, QString> {{q("SUDO_EDITOR"), q("vim")}}));
    EXPECT_EQ(sudoEdit.title, q("vim hosts"));

    const TerminalLaunch remoteEdit = TerminalLaunch::remoteEditor(
        q("vim -p"), {q("/srv/it's here.txt"), q("/srv/b")}, host, q("/srv"), q("/bin/bash"));
    // The remote shell parses the command again, so the paths are quoted in the text: the
    // apostrophe in it's closes the quote, is escaped, and opens it again.
    EXPECT_EQ(remoteEdit.arguments.last(),
        quon::RemoteShell::sshCommand(host, q("/srv"), q("exec vim -p '/srv/it'\\''s here.txt' '/srv/b'")).last());
    EXPECT_EQ(remoteEdit.directory, q("/home/ann"));
    const TerminalLaunch noFiles = TerminalLaunch::remoteEditor(q("vim"), {}, host, q("/srv"), q("/bin/bash"));
    // Without files the space after the editor stays, and the comparison is exact.
    EXPECT_EQ(noFiles.arguments.last(), quon::RemoteShell::sshCommand(host, q("/srv"), q("exec vim ")).last());
}
