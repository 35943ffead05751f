/*
 * Builds a panel's listing with blocking calls: the provider lists the place, the ".." row is
 * added, remembered sizes are fetched, the rows are sorted with them, and a local place is matched
 * to its repository. run adds one second attempt at the nearest existing folder when the first
 * fails with an Error. Other exceptions pass straight through.
 */
#include "model/panel/PanelListing.h"

#include "core/base/Background.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "model/panel/PanelSizes.h"

#include <QCoreApplication>
#include <sys/stat.h>

namespace quon {

namespace {

bool isDirectory(const QString& path)
{
    // stat follows symbolic links, so a link to a folder counts as a folder. A failure of whatever
    // cause, such as a parent that may not be searched, reads as false.
    struct stat info { };
    return ::stat(FileName::encode(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const QString& path)
{
    struct stat info { };
    return ::stat(FileName::encode(path).constData(), &info) == 0;
}

} // namespace

FileEntry PanelListing::parentRow()
{
    return FileEntry(QStringLiteral(".."), 0, 0, FileEntry::Kind::directory, 0, FileEntry::unknownID,
        FileEntry::unknownID, false, false);
}

bool PanelListing::hasParentRow(const VirtualPath& place)
{
    return !place.isFilesystemRoot();
}

EntrySort::DirectorySize PanelListing::sizesOf(const QHash<QString, DirectorySizeState>& sizes)
{
    if (sizes.isEmpty())
        return {};
    // The function refers to the hash without copying it, so the hash must outlive the sort that
    // calls it.
    return [&sizes](const FileEntry& entry) -> std::optional<qint64> {
        const auto found = sizes.constFind(entry.name);
        return found == sizes.cend() ? std::nullopt : found->bytes();
    };
}

std::optional<VirtualPath> PanelListing::nearestExisting(const VirtualPath& place)
{
    if (place.remote)
        return std::nullopt;
    // A place inside an archive needs the archive to exist; a plain place needs a folder, so a
    // file that took the folder's name also leads to the walk below.
    if (place.inside ? exists(place.real) : isDirectory(place.real))
        return std::nullopt;
    // With only "/a" left of "/a/b/c", the walk tries "/a/b", then returns "/a".
    QString path = place.real;
    // A relative path has no "/" ancestor; its walk ends at "/" all the same.
    while (path != u"/" && !path.isEmpty()) {
        path = PathText::deletingLastComponent(path);
        if (!path.isEmpty() && isDirectory(path))
            return VirtualPath(path);
    }
    return VirtualPath(QStringLiteral("/"));
}

PanelListing PanelListingRequest::listing(const VirtualPath& place) const
{
    const ProviderHandle provider = FileSystems::provider(place, local);
    if (!provider) {
        //: A panel was asked to list a kind of place this build cannot open; %1 is the place.
        throw Error(QCoreApplication::translate("PanelListing", "Cannot open %1 here.").arg(place.display()));
    }
    QList<FileEntry> entries = awaitOnPool(provider->list(place));
    if (PanelListing::hasParentRow(place))
        entries.append(PanelListing::parentRow());

    PanelListing result;
    result.location = place;
    // The sizes must be in the result before the sort, which reads them from there.
    result.sizes = awaitOnPool(PanelSizes::cachedSizes(entries, place, sizeScope));
    result.entries
        = sort.sorted(std::move(entries), ascending, EntrySort::numericNames(), PanelListing::sizesOf(result.sizes));
    if (place.isLocal())
        result.repository = GitRepository::find(place.real);
    return result;
}

PanelListing PanelListingRequest::run() const
{
    try {
        return listing(location);
    } catch (const Error&) {
        // A place that still exists yields no fallback, so a folder that is there but cannot be
        // read reports its error instead of sending the panel elsewhere.
        const std::optional<VirtualPath> fallback
            = fallingBack ? PanelListing::nearestExisting(location) : std::nullopt;
        if (!fallback)
            throw;
        // Saved now because a plain throw in the inner handler would pass on the fallback's error.
        const std::exception_ptr first = std::current_exception();
        try {
            return listing(*fallback);
        } catch (const Error&) {
            std::rethrow_exception(first);
        }
    }
}

} // namespace quon
