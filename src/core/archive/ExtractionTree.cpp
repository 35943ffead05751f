/*
 * Opens and creates folders below a destination one component at a time, relative to the parent's
 * descriptor, so that a symbolic link on the way is refused instead of followed. parentOf() starts
 * from the deepest folder cached in m_open and lets step() open or make the rest; m_made records
 * those made. open() walks down without the cache and makes no folders on the way. The tree keeps
 * ownership of the descriptors parentOf() returns.
 */
#include "core/archive/ExtractionTree.h"

#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/Quarantine.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace quon {

namespace {

// Folders kept open at once; past this the cache starts over.
constexpr size_t openLimit = 256;
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

ExtractionTree::ExtractionTree(const QString& destination, std::optional<QByteArray> mark)
    : m_destination(destination), m_mark(std::move(mark))
{
    // O_NOFOLLOW is left out here: the destination itself may be a link, unlike the folders below
    // it.
    m_root = UniqueFd(::open(FileName::encode(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_root.valid())
        throw ArchiveError::writeFailed(destination, errno);
}

QString ExtractionTree::pathOf(const QString& relative) const
{
    return PathText::appendingComponent(m_destination, relative);
}

int ExtractionTree::parentOf(const QStringList& components, const QString& entry)
{
    const qsizetype folders = components.size() - 1;
    if (folders <= 0)
        return m_root.get();
    QStringList prefixes;
    prefixes.reserve(folders);
    // For a/b/c.txt the prefixes are a and a/b; the last component is left to the caller.
    for (qsizetype i = 0; i < folders; ++i)
        prefixes.append(i == 0 ? components[0] : prefixes.last() + u'/' + components[i]);
    qsizetype known = folders - 1;
    int fd = m_root.get();
    for (; known >= 0; --known) {
        const auto found = m_open.find(prefixes[known]);
        if (found != m_open.end()) {
            fd = found->second.get();
            break;
        }
    }
    // Folders already cached count again: 254 open and 3 on the path make 257, which clears the
    // cache. That closes the descriptor found above, so the walk restarts at the root, and
    // subfolder descriptors returned earlier become invalid.
    if (m_open.size() + size_t(folders) > openLimit) {
        m_open.clear();
        known = -1;
        fd = m_root.get();
    }
    for (qsizetype i = known + 1; i < folders; ++i) {
        const int child = step(fd, components[i], prefixes[i], entry);
        m_open[prefixes[i]] = UniqueFd(child);
        fd = child;
    }
    return fd;
}

int ExtractionTree::step(int parent, const QString& name, const QString& relative, const QString& entry)
{
    const QByteArray bytes = FileName::encode(name);
    // A folder that vanishes again right after it was made is given up on.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int child = ::openat(parent, bytes.constData(), folderFlags);
        if (child >= 0) {
            mark(child);
            return child;
        }
        const int error = errno;
        if (error == ENOENT) {
            if (::mkdirat(parent, bytes.constData(), 0777) == 0)
                m_made.insert(relative);
            else if (errno != EEXIST)
                throw FileOperationError::failed(pathOf(relative), errno);
            // The next round opens the folder, whether it was made here or appeared between the
            // two calls (EEXIST).
            continue;
        }
        // The error from openat() may not tell a link from a plain file, so the name itself is
        // examined.
        struct stat info { };
        if (::fstatat(parent, bytes.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
            throw ArchiveError::linkOnTheWay(entry, relative);
        if (error == EACCES) {
            // A folder we may search but not read still leads on.
            const int searchOnly = ::openat(parent, bytes.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (searchOnly >= 0)
                return searchOnly;
        }
        throw FileOperationError::failed(pathOf(relative), error == ELOOP ? ENOTDIR : error);
    }
    throw FileOperationError::failed(pathOf(relative), ENOENT);
}

UniqueFd ExtractionTree::open(const QString& relative, int flags) const
{
    const QStringList components = relative.split(u'/', Qt::SkipEmptyParts);
    // The caller owns the result, so the destination gets a new descriptor and m_root stays with
    // the tree.
    if (components.isEmpty())
        return UniqueFd(::openat(m_root.get(), ".", flags | O_CLOEXEC));
    UniqueFd folder;
    int fd = m_root.get();
    for (qsizetype i = 0; i + 1 < components.size(); ++i) {
        folder = UniqueFd(::openat(fd, FileName::encode(components[i]).constData(), folderFlags));
        if (!folder.valid())
            return {};
        fd = folder.get();
    }
    return UniqueFd(::openat(fd, FileName::encode(components.last()).constData(), flags | O_NOFOLLOW | O_CLOEXEC));
}

void ExtractionTree::mark(int fd) const
{
    Quarantine::apply(m_mark, fd);
}

} // namespace quon
