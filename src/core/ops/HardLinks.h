#pragma once

#include <QByteArray>
#include <QHash>
#include <sys/stat.h>
#include <utility>

namespace quon {

// The copies made within one operation of items that have more than one name,
// by the original's device and inode, so that a further name of such an item
// becomes a link to its first copy, as cp -a and mv keep hard links.
class HardLinks {
public:
    // In a move the names met first are gone by the time a later item's turn
    // comes, so a name that is the last one left may have a copy already.
    explicit HardLinks(bool moving = false) : m_moving(moving) { }

    // Whether `original` may be a further name of an item copied before.
    bool mayHaveCopy(const struct stat& original) const { return original.st_nlink > 1 || m_moving; }

    // The path of the copy made of the item `original` describes; empty when
    // none. Size and modification time must match too, so that an inode number
    // that a new file took over after a move is not mistaken for the moved one.
    QByteArray copyOf(const struct stat& original) const;

    void remember(const struct stat& original, const QByteArray& copy);

    // Copies made at or below `from` were renamed to `to`.
    void moved(const QByteArray& from, const QByteArray& to);

private:
    struct Copy {
        QByteArray path;
        off_t size;
        struct timespec modified;
    };
    QHash<std::pair<dev_t, ino_t>, Copy> m_copies;
    bool m_moving;
};

} // namespace quon
