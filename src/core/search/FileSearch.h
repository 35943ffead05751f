#pragma once

#include "core/fs/VirtualPath.h"
#include "core/search/FileSearchQuery.h"
#include "core/search/SearchBatch.h"

#include <QByteArray>
#include <QStringView>
#include <atomic>
#include <optional>

namespace quon {

class FileSearchMatcher;
class SFTPConnections;
class SFTPFileSystem;

// The search engine: walks a tree below a root, tests every entry against a
// query and hands the hits to its caller in batches.
namespace FileSearch {

// The bytes a hex text names ("4A 6f", "0x4a,0x6F", "4a:6f", "4A-6F"), or
// nothing when it names none.
std::optional<QByteArray> hexBytes(QStringView text);

// Walks the tree below `root` (a local folder, a folder on a host or a folder inside an archive),
// blocking the calling thread. Reports as SearchBatch says, then once more with
// the rest and the root's display text when the walk is complete. Throws
// FileSearchError for a query that does not compile, Cancelled once `stop` is
// raised (no final report then), and an archive's error when the root lies
// inside that archive. Folders that cannot be read, files that cannot be opened
// and broken archives met on the way are passed over in silence. Never enters
// the mount point of a pseudo file system, nor a link to a folder.
// A root on a host is reached through `connections`, the program's shared pool unless given.
void run(const FileSearchQuery& query, const VirtualPath& root, const SearchBatch::Report& report,
    const std::atomic_bool& stop, SFTPConnections* connections = nullptr);

// Adds the hits inside the archive at `archive`, below its inner folder `under`
// ("" for all of it), to `batch`, each named `prefix` + its path below `under`.
// Never opens an archive inside the archive. Throws ArchiveError and Cancelled.
void searchArchive(const QString& archive, const QString& under, const QString& prefix,
    const FileSearchMatcher& matcher, SearchBatch& batch, const std::atomic_bool& stop);

// Throws Cancelled once `stop` is raised.
void checkStop(const std::atomic_bool& stop);

// A remote file listed larger than this is never read: it would be held whole.
constexpr qint64 remoteContentLimit = 256LL << 20;

// Whether the file at `place` on `host`'s host holds the needle: read whole,
// only when listed at `size` bytes up to the limit; every failure is false.
bool remoteContains(
    const VirtualPath& place, qint64 size, const FileSearchMatcher& matcher, const SFTPFileSystem& host);

} // namespace FileSearch

} // namespace quon
