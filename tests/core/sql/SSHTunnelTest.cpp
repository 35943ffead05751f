// Tunnels with a stand-in for ssh: a script that acts out what ssh does with
// the forward (makes the socket, says why a forward failed, gives up).
#include "core/sql/SSHTunnel.h"
#include "core/sql/SQLError.h"
#include "core/tools/Subprocess.h"
#include "support/Eventually.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Acts by $FAKE_SSH: "listen" makes the -L socket, and for each connection
// says that the forward failed; "words" writes five lines and fails; "silent"
// fails without a word; "garbage" writes 1 MB that is not UTF-8 and fails.
const QByteArray fakeSsh = R"(#!/usr/bin/python3
import os, socket, sys
mode = os.environ["FAKE_SSH"]
if mode == "listen":
    path = sys.argv[sys.argv.index("-L") + 1].split(":")[0]
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen()
    sys.stderr.write("channel 1: open failed: connect failed: Name or service not known\n")
    sys.stderr.flush()
    while True:
        client, _ = server.accept()
        sys.stderr.write("channel 2: open failed: connect failed: Connection refused\n")
        sys.stderr.flush()
        client.close()
if mode == "words":
    for n in range(1, 6):
        sys.stderr.write(f"line {n}\n")
if mode == "garbage":
    sys.stderr.buffer.write(b"\xff\xfe" * 512 * 1024)
sys.exit(255)
)";

