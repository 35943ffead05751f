#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <ctime>
#include <sys/types.h>

namespace quon {

// What each item of a move's original looked like before its copy began: its
// inode and its modification and status-change times to the nanosecond. An
// item that differs afterwards was written (or replaced, or had its times set
// back) while it was copied, so its copy may hold old or torn data. Sizes are
// left to the verification: a rewrite at the same size keeps the size.
class ChangeStamps {
public:
    // Every item at or below `root` except folders; links are not followed.
    static ChangeStamps of(const QString& root);

    // Whether the item at `key` ("" for the root, else "sub/b") differs from
    // its stamp now. Folders, items that appeared since and items that are
    // gone never count as changed. An item that lost a name (a hard link of it
    // moved before) has a new status-change time for that alone: then only
    // its modification time tells.
    bool changed(const QString& key) const;
    // The keys of the items that changed, in plain text order.
    QStringList changedKeys() const;

    // The path of the item at `key` below `root`.
    static QString joined(const QString& root, const QString& key);

private:
    struct Stamp {
        ino_t inode = 0;
        nlink_t links = 0;
        timespec modified {};
        timespec statusChanged {};
    };

    QString m_root;
    QHash<QString, Stamp> m_stamps;
};

} // namespace quon
