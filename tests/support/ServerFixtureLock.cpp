/*
 * Serialises fixtures with an exclusive flock on a file whose content names the holder's folder.
 * The constructor blocks until the lock is free, stops what the folder named there left running,
 * then writes its own name; the destructor empties the file before releasing it, so the next
 * holder finds nothing to stop.
 */
#include "support/ServerFixtureLock.h"

#include "support/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quon::test {

namespace {

// Only a fixture's own kind of folder in a temporary folder is stopped, never a
// path some other file put there.
void stopLeftover(int fd, const QString& script, const QString& folder)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return;
    const QFileInfo leftover(QString::fromUtf8(file.readAll()).trimmed());
    // The name must match and the grandparent must be the temporary folder: for /tmp and a folder
    // called data, /tmp/abc/data passes and /tmp/data does not.
    if (leftover.fileName() != QFileInfo(folder).fileName() || QFileInfo(leftover.path()).path() != QDir::tempPath())
        return;
    shell(shellQuote(script) + QStringLiteral(" stop ") + shellQuote(leftover.filePath()));
    QDir().rmdir(leftover.path());
}

void nameHolder(int fd, const QString& folder)
{
    if (::ftruncate(fd, 0) != 0)
        return;
    const QByteArray bytes = folder.toUtf8();
    [[maybe_unused]] const auto written = ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0);
}

} // namespace

ServerFixtureLock::ServerFixtureLock(const QString& kind, const QString& script, const QString& folder)
{
    const QString lockFile
        = QDir::tempPath() + u"/quon-" + kind + u"-fixture-" + QString::number(::getuid()) + u".lock";
    m_fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) {
        m_problem = u"cannot take the lock " + lockFile;
        return;
    }
    stopLeftover(m_fd, script, folder);
    nameHolder(m_fd, folder);
}

ServerFixtureLock::~ServerFixtureLock()
{
    if (m_fd < 0)
        return;
    // Without the lock the content belongs to another holder and must stay.
    if (m_problem.isEmpty())
        nameHolder(m_fd, {});
    ::close(m_fd);
}

} // namespace quon::test
