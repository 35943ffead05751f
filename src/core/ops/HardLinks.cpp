/*
 * Remembers where each original was copied to, keyed by device and inode, and answers only while
 * size and modification time still match. When a staged tree gets its final name, moved rewrites
 * the stored paths.
 */
#include "core/ops/HardLinks.h"

namespace quon {

QByteArray HardLinks::copyOf(const struct stat& original) const
{
    const auto found = m_copies.constFind({original.st_dev, original.st_ino});
    if (found == m_copies.constEnd() || found->size != original.st_size
        || found->modified.tv_sec != original.st_mtim.tv_sec || found->modified.tv_nsec != original.st_mtim.tv_nsec)
        return {};
    return found->path;
}

void HardLinks::remember(const struct stat& original, const QByteArray& copy)
{
    m_copies.insert({original.st_dev, original.st_ino}, Copy {copy, original.st_size, original.st_mtim});
}

void HardLinks::moved(const QByteArray& from, const QByteArray& to)
{
    for (Copy& copy : m_copies) {
        // The slash test keeps /a/bc apart when /a/b moves; /a/b/c becomes the new path plus "/c".
        if (copy.path == from)
            copy.path = to;
        else if (copy.path.startsWith(from) && copy.path.at(from.size()) == '/')
            copy.path = to + copy.path.mid(from.size());
    }
}

} // namespace quon
