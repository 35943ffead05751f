/*
 * Reads a symbolic link's stored text and resolves its target, for the entry under a panel's
 * cursor or for a given path. The panel's row only picks a local link; the disk is then asked
 * again, as the listing may be older.
 */
#include "model/filelist/LinkTarget.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "model/panel/PanelModel.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

std::optional<LinkTarget> LinkTarget::of(const PanelModel& panel)
{
    const int row = panel.selectedIndex();
    if (row < 0 || row >= panel.entries().size())
        return std::nullopt;
    const FileEntry& entry = panel.entries().at(row);
    if (entry.name == u".." || !entry.isSymlink)
        return std::nullopt;
    const VirtualPath place = panel.itemLocation(entry.name);
    if (!place.isLocal())
        return std::nullopt;
    return read(place.real);
}

std::optional<LinkTarget> LinkTarget::read(const QString& path)
{
    const QByteArray bytes = FileName::encode(path);
    struct stat info { };
    if (::lstat(bytes.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return std::nullopt;
    // The extra byte reveals a cut: for a size of 10 the buffer has 11, and if readlink fills all
    // 11 the text may go on. Some file systems report size 0, hence PATH_MAX.
    QByteArray stored(qsizetype(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, Qt::Uninitialized);
    const ssize_t length = ::readlink(bytes.constData(), stored.data(), size_t(stored.size()));
    if (length < 0 || length >= stored.size())
        return std::nullopt;
    stored.truncate(length);
    // Resolving fails when the target is missing, so no second stat is needed.
    return LinkTarget {FileName::decode(stored), PathText::realPath(path)};
}

} // namespace quon
