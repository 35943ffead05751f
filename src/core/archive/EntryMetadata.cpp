/*
 * Applies archived permissions and times to extracted items, by descriptor or by name. Folders go
 * through FolderMetadata: remember() collects them, moved() rewrites their paths after a rename,
 * and apply() sets those it can open and empties the list.
 */
#include "core/archive/EntryMetadata.h"

#include "core/archive/ExtractionTree.h"
#include "core/fs/PathText.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace quon {

namespace {

// The process's file-creation mask, read without changing it.
mode_t creationMask()
{
    // Read once and kept for the life of the process, so a later change of the umask is not seen;
    // 022 is assumed when no such line can be read.
    static const mode_t mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("Umask:"))
                    return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
            }
        }
        return mode_t(022);
    }();
    return mask;
}

} // namespace

mode_t EntryMetadata::allowedBits(unsigned bits)
{
    // With a umask of 022, 04777 is first cut to 0777 and then becomes 0755.
    return mode_t(bits & 0777) & ~creationMask();
}

void EntryMetadata::setTime(int fd, int64_t seconds)
{
    if (seconds < 1)
        return;
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    ::futimens(fd, times);
}

void EntryMetadata::setTimeAt(int folder, const QByteArray& name, int64_t seconds)
{
    if (seconds < 1)
        return;
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    ::utimensat(folder, name.constData(), times, AT_SYMLINK_NOFOLLOW);
}

void FolderMetadata::remember(const QString& relative, unsigned permissions, int64_t modified)
{
    m_folders.push_back({relative, permissions & 0777, modified});
}

void FolderMetadata::moved(const std::vector<std::pair<QString, QString>>& renames)
{
    std::vector<Folder> kept;
    for (Folder& folder : m_folders) {
        const auto rename = std::find_if(renames.cbegin(), renames.cend(),
            [&folder](const auto& pair) { return PathText::isAtOrBelow(folder.relative, pair.first); });
        if (rename == renames.cend())
            continue;
        // Renaming a/b to x turns a/b/c into x/c: the part after the old prefix, /c, keeps its
        // slash.
        folder.relative = rename->second + folder.relative.mid(rename->first.size());
        kept.push_back(std::move(folder));
    }
    m_folders = std::move(kept);
}

void FolderMetadata::apply(const ExtractionTree& tree)
{
    // A parent's path is shorter than its children's, so it comes after them; restricting it first
    // could keep tree.open() from reaching them.
    std::stable_sort(m_folders.begin(), m_folders.end(),
        [](const Folder& a, const Folder& b) { return a.relative.size() > b.relative.size(); });
    for (const Folder& folder : m_folders) {
        const UniqueFd fd = tree.open(folder.relative, O_RDONLY | O_DIRECTORY);
        if (!fd.valid())
            continue;
        // Bits of 0 leave the folder's mode as it is.
        if (folder.permissions != 0)
            ::fchmod(fd.get(), EntryMetadata::allowedBits(folder.permissions));
        EntryMetadata::setTime(fd.get(), folder.modified);
    }
    m_folders.clear();
}

} // namespace quon
