#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace quon {

class ExtractionTree;

// How the permission bits and times of archive entries reach what an
// extraction writes.
namespace EntryMetadata {

// The permission bits an item may take: no set-id or sticky bit, the umask applied.
mode_t allowedBits(unsigned bits);
// Sets both times of the item open as `fd`; nothing for a time below 1.
void setTime(int fd, int64_t seconds);
// The same for an item that is not opened (a link, a FIFO), by its name in `folder`.
void setTimeAt(int folder, const QByteArray& name, int64_t seconds);

} // namespace EntryMetadata

// The permissions and times of the folders one extraction made, applied only
// when nothing more is written into them or moved out of them: a read-only
// folder can take no new item, and one moved to another parent needs write
// permission on itself. Applied deepest first; failures are ignored.
class FolderMetadata {
public:
    // `relative` lies below the extraction's destination.
    void remember(const QString& relative, unsigned permissions, int64_t modified);
    // The items were renamed, each pair from a path relative to the
    // destination to one relative to another folder: the folders at or below
    // one of them now lie there; the others (merged into folders that were
    // there) are forgotten.
    void moved(const std::vector<std::pair<QString, QString>>& renames);
    // Applies all below the tree's destination and forgets them.
    void apply(const ExtractionTree& tree);

private:
    struct Folder {
        QString relative;
        unsigned permissions = 0;
        int64_t modified = 0;
    };
    std::vector<Folder> m_folders;
};

} // namespace quon
