// Remote shell scripts: quoting through a real sh, the ssh login's argument
// list, and the scripts run as a terminal would run them.
#include "core/remote/RemoteShell.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/fs/Scratch.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/SshdClientTest.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;

namespace {

// Tells whether anything lies at the path itself: lstat does not follow a link, so a dangling one
// counts as existing.
bool exists(const QString& path)
{
    struct stat info;
    return lstat(FileName::encode(path).constData(), &info) == 0;
}

// Runs `file` in a pseudo-terminal, as a terminal application would, typing `input`.
ShellResult runInTerminal(const QString& file, const QString& input)
{
    // `script` supplies the terminal: -c runs the file, -e passes on its exit status, -q drops the
    // banner, and the record goes to /dev/null. The trailing newline stands for the Enter key.
    return shell(u"printf '%s\\n' " + shellQuote(input) + u" | script -qec " + shellQuote(file) + u" /dev/null");
}

// Typed into a shell: prints its folder between two "@", which the echoed input does not show.
const QString printFolder = QStringLiteral("echo \"@$(pwd)@\"; exit");

} // namespace

TEST(RemoteShell, QuotedTextReachesTheShellUnchanged)
{
    // Covers what a shell would act on: empty words, lone and doubled quotes, a leading dash,
    // blanks, expansions, a newline, backslashes, globs and command separators.
    const QStringList texts {QString(), QStringLiteral("'"), QStringLiteral("it's"), QStringLiteral("''a''"),
        QStringLiteral("-n"), QStringLiteral("a b\tc"), QStringLiteral("$HOME `id` $(id)"), QStringLiteral("x\ny"),
        QStringLiteral("back\\slash \"quoted\""), QStringLiteral("*; rm -rf ~ &")};
    for (const QString& text : texts) {
        const QString quoted = RemoteShell::quote(text);
        // printf with '%s' adds no newline and takes the text as it is, whereas echo might treat
        // "-n" or a backslash specially.
        const ShellResult printed = shell(u"printf '%s' " + quoted);
        EXPECT_EQ(printed.status, 0) << quoted.toStdString();
        EXPECT_EQ(printed.output, text) << quoted.toStdString();
    }
    EXPECT_EQ(RemoteShell::quote(QString()), QStringLiteral("''"));
    // A single quote cannot stand inside single quotes, so the word is closed, an escaped quote is
    // added and the word is opened again.
    EXPECT_EQ(RemoteShell::quote(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
}

TEST(RemoteShell, LoginArgumentsPutOptionsBeforeTheHost)
{
    // A failed cd prints its message and the login goes on, since the exec follows a semicolon and
    // does not depend on the cd.
    const QString login = QStringLiteral("cd -- '/srv/it'\\''s' 2>/dev/null || echo 'quondeck: /srv/it'\\''s is gone' "
                                         ">&2; exec \"${SHELL:-/bin/sh}\" -l");
    const QString folder = QStringLiteral("/srv/it's");
    struct Case {
        RemoteHost host;
        std::optional<QString> command;
        QStringList expected;
    };
    // Options appear just for the parts a host has, even when the port is the usual 22. The IPv6
    // address goes without brackets, and "--" keeps a host name from being read as an option. A
    // command is quoted once more, as it becomes one argument of -c: `vi 'a b'` turns into `'vi
    // '\''a b'\'''`.
    const QList<Case> cases {
        {RemoteHost(std::nullopt, QStringLiteral("box"), std::nullopt), std::nullopt,
            {QStringLiteral("/usr/bin/ssh"), QStringLiteral("-t"), QStringLiteral("--"), QStringLiteral("box"), login}},
        {RemoteHost(QStringLiteral("ann"), QStringLiteral("fe80::1"), 22), std::nullopt,
            {QStringLiteral("/usr/bin/ssh"), QStringLiteral("-t"), QStringLiteral("-p"), QStringLiteral("22"),
                QStringLiteral("-l"), QStringLiteral("ann"), QStringLiteral("--"), QStringLiteral("fe80::1"), login}},
        {RemoteHost(QStringLiteral("ann"), QStringLiteral("box"), std::nullopt), QStringLiteral("vi 'a b'"),
            {QStringLiteral("/usr/bin/ssh"), QStringLiteral("-t"), QStringLiteral("-l"), QStringLiteral("ann"),
                QStringLiteral("--"), QStringLiteral("box"), login + QStringLiteral(" -c 'vi '\\''a b'\\'''")}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(RemoteShell::sshCommand(each.host, folder, each.command), each.expected)
            << each.host.authority().toStdString();
}

TEST(RemoteShell, RootScriptOpensASuperuserShellInTheFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "sudo without a password needs root";
    const TempDir dir;
    const QString folder = dir.mkdir(QStringLiteral("it's -x"));
    // The first folder exists, with a quote, a space and a dash in its name; for the second, which
    // does not, the shell is expected in "/".
    for (const auto& [directory, expected] :
        {std::pair {folder, folder}, std::pair {dir.file(QStringLiteral("gone")), QStringLiteral("/")}}) {
        const QString script = RemoteShell::writeScript(RemoteHost::root(), directory);
        EXPECT_EQ(PathText::deletingLastComponent(script), Scratch::temporary());
        EXPECT_TRUE(PathText::lastComponent(script).startsWith(u"Quondeck-ssh-")) << script.toStdString();
        EXPECT_TRUE(script.endsWith(u".command")) << script.toStdString();
        struct stat info;
        ASSERT_EQ(lstat(FileName::encode(script).constData(), &info), 0);
        // The mask drops the file type. 0700 lets the owner run the script and gives others no
        // access.
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        const ShellResult run = runInTerminal(script, QStringLiteral("echo \"@$(pwd)@$(id -u)@\"; exit"));
        // The terminal echoes the typed line, but with `$(pwd)` still in it, so only the command's
        // real output matches. The 0 is the superuser's id.
        EXPECT_TRUE(run.output.contains(u'@' + expected + u"@0@")) << run.output.toStdString();
        EXPECT_FALSE(exists(script));
    }
}

TEST(RemoteShell, AScriptLeavesALinkAtItsPathAlone)
{
    const TempDir dir;
    const QString link = dir.file(QStringLiteral("link.command"));
    // The script is told that its path is `link`, while its text is stored in `body`. Replacing
    // the sudo call with `exit 0` lets the rest run without opening a shell.
    const QString body = dir.write(QStringLiteral("body"),
        FileName::encode(RemoteShell::script(RemoteHost::root(), QStringLiteral("/"), link))
            .replace("exec /usr/bin/sudo -s", "exit 0"));
    ASSERT_TRUE(QFile::link(body, link));
    // Started through the link, the script finds a symbolic link at its own path. Neither the link
    // nor the file behind it may go.
    ASSERT_EQ(shell(u"sh " + shellQuote(link)).status, 0);
    EXPECT_TRUE(exists(link));
    EXPECT_TRUE(exists(body));
    ASSERT_EQ(shell(u"sh " + shellQuote(body)).status, 0);
    EXPECT_TRUE(exists(body)) << "a script removes only its own path";
}

class RemoteShellLogin : public SshdClientTest { };

TEST_F(RemoteShellLogin, ScriptOpensTheRemoteFolderAndIsGone)
{
    if (ranAsUser())
        return;
    // This class derives from SshdClientTest directly, so RemoteFixture::SetUp, which makes this
    // call for other tests, does not run.
    trustHost();
    // The local name hides the method even within its own initializer, hence `this->`.
    const RemoteHost host = this->host();
    // The name passes through the local shell and the remote one, and `$dir` must not be expanded
    // by either.
    const QString folder = home() + QStringLiteral("/it's -x $dir");
    ASSERT_TRUE(QDir().mkpath(folder));

    const QString script = RemoteShell::writeScript(host, folder);
    const ShellResult run = runInTerminal(script, printFolder);
    EXPECT_TRUE(run.output.contains(u'@' + folder + u'@')) << run.output.toStdString();
    EXPECT_FALSE(exists(script));

    const QString gone = home() + QStringLiteral("/gone");
    const ShellResult missing = runInTerminal(RemoteShell::writeScript(host, gone), printFolder);
    // The message is followed by a working shell: the cd failed, so the login stays in the home
    // folder.
    EXPECT_TRUE(missing.output.contains(u"quondeck: " + gone + u" is gone")) << missing.output.toStdString();
    EXPECT_TRUE(missing.output.contains(u'@' + home() + u'@')) << missing.output.toStdString();

    // A command runs in the folder, and the login ends with it.
    const QStringList command = RemoteShell::sshCommand(host, folder, QStringLiteral("pwd"));
    // The list is meant to be run without a shell; to pass it through one here, each argument has
    // to be quoted.
    QStringList quoted;
    for (const QString& argument : command)
        quoted << shellQuote(argument);
    // Input from /dev/null leaves nothing to type with, so the login has to end by itself once
    // `pwd` is done.
    const ShellResult ran = shell(quoted.join(u' ') + u" </dev/null");
    EXPECT_EQ(ran.status, 0) << ran.output.toStdString();
    EXPECT_TRUE(ran.output.contains(folder + u'\n')) << ran.output.toStdString();
}
