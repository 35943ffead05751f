#pragma once

#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPSession.h"
#include "support/TempDir.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quon::test {

// A folder served by Debian's real sftp-server, started directly as the
// session's program. As root the server runs as nobody (uid 65534), so its
// permission answers are real; the folder then belongs to that user.
class ServedFolder {
public:
    // `base`: where the folder goes; none for the usual temporary folder.
    explicit ServedFolder(const QString& base = {});
    ~ServedFolder();
    QString path() const { return m_path; }
    QString file(const QString& relative) const { return m_path + u'/' + relative; }
    // Gives what the test laid out in the folder to the server's user.
    void handOver() const;
    // The program and arguments that start the server in this folder.
    QStringList command(const QStringList& switches = {}) const;
    std::unique_ptr<SFTPSession> connect(const QStringList& switches = {}) const;

private:
    QString m_path;
};

// The fake server of tests/sftp-peer, answering by the options it is given,
// with the log of the requests it received.
class FakePeer {
public:
    std::unique_ptr<SFTPSession> connect(const QStringList& options = {}) const;
    // One line per request: "READ 5 98304 32768", "REMOVE 9 /f".
    QStringList requests() const;

private:
    TempDir m_dir;
};

// Closes `session` from another thread after `delay`; join the thread returned.
std::thread closeLater(SFTPSession& session, std::chrono::milliseconds delay);

// The SFTPError that `step` throws; a test failure when it throws none.
SFTPError sftpError(const std::function<void()>& step);

// Bytes of a file, read whole; an empty array when it cannot be read.
QByteArray contents(const QString& path);
// Whether a file exists at `path`, link or not.
bool exists(const QString& path);

} // namespace quon::test
