#pragma once

#include "core/remote/SFTPFileSystem.h"
#include "core/sftp/SFTPConnections.h"
#include "support/SshdClientTest.h"
#include "support/TempDir.h"

#include <QFuture>
#include <memory>
#include <sys/types.h>

namespace quon::test {

// A provider of the fixture's sshd, as quontest, on a pool of its own whose
// ssh children can be killed by their ids.
class RemoteFixture : public SshdClientTest {
protected:
    void SetUp() override;

    VirtualPath remote(const QString& path) const { return VirtualPath(host(), path); }
    // A path in the user's home, which the host serves.
    QString inHome(const QString& relative) const { return home() + u'/' + relative; }
    // The ssh children started so far, oldest first.
    QList<pid_t> sshPids() const;

    template<typename T> static T wait(QFuture<T> future)
    {
        future.waitForFinished();
        if constexpr (!std::is_void_v<T>)
            return future.result();
    }

    TempDir scratch;
    std::unique_ptr<SFTPConnections> pool;
    std::shared_ptr<SFTPFileSystem> provider;
};

// Every item below `folder`: kind, mode, size, link target and, for files, the
// modification time; then each file's digest. What a copy there and back keeps.
QString treeListing(const QString& folder);

// A file of `bytes` with `mode`; any name, UTF-8 or not.
void writeBytes(const QString& path, const QByteArray& bytes, mode_t mode = 0644);
// A file's bytes; "(missing)" when it cannot be read.
QByteArray readBytes(const QString& path);

} // namespace quon::test
