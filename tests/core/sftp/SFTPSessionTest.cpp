/*
 * Drives SFTPSession against two kinds of partner: the system's sftp-server on a throwaway folder,
 * and a fake peer told by an option how to misbehave. The server tests create files directly, hand
 * the folder to the user the server runs as, then connect, and check the session's answers against
 * the disk. Refusals are caught as SFTPError and compared by kind, code, path or text. The last
 * two tests cover the end of a session: what a closed one refuses, and how a close from another
 * thread frees a blocked call.
 */
#include "SftpPeers.h"

#include "core/base/FileName.h"
#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPSession.h"
#include "support/PrintQString.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;

namespace {

// O_EXCL makes a name that already exists fail here instead of being reused. The ASSERTs return
// from this helper alone, so the calling test goes on after a failure.
void makeFile(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    const int fd = ::open(FileName::encode(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    ASSERT_GE(fd, 0) << path.toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

TEST(SFTPSession, EveryOperationAgainstTheRealServer)
{
    ServedFolder folder;
    makeFile(folder.file(QStringLiteral("a.txt")), "hello");
    // A test run as root has just made a.txt as root, while the server runs as another user; the
    // setAttributes below needs that user to own the file.
    folder.handOver();
    auto session = folder.connect();
    EXPECT_TRUE(session->isAlive());

    // The server answers with links resolved, so the expected path is resolved too; a temp folder
    // reached through a link would differ otherwise.
    EXPECT_EQ(session->realPath(QStringLiteral(".")), QDir(folder.path()).canonicalPath());
    const SFTPAttributes a = session->stat(QStringLiteral("a.txt"));
    EXPECT_EQ(a.size, 5u);
    EXPECT_EQ(a.kind(), FileEntry::Kind::file);

    session->makeDirectory(QStringLiteral("sub"), 0750);
    struct stat made { };
    ASSERT_EQ(::stat(FileName::encode(folder.file(QStringLiteral("sub"))).constData(), &made), 0);
    // A usual umask of 022 takes nothing from 0750, so the exact mode can be expected.
    EXPECT_EQ(made.st_mode & 0777, 0750u);
    EXPECT_EQ(session->stat(QStringLiteral("sub")).kind(), FileEntry::Kind::directory);

    // SYMLINK's arguments go target first: the link made must point at the target.
    session->makeSymlink(QStringLiteral("link"), QStringLiteral("a.txt"));
    // readlink adds no terminator. The zeroed array supplies one after the five bytes of "a.txt".
    char target[64] = {};
    ASSERT_GT(::readlink(FileName::encode(folder.file(QStringLiteral("link"))).constData(), target, sizeof target), 0);
    EXPECT_STREQ(target, "a.txt");
    EXPECT_EQ(session->readLink(QStringLiteral("link")), QStringLiteral("a.txt"));
    // lstat describes the link itself, while stat follows it to the file.
    EXPECT_EQ(session->lstat(QStringLiteral("link")).kind(), FileEntry::Kind::symlink);
    EXPECT_EQ(session->stat(QStringLiteral("link")).kind(), FileEntry::Kind::file);

    // This leaves "link" pointing at a name that is gone. The listing below must still show it.
    session->rename(QStringLiteral("a.txt"), QStringLiteral("sub/b.txt"));
    session->setAttributes(QStringLiteral("sub/b.txt"), {.permissions = 0600, .modifyTime = 1234567});
    const SFTPAttributes b = session->stat(QStringLiteral("sub/b.txt"));
    EXPECT_EQ(b.modifyTime, 1234567u);
    EXPECT_EQ(b.permissions.value_or(0) & 0777, 0600u);

    QStringList names;
    for (const SFTPName& entry : session->listDirectory(QStringLiteral(".")))
        names.append(entry.name);
    // A server lists in no fixed order, hence the sort. The exact match also shows that "." and
    // ".." are left out.
    names.sort();
    EXPECT_EQ(names, (QStringList {QStringLiteral("link"), QStringLiteral("sub")}));

    // The file goes before its folder, because removeDirectory needs "sub" to be empty.
    session->removeFile(QStringLiteral("sub/b.txt"));
    session->removeFile(QStringLiteral("link"));
    session->removeDirectory(QStringLiteral("sub"));
    EXPECT_TRUE(session->listDirectory(QStringLiteral(".")).isEmpty());
}

// Each case gets its own connection, since the switches are fixed when the server starts. After
// the refusal the same session must still answer a stat.
TEST(SFTPSession, RefusalsNameThePathAndLeaveTheSessionUsable)
{
    ServedFolder folder;
    makeFile(folder.file(QStringLiteral("kept")), "x");
    folder.handOver();
    struct Case {
        const char* what;
        QStringList switches;
        std::function<void(SFTPSession&)> step;
        // Status code as the protocol numbers it: 2 is no such file, 3 is permission denied.
        uint32_t code;
        // The path the error must name; for a rename that is the old one, "none", not "x".
        QString path;
    };
    const Case cases[] = {
        {"missing file", {}, [](SFTPSession& s) { s.stat(QStringLiteral("gone")); }, 2, QStringLiteral("gone")},
        {"missing folder", {}, [](SFTPSession& s) { s.listDirectory(QStringLiteral("nope")); }, 2,
            QStringLiteral("nope")},
        {"read-only server", {QStringLiteral("-R")},
            [](SFTPSession& s) { s.makeDirectory(QStringLiteral("new"), 0755); }, 3, QStringLiteral("new")},
        {"remove denied", {QStringLiteral("-P"), QStringLiteral("remove")},
            [](SFTPSession& s) { s.removeFile(QStringLiteral("kept")); }, 3, QStringLiteral("kept")},
        {"rename names the old path", {}, [](SFTPSession& s) { s.rename(QStringLiteral("none"), QStringLiteral("x")); },
            2, QStringLiteral("none")},
    };
    for (const Case& c : cases) {
        auto session = folder.connect(c.switches);
        const SFTPError error = sftpError([&] { c.step(*session); });
        EXPECT_EQ(error.kind(), SFTPError::Kind::status) << c.what;
        EXPECT_EQ(error.code(), c.code) << c.what;
        EXPECT_EQ(error.path(), c.path) << c.what;
        // "kept" holds the single byte "x", so size 1 shows that this reply belongs to this
        // request and not to the refused one.
        EXPECT_EQ(session->stat(QStringLiteral("kept")).size, 1u) << c.what << ": still usable";
    }
    EXPECT_TRUE(exists(folder.file(QStringLiteral("kept"))));
}

// Three ways to fail before a session exists: the program cannot be started, it exits before
// VERSION, or it sends another packet first. In each the constructor itself throws.
TEST(SFTPSession, StartFailuresSayWhy)
{
    const SFTPError missing = sftpError([] { SFTPSession(QStringLiteral("/nonexistent/ssh"), {}); });
    EXPECT_EQ(missing.kind(), SFTPError::Kind::connectionFailed);
    EXPECT_EQ(missing.text(), QStringLiteral("Could not start /nonexistent/ssh."));

    // 10,000 characters of complaint, then an exit before VERSION.
    const QString script = QStringLiteral(
        "i=0; while [ $i -lt 400 ]; do echo \"complaint line number $i\" >&2; i=$((i+1)); done; exit 255");
    const SFTPError died = sftpError([&] { SFTPSession(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}); });
    EXPECT_EQ(died.kind(), SFTPError::Kind::connectionFailed);
    EXPECT_EQ(
        died.text(), QStringLiteral("complaint line number 397\ncomplaint line number 398\ncomplaint line number 399"));

    FakePeer peer;
    const SFTPError notVersion = sftpError([&] { peer.connect({QStringLiteral("notversion")}); });
    EXPECT_EQ(notVersion.kind(), SFTPError::Kind::protocolError);
    EXPECT_EQ(notVersion.text(), QStringLiteral("Expected VERSION, got 101."));
}

TEST(SFTPSession, AClosedSessionRefusesAtOnceAndSendsNothing)
{
    ServedFolder folder;
    TempDir logs;
    const QString log = logs.file(QStringLiteral("server.log"));
    // The server's request log goes to its error output; a shell puts it in a file.
    QStringList line = folder.command({QStringLiteral("-e"), QStringLiteral("-l"), QStringLiteral("DEBUG3")});
    // The word after the script becomes $0, so "$@" is exactly the server's command line. exec
    // replaces the shell, which leaves the server itself as the session's child.
    SFTPSession session(QStringLiteral("/bin/sh"),
        QStringList {QStringLiteral("-c"), QStringLiteral("exec \"$@\" 2>>'%1'").arg(log), QStringLiteral("sh")}
            + line);
    // This request has to appear in the log. Without it, the absence of "after-close" would prove
    // nothing, as the log might simply be empty.
    session.stat(QStringLiteral("."));
    session.close();
    // A second close must do no harm.
    session.close();
    EXPECT_FALSE(session.isAlive());
    const SFTPError error = sftpError([&] { session.stat(QStringLiteral("after-close")); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::connectionLost);
    const QByteArray requests = contents(log);
    EXPECT_TRUE(requests.contains("stat")) << requests.constData();
    EXPECT_FALSE(requests.contains("after-close"));
}

TEST(SFTPSession, ACloseFromAnotherThreadEndsAnOperationThatWouldNeverEnd)
{
    struct Case {
        const char* what;
        QString option;
        std::function<void(SFTPSession&)> step;
    };
    const Case cases[] = {
        // This peer ignores SIGTERM: only the SIGKILL two seconds later ends it.
        {"a reply that never comes", QStringLiteral("silent"), [](SFTPSession& s) { s.stat(QStringLiteral("/f")); }},
        {"a listing that never ends", QStringLiteral("endless"),
            [](SFTPSession& s) { s.listDirectory(QStringLiteral("/d")); }},
    };
    for (const Case& c : cases) {
        FakePeer peer;
        auto session = peer.connect({c.option});
        // The 300 ms give the step time to be waiting for its reply when the close arrives.
        std::thread closer = closeLater(*session, std::chrono::milliseconds(300));
        // Without the close the step never returns: the error is the proof.
        const SFTPError error = sftpError([&] { c.step(*session); });
        // The closer holds a reference to the session, so it is joined before the session goes.
        // Destroying a thread that is still joinable would also terminate the program.
        closer.join();
        EXPECT_EQ(error.kind(), SFTPError::Kind::connectionLost) << c.what;
        EXPECT_FALSE(session->isAlive()) << c.what;
    }
}

} // namespace
