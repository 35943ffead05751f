#include "core/convert/PrivateFolder.h"

#include "core/base/FileName.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace quon {

namespace {

// Empties the folder open as `fd` and closes it; links are removed, never followed.
void empty(int fd)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (::unlinkat(fd, name.constData(), 0) == 0 || errno != EISDIR)
            continue;
        const int inner = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0)
            empty(inner);
        ::unlinkat(fd, name.constData(), AT_REMOVEDIR);
    }
    ::closedir(dir);
}

} // namespace

PrivateFolder::PrivateFolder(const QString& folder)
{
    // A hidden name: the panels do not flash it while a batch runs.
    QByteArray pattern = FileName::encode(QString(folder + QStringLiteral("/.quondeck-convert-XXXXXX")));
    if (::mkdtemp(pattern.data()))
        m_path = FileName::decode(pattern);
    else
        m_error = errno;
}

PrivateFolder::~PrivateFolder()
{
    if (m_path.isEmpty())
        return;
    const QByteArray bytes = FileName::encode(m_path);
    const int fd = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        empty(fd);
    ::rmdir(bytes.constData());
}

} // namespace quon
