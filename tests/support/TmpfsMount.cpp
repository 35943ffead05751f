/*
 * Mounts a file system on a private temporary folder for one test and detaches it when the object
 * dies; a refused mount leaves an error text instead.
 */
#include "support/TmpfsMount.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quon::test {

TmpfsMount::TmpfsMount(const char* type, const char* options)
{
    if (::mount(type, m_dir.bytes().constData(), type, MS_NOSUID | MS_NODEV, options) == 0)
        m_mounted = true;
    else
        m_error = QStringLiteral("cannot mount %1 (root needed): %2")
                      .arg(QLatin1String(type), QString::fromLocal8Bit(std::strerror(errno)));
}

TmpfsMount::~TmpfsMount()
{
    if (m_mounted)
        ::umount2(m_dir.bytes().constData(), MNT_DETACH);
}

void TmpfsMount::fill() const
{
    const int fd = ::open(QByteArray(m_dir.bytes() + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // Whole pages go first to keep the number of calls low; a full disk makes `write` return -1,
    // which ends the loop.
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), block.size()) > 0) { }
    // The last partial page may still hold a few bytes.
    while (::write(fd, "f", 1) > 0) { }
    ::close(fd);
}

} // namespace quon::test
