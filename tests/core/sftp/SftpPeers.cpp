/*
 * Starts the partners the SFTP tests talk to and offers small helpers for looking at the result.
 * ServedFolder owns a temporary folder, builds the server's command line for it and deletes the
 * folder at the end; under root, the folder's owner and the server's user are both 65534. FakePeer
 * starts the fake program with a log file, which requests() reads back.
 */
#include "SftpPeers.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "support/Shell.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quon::test {

namespace {

const QString serverProgram = QStringLiteral("/usr/lib/openssh/sftp-server");

// mkdtemp replaces the X's inside the buffer, so the buffer then holds the real name. Returns an
// empty string on failure.
QString makeFolder(const QString& base)
{
    const QByteArray pattern = FileName::encode(base.isEmpty() ? QDir::tempPath() : base) + "/quon-sftp-XXXXXX";
    QByteArray bytes = pattern;
    if (!::mkdtemp(bytes.data()))
        return {};
    return FileName::decode(bytes);
}

} // namespace

ServedFolder::ServedFolder(const QString& base) : m_path(makeFolder(base))
{
    // mkdtemp makes the folder 0700, so under root the server's user could not enter it without
    // this.
    handOver();
}

ServedFolder::~ServedFolder()
{
    shell(QStringLiteral("rm -rf ") + shellQuote(m_path));
}

void ServedFolder::handOver() const
{
    // The ids must match those given to setpriv in command(). Files a test adds later need another
    // call.
    if (isRoot())
        shell(QStringLiteral("chown -R 65534:65534 ") + shellQuote(m_path));
}

QStringList ServedFolder::command(const QStringList& switches) const
{
    // -d sets the server's start folder, so tests can use relative names.
    QStringList server = QStringList {serverProgram, QStringLiteral("-d"), m_path} + switches;
    if (!isRoot())
        return server;
    return QStringList {QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=65534"),
               QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")}
    + server;
}

std::unique_ptr<SFTPSession> ServedFolder::connect(const QStringList& switches) const
{
    const QStringList line = command(switches);
    return std::make_unique<SFTPSession>(line.first(), line.mid(1));
}

std::unique_ptr<SFTPSession> FakePeer::connect(const QStringList& options) const
{
    return std::make_unique<SFTPSession>(
        QStringLiteral(QUON_FAKE_SFTP_PEER), QStringList {m_dir.file(QStringLiteral("log"))} + options);
}

QStringList FakePeer::requests() const
{
    return QString::fromUtf8(contents(m_dir.file(QStringLiteral("log")))).split(u'\n', Qt::SkipEmptyParts);
}

// The thread keeps a reference, so the caller must join it before the session is destroyed.
std::thread closeLater(SFTPSession& session, std::chrono::milliseconds delay)
{
    return std::thread([&session, delay] {
        std::this_thread::sleep_for(delay);
        session.close();
    });
}

// Gives an empty array both for an empty file and for one that cannot be opened.
QByteArray contents(const QString& path)
{
    UniqueFd file(::open(FileName::encode(path).constData(), O_RDONLY | O_CLOEXEC));
    QByteArray all;
    char buffer[65536];
    ssize_t got;
    while (file.valid() && (got = ::read(file.get(), buffer, sizeof buffer)) > 0)
        all.append(buffer, got);
    return all;
}

// Uses lstat, so a link whose target is gone still exists.
bool exists(const QString& path)
{
    struct stat status { };
    return ::lstat(FileName::encode(path).constData(), &status) == 0;
}

SFTPError sftpError(const std::function<void()>& step)
{
    try {
        step();
    } catch (const SFTPError& error) {
        return error;
    }
    ADD_FAILURE() << "no SFTPError";
    return SFTPError::protocolError(QStringLiteral("(none)"));
}

} // namespace quon::test
