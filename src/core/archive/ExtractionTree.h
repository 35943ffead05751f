#pragma once

#include "core/base/UniqueFd.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>

namespace quon {

// The destination folder of one extraction, reached only through descriptors:
// every folder below it is opened from its parent with O_NOFOLLOW, so no link,
// whether it was there before or an entry just made it, is ever followed.
// Folders on the way carry the archive's origin mark, once per run.
class ExtractionTree {
public:
    // Fails with ArchiveError::writeFailed when the destination cannot be opened.
    ExtractionTree(const QString& destination, std::optional<QByteArray> mark);

    const QString& destination() const { return m_destination; }
    // The destination joined with a relative path, for messages and conflicts.
    QString pathOf(const QString& relative) const;

    // The open folder that holds the last of `components`, making the missing
    // folders (0777 less the umask) and remembering them as made. A link on
    // the way fails with ArchiveError::linkOnTheWay naming `entry`; anything
    // else in the way with FileOperationError::failed. The descriptor stays
    // owned by the tree.
    int parentOf(const QStringList& components, const QString& entry);
    bool made(const QString& relative) const { return m_made.contains(relative); }

    // An existing item below the destination opened with `flags` (O_NOFOLLOW
    // added), reached without following any link and making nothing; invalid
    // when that cannot be done.
    UniqueFd open(const QString& relative, int flags) const;

    // Puts the archive's origin mark on an item written through `fd`.
    void mark(int fd) const;

    // Drops the folders kept open, after a link was made or an item removed.
    void forgetOpenFolders() { m_open.clear(); }

private:
    int step(int parent, const QString& name, const QString& relative, const QString& entry);

    QString m_destination;
    UniqueFd m_root;
    std::optional<QByteArray> m_mark;
    std::unordered_map<QString, UniqueFd> m_open; // by relative path
    QSet<QString> m_made;
};

} // namespace quon
