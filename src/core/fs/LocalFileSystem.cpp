/*
 * Serves plain local paths by passing work on to a directory lister and a file engine. Each
 * asynchronous call turns its virtual paths into real ones, starts a background job, waits there
 * for the engine and converts the outcome back to virtual paths. Copies and moves compute their
 * resulting paths from the inputs after the engine has finished.
 */
#include "core/fs/LocalFileSystem.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperator.h"

#include <sys/stat.h>

namespace quon {

LocalFileSystem::LocalFileSystem(
    std::shared_ptr<const DirectoryLister> lister, std::shared_ptr<FileOperator> operations)
    : m_lister(std::move(lister)), m_operations(std::move(operations))
{
}

QString LocalFileSystem::identity() const
{
    return QStringLiteral("file");
}

bool LocalFileSystem::deletesToTrash() const
{
    return true;
}

QFuture<QList<FileEntry>> LocalFileSystem::list(const VirtualPath& folder) const
{
    // The job captures the lister and the path, not `this`, so it holds what it needs by itself;
    // the other jobs here do the same with the engine.
    return offCaller([lister = m_lister, path = folder.real] { return lister->list(path); });
}

// Gives one path for each source, in the same order: "/a/x.txt" into "/b" gives "/b/x.txt", or
// "/b/y.txt" when its entry in `naming` is "y.txt".
QStringList LocalFileSystem::landings(
    const QStringList& sources, const QString& into, const std::optional<QStringList>& naming)
{
    QStringList result;
    result.reserve(sources.size());
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // `naming`, when given, must have an entry for every source, as it is read by the source's
        // index.
        const QString name = naming ? FileOperator::validLeaf(naming->at(i)) : PathText::lastComponent(sources[i]);
        result.append(PathText::appendingComponent(into, name));
    }
    return result;
}

QFuture<QStringList> LocalFileSystem::copyOut(
    const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const
{
    return offCaller([engine = m_operations, sources = realPaths(items), into, naming] {
        // The paths are worked out only once the copy is over, so a copy that throws returns none.
        awaitOnPool(engine->copy(sources, into, naming));
        return landings(sources, into, naming);
    });
}

QFuture<QList<VirtualPath>> LocalFileSystem::copyIn(
    const QStringList& localPaths, const VirtualPath& into, const std::optional<QStringList>& naming) const
{
    // The sources are already local path texts here; only the target folder has to be unwrapped.
    return offCaller([engine = m_operations, localPaths, folder = into.real, naming] {
        awaitOnPool(engine->copy(localPaths, folder, naming));
        return localPlaces(landings(localPaths, folder, naming));
    });
}

QFuture<QList<VirtualPath>> LocalFileSystem::move(
    const QList<VirtualPath>& items, const VirtualPath& into, const std::optional<QStringList>& naming) const
{
    return offCaller([engine = m_operations, sources = realPaths(items), folder = into.real, naming] {
        awaitOnPool(engine->move(sources, folder, naming));
        return localPlaces(landings(sources, folder, naming));
    });
}

QFuture<void> LocalFileSystem::deleteItems(const QList<VirtualPath>& items, bool permanently) const
{
    return offCaller([engine = m_operations, paths = realPaths(items), permanently] {
        // Only the permanent case calls remove; otherwise the items go to the trash, in line with
        // deletesToTrash().
        if (permanently)
            awaitOnPool(engine->remove(paths));
        else
            awaitOnPool(engine->trash(paths));
    });
}

QFuture<VirtualPath> LocalFileSystem::makeDirectory(const QString& named, const VirtualPath& in) const
{
    return offCaller([engine = m_operations, named, folder = in.real] {
        // The path comes from the engine's answer rather than from landings(), so it is the one
        // the engine reports for the new folder.
        return VirtualPath(awaitOnPool(engine->createDirectory(named, folder)));
    });
}

QFuture<VirtualPath> LocalFileSystem::rename(const VirtualPath& item, const QString& to) const
{
    return offCaller([engine = m_operations, path = item.real, to] {
        return VirtualPath(awaitOnPool(engine->renameItem(path, to)));
    });
}

QFuture<std::optional<FileEntry::Kind>> LocalFileSystem::kind(const VirtualPath& path) const
{
    return offCaller([real = path.real]() -> std::optional<FileEntry::Kind> {
        struct stat info { };
        // Any failure of stat gives nothing, a folder on the way that may not be searched as well
        // as a missing item.
        if (::stat(FileName::encode(real).constData(), &info) != 0)
            return std::nullopt;
        // Whatever is not a folder counts as a file here, devices and sockets included.
        return S_ISDIR(info.st_mode) ? FileEntry::Kind::directory : FileEntry::Kind::file;
    });
}

} // namespace quon
