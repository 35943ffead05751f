/*
 * Turns a drag into local paths and picks the folder that receives them. choose tries the folder
 * row under the pointer first, then the panel's own folder, and asks copies for the operation;
 * without a modifier key that depends on sameVolume, which compares device numbers from the file
 * system.
 */
#include "model/filelist/DropTarget.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <sys/stat.h>

namespace quon {

namespace {

std::optional<dev_t> deviceOf(const QString& path)
{
    struct stat info { };
    // stat follows links, so a destination that is a link counts as the device it leads to.
    if (::stat(FileName::encode(path).constData(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

} // namespace

QStringList DropTarget::droppedPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        // The path's bytes as they were, not as UTF-8 would read them.
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!bytes.isEmpty())
            paths.append(FileName::decode(bytes));
    }
    return paths;
}

bool DropTarget::sameVolume(const QStringList& paths, const QString& destination)
{
    const std::optional<dev_t> device = deviceOf(destination);
    // An unreadable destination counts as another volume, which makes copies answer true: in doubt
    // the originals stay in place.
    if (!device)
        return false;
    return std::all_of(paths.begin(), paths.end(), [&](const QString& path) {
        struct stat info { };
        // The item itself, not what a link points at, is what moves.
        return ::lstat(FileName::encode(path).constData(), &info) == 0 && info.st_dev == *device;
    });
}

bool DropTarget::copies(const QStringList& paths, const QString& target, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier)
        return true;
    if (modifiers & Qt::ShiftModifier)
        return false;
    return !sameVolume(paths, target);
}

std::optional<DropTarget::Choice> DropTarget::choose(const QStringList& paths, int row, const FileEntry* entry,
    const PathForRow& pathForRow, Qt::KeyboardModifiers modifiers, bool validating)
{
    if (paths.isEmpty())
        return std::nullopt;
    // The parent row is no target of its own; a drop on it falls through to the panel's folder.
    if (row >= 0 && entry && entry->isDirectory() && entry->name != QStringLiteral("..")) {
        // A folder that is itself among the dragged items cannot receive them, so this drop too
        // goes on to the panel's folder.
        if (const std::optional<QString> folder = pathForRow(row); folder && !paths.contains(*folder))
            return Choice {row, *folder, copies(paths, *folder, modifiers)};
    }
    const std::optional<QString> folder = pathForRow(-1);
    if (!folder)
        return std::nullopt;
    // Dragging /a/x and /a/y over the panel of /a is refused here, but one item from /b among them
    // makes the drop valid. With validating false the check is skipped and the choice stands.
    if (validating && std::all_of(paths.begin(), paths.end(), [&](const QString& path) {
            return PathText::deletingLastComponent(path) == *folder;
        }))
        return std::nullopt;
    return Choice {-1, *folder, copies(paths, *folder, modifiers)};
}

} // namespace quon
