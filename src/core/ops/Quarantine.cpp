/*
 * Reads and writes the origin attribute of items. The path form of `apply` tries a plain write
 * first and changes the mode only after a permission error; `markFetched` reads before it writes,
 * so an earlier mark wins.
 */
#include "core/ops/Quarantine.h"

#include "core/base/FileName.h"
#include "core/ops/ExtendedAttributes.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quon {

std::optional<QByteArray> Quarantine::mark(const QString& path)
{
    return ExtendedAttributes::read(FileName::encode(path), attribute);
}

bool Quarantine::apply(const std::optional<QByteArray>& mark, const QString& path)
{
    if (!mark || mark->isEmpty())
        return true;
    const QByteArray item = FileName::encode(path);
    const int code = ExtendedAttributes::write(item, attribute, *mark);
    if (code == 0)
        return true;
    // Other errors, such as a file system without user attributes, would not be cured by a mode
    // change.
    if (code != EACCES && code != EPERM)
        return false;
    // Refused for want of write permission: only a file or folder of ours
    // (user attributes exist on nothing else) may be opened up for a moment.
    struct stat st { };
    if (::lstat(item.constData(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) || st.st_uid != ::getuid())
        return false;
    // Keeps the permission bits to put back: 0444 becomes 0644 for the write, then 0444 again,
    // whether or not the write succeeded.
    const mode_t mode = st.st_mode & 07777;
    if (::chmod(item.constData(), mode | S_IWUSR) != 0)
        return false;
    const bool marked = ExtendedAttributes::write(item, attribute, *mark) == 0;
    ::chmod(item.constData(), mode);
    return marked;
}

bool Quarantine::apply(const std::optional<QByteArray>& mark, int fd)
{
    // Flags of 0 create the attribute or replace an existing one.
    return !mark || mark->isEmpty() || ::fsetxattr(fd, attribute, mark->constData(), size_t(mark->size()), 0) == 0;
}

void Quarantine::markFetched(const QString& path, const QUrl& origin)
{
    if (!origin.isValid() || origin.isEmpty() || mark(path))
        return;
    ExtendedAttributes::write(FileName::encode(path), attribute, origin.toEncoded());
}

} // namespace quon