bool processGone(pid_t pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // A zombie has ended; only its parent's reaping is missing.
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

class SSHTunnelTest : public ::testing::Test {
protected:
    SSHTunnelTest() { ::chmod(QFile::encodeName(ssh).constData(), 0755); }

    // Opens a tunnel through the stand-in acting as `mode`, and waits for the outcome.
    QFuture<std::shared_ptr<SSHTunnel>> open(const QByteArray& mode, const QString& executable = {})
    {
        const ScopedEnv acting("FAKE_SSH", mode);
        auto opening = SSHTunnel::open(host, u"db.internal"_s, 5432, executable.isEmpty() ? ssh : executable);
        // The environment must stay set until ssh has started: the outcome itself is the caller's to read.
        try {
            opening.waitForFinished();
        } catch (const SQLError&) {
        }
        return opening;
    }
    QStringList folders() const
    {
        return QDir(runtime.path()).entryList({SSHTunnel::folderPrefix + u'*'}, QDir::Dirs | QDir::Hidden);
    }
    pid_t sshOf(const SSHTunnel& tunnel) const
    {
        QFile pid(QFileInfo(tunnel.socketPath()).path() + u"/pid"_s);
        return pid.open(QIODevice::ReadOnly) ? pid_t(pid.readAll().toInt()) : 0;
    }

    TempDir runtime;
    const ScopedEnv runtimeDir {"XDG_RUNTIME_DIR", runtime.bytes()};
    TempDir programs;
    const QString ssh = programs.write(u"ssh"_s, fakeSsh);
    const RemoteHost host {u"ann"_s, u"gate"_s, 2222};
};

TEST(SSHTunnelArguments, ForwardAndHost)
{
    const QStringList fixed {u"-oConnectTimeout=15"_s, u"-oServerAliveInterval=30"_s, u"-oForwardX11=no"_s,
        u"-oForwardAgent=no"_s, u"-oControlMaster=no"_s, u"-oControlPath=none"_s, u"-oExitOnForwardFailure=yes"_s,
        u"-oStreamLocalBindUnlink=yes"_s, u"-oStreamLocalBindMask=0177"_s, u"-N"_s, u"-T"_s, u"-L"_s};
    struct Case {
        RemoteHost through;
        QString target;
        bool interactive;
        QStringList expected;
    };
    const QList<Case> cases {
        {{u"ann"_s, u"gate"_s, 2222}, u"fe80::1"_s, false,
            QStringList {u"-oBatchMode=yes"_s} + fixed
                + QStringList {u"/r/s:[fe80::1]:5432"_s, u"-p"_s, u"2222"_s, u"-l"_s, u"ann"_s, u"--"_s, u"gate"_s}},
        {{std::nullopt, u"gate"_s, std::nullopt}, u"[::1]"_s, true,
            QStringList {u"-oNumberOfPasswordPrompts=3"_s} + fixed
                + QStringList {u"/r/s:[::1]:5432"_s, u"--"_s, u"gate"_s}},
        {{std::nullopt, u"gate"_s, std::nullopt}, u"db"_s, true,
            QStringList {u"-oNumberOfPasswordPrompts=3"_s} + fixed
                + QStringList {u"/r/s:db:5432"_s, u"--"_s, u"gate"_s}},
    };
    for (const Case& c : cases) {
        const QStringList arguments = SSHTunnel::arguments(c.through, u"/r/s"_s, c.target, 5432, c.interactive);
        EXPECT_EQ(arguments, c.expected) << c.target.toStdString();
        // Host keys are ssh's and the user's business: the launch never weakens them.
        EXPECT_FALSE(arguments.join(u' ').contains(u"StrictHostKeyChecking"_s));
    }
}

TEST_F(SSHTunnelTest, OpensListensAndCloses)
{
    const auto opening = open("listen");
    ASSERT_EQ(opening.resultCount(), 1);
    const std::shared_ptr<SSHTunnel> tunnel = opening.result();
    EXPECT_TRUE(tunnel->isAlive());
    EXPECT_EQ(tunnel->host(), host);
    const QString folder = QFileInfo(tunnel->socketPath()).path();
    EXPECT_EQ(QFileInfo(folder).path(), runtime.path());
    EXPECT_EQ(QFile::permissions(folder),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    const pid_t child = sshOf(*tunnel);
    ASSERT_GT(child, 1);

    // What ssh said before is not a refusal of the next connection.
    tunnel->listenForRefusal();
    EXPECT_EQ(tunnel->refusal(), std::nullopt);
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un where {AF_UNIX, {}};
    const QByteArray path = QFile::encodeName(tunnel->socketPath());
    std::memcpy(where.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    ::close(client);
    EXPECT_TRUE(eventually([&] { return tunnel->refusal().has_value(); }));
    EXPECT_EQ(tunnel->refusal(), u"Connection refused"_s);

    tunnel->close();
    tunnel->close();
    EXPECT_FALSE(tunnel->isAlive());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(eventually([&] { return processGone(child); }));
}

TEST_F(SSHTunnelTest, SshGivingUpFailsTheOpening)
{
    struct Case {
        QByteArray mode;
        QString expected;
    };
    const QList<Case> cases {
        {"words", u"SSH tunnel through ann@gate:2222: line 3\nline 4\nline 5"_s},
        {"silent", u"SSH tunnel through ann@gate:2222: ssh gave up without a word"_s},
    };
    for (const Case& c : cases) {
        const SQLError error = quon::test::failureOf<SQLError>(open(c.mode));
        EXPECT_EQ(error.kind(), SQLError::Kind::connection) << c.mode.constData();
        EXPECT_EQ(error.message(), c.expected) << c.mode.constData();
    }
    // A flood that is not text ends as an error of bounded size.
    const SQLError flood = quon::test::failureOf<SQLError>(open("garbage"));
    EXPECT_TRUE(flood.message().startsWith(u"SSH tunnel through ann@gate:2222: "_s)) << flood.message().toStdString();
    EXPECT_LE(flood.message().size(), 8192);
    EXPECT_EQ(folders(), QStringList());
}

TEST_F(SSHTunnelTest, RefusedBeforeStarting)
{
    const QString missing = programs.file(u"no-ssh"_s);
    EXPECT_EQ(quon::test::failureOf<SQLError>(open("listen", missing)).message(),
        u"SSH tunnel: could not start "_s + missing);
    EXPECT_EQ(folders(), QStringList());

    // The folder is made without its parents.
    {
        const ScopedEnv goneRuntime("XDG_RUNTIME_DIR", QFile::encodeName(runtime.file(u"gone"_s)));
        const QString message = quon::test::failureOf<SQLError>(open("listen")).message();
        EXPECT_TRUE(message.startsWith(u"SSH tunnel: "_s + runtime.file(u"gone/"_s) + SSHTunnel::folderPrefix)
            && message.endsWith(u": No such file or directory"_s))
            << message.toStdString();
    }

    // A socket path must fit in 103 bytes; nothing is made for a longer one.
    const QString deep = runtime.mkdir(QString(70, u'd'));
    const ScopedEnv longRuntime("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    EXPECT_EQ(quon::test::failureOf<SQLError>(open("listen")).message(),
        u"SSH tunnel: the temporary folder's path is too long for a socket"_s);
    EXPECT_EQ(QDir(deep).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(SSHTunnelTest, CancellingTheOpeningStopsSsh)
{
    // Silent and alive, without a socket: the way a question that is never answered looks.
    const QString waiting = programs.write(u"waiting-ssh"_s, "#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 600\n");
    ::chmod(QFile::encodeName(waiting).constData(), 0755);
    auto opening = SSHTunnel::open(host, u"db"_s, 5432, waiting);
    ASSERT_TRUE(eventually([&] { return QFileInfo::exists(waiting + u".pid"_s); }));
    ASSERT_FALSE(opening.isFinished());
    opening.cancel();
    opening.waitForFinished();
    EXPECT_EQ(opening.resultCount(), 0);
    QFile pid(waiting + u".pid"_s);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(pid.readAll().trimmed().toInt());
    EXPECT_TRUE(eventually([&] { return processGone(child); }));
    EXPECT_TRUE(eventually([&] { return folders().isEmpty(); }));
}

// Run as a program of its own by the next test: holds a tunnel until killed.
TEST_F(SSHTunnelTest, HolderForTheKillTest)
{
    const QByteArray report = qgetenv("QUON_TUNNEL_HOLDER_REPORT");
    if (report.isEmpty())
        GTEST_SKIP() << "only run by KilledProgramLeavesNoSsh";
    const ScopedEnv runtimeOfParent("XDG_RUNTIME_DIR", qgetenv("QUON_TUNNEL_HOLDER_RUNTIME"));
    const auto opening = open("listen");
    ASSERT_EQ(opening.resultCount(), 1);
    QFile out(QFile::decodeName(report));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::number(sshOf(*opening.result())));
    out.close();
    std::this_thread::sleep_for(std::chrono::minutes(10));
}

TEST_F(SSHTunnelTest, KilledProgramLeavesNoSsh)
{
    if (!qgetenv("QUON_TUNNEL_HOLDER_REPORT").isEmpty())
        GTEST_SKIP();
    const QString report = runtime.file(u"held"_s);
    Subprocess::Options options;
    options.program = QFile::symLinkTarget(u"/proc/self/exe"_s);
    options.arguments = {u"--gtest_filter=SSHTunnelTest.HolderForTheKillTest"_s};
    Environment environment = Subprocess::currentEnvironment();
    environment.insert(u"QUON_TUNNEL_HOLDER_REPORT"_s, report);
    environment.insert(u"QUON_TUNNEL_HOLDER_RUNTIME"_s, runtime.path());
    options.environment = environment;
    options.output = Subprocess::Output::Null;
    Subprocess holder(options);
    ASSERT_TRUE(eventually([&] {
        QFile file(report);
        return file.open(QIODevice::ReadOnly) && file.readAll().toInt() > 1;
    }));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(file.readAll().toInt());
    EXPECT_FALSE(processGone(child));
    holder.signal(SIGKILL);
    holder.wait();
    EXPECT_TRUE(eventually([&] { return processGone(child); }));
    // What the killed program left is the next start's to clean.
    SSHTunnel::sweepLeftovers();
    EXPECT_EQ(folders(), QStringList());
}

class SSHTunnelSweep : public ::testing::Test {
protected:
    // A tunnel folder as a run leaves it, its pid file holding `pid`.
    QString leftFolder(const QByteArray& pid) const
    {
        static int made = 0;
        const QString folder = runtime.mkdir(SSHTunnel::folderPrefix + u"%1"_s.arg(++made, 8, 10, QChar(u'0')));
        runtime.write(QFileInfo(folder).fileName() + u"/pid"_s, pid);
        return folder;
    }
    // A stand-in for the folder's ssh: a process whose command line names its socket.
    static QString pretendSsh(const QString& folder)
    {
        return u"exec -a "_s + shellQuote(u"ssh -N -L "_s + folder + u"/s:db:5432 gate"_s) + u" sleep 600"_s;
    }
    // Starts `command` in bash run under the name `name`; its own child's pid lands in `pidFile`.
    std::unique_ptr<Subprocess> parentNamed(const QString& name, const QString& command, const QString& pidFile) const
    {
        const QString program = runtime.file(name);
        QFile::link(u"/bin/bash"_s, program);
        Subprocess::Options options;
        options.program = program;
        options.arguments = {u"-c"_s, u"("_s + command + u") & echo $! > "_s + shellQuote(pidFile) + u"; wait"_s};
        options.output = Subprocess::Output::Null;
        return std::make_unique<Subprocess>(options);
    }
    // The process in the pid file at `path`, once it runs the program named `running`:
    // a sweep sees a tunnel's ssh long after it started, never in the middle of its exec.
    static pid_t pidIn(const QString& path, const QByteArray& running)
    {
        pid_t pid = 0;
        eventually([&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            pid = pid_t(file.readAll().trimmed().toInt());
            QFile commandLine(u"/proc/%1/cmdline"_s.arg(pid));
            return pid > 1 && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().startsWith(running);
        });
        return pid;
    }

    TempDir runtime;
    const ScopedEnv runtimeDir {"XDG_RUNTIME_DIR", runtime.bytes()};
};

TEST_F(SSHTunnelSweep, EndsOrphanedTunnelsAndKeepsOwnedOnes)
{
    // The orphan's parent is gone: init or a service manager adopted it.
    const QString orphaned = leftFolder({});
    const ShellResult started
        = shell(u"(/bin/bash -c "_s + shellQuote(pretendSsh(orphaned)) + u" </dev/null >/dev/null 2>&1 & echo $!)"_s);
    runtime.write(QFileInfo(orphaned).fileName() + u"/pid"_s, started.output.trimmed().toUtf8());
    const pid_t orphan = pidIn(orphaned + u"/pid"_s, "ssh ");
    ASSERT_GT(orphan, 1) << started.output.toStdString();

    // Another running copy of the program owns this one.
    const QString owned = leftFolder({});
    const auto owner = parentNamed(u"quondeck"_s, pretendSsh(owned), owned + u"/pid"_s);
    const pid_t ownedSsh = pidIn(owned + u"/pid"_s, "ssh ");
    ASSERT_GT(ownedSsh, 1);

    // Some other program got the recorded number: it is not ours to signal.
    const QString reused = leftFolder({});
    const auto stranger = parentNamed(u"quondeck-other"_s, u"exec sleep 600"_s, reused + u"/pid"_s);
    const pid_t other = pidIn(reused + u"/pid"_s, "sleep");
    ASSERT_GT(other, 1);

    SSHTunnel::sweepLeftovers();
    EXPECT_TRUE(eventually([&] { return processGone(orphan); }));
    EXPECT_FALSE(QFileInfo::exists(orphaned));
    EXPECT_FALSE(processGone(ownedSsh));
    EXPECT_TRUE(QFileInfo::exists(owned));
    EXPECT_FALSE(processGone(other));
    EXPECT_FALSE(QFileInfo::exists(reused));
    if (!processGone(orphan))
        ::kill(orphan, SIGKILL); // nobody else would end it
}

TEST_F(SSHTunnelSweep, PidFilesThatNameNoProcessOnlyLoseTheirFolder)
{
    for (const QByteArray& pid : {"+1", "-5", "99999999999", "12abc", "", "0x10"}) {
        const QString folder = leftFolder(pid);
        SSHTunnel::sweepLeftovers();
        EXPECT_FALSE(QFileInfo::exists(folder)) << pid.constData();
    }
    const QString noPidFile = runtime.mkdir(SSHTunnel::folderPrefix + u"nopid000"_s);
    const QString stranger = runtime.mkdir(u"quon-tunnels"_s);
    SSHTunnel::sweepLeftovers();
    EXPECT_FALSE(QFileInfo::exists(noPidFile));
    EXPECT_TRUE(QFileInfo::exists(stranger));
}

} // namespace
