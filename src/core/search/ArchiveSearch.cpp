/*
 * Searches one archive below an inner folder and adds the hits to a batch. A query on names alone
 * is answered from the cached index, while one that looks inside files streams the archive entry
 * by entry. Both ways share one scope, which decides what lies below the folder, what counts as
 * hidden and how a hit's path is shown. The stop flag is checked along the way in both.
 */
#include "core/archive/ArchiveCache.h"
#include "core/archive/ArchiveHandle.h"
#include "core/archive/ArchiveIndex.h"
#include "core/base/Background.h"
#include "core/base/Error.h"
#include "core/search/FileSearch.h"
#include "core/search/FileSearchMatcher.h"

#include <algorithm>

namespace quon::FileSearch {

namespace {

// The inner paths of an archive search below one inner folder.
class InnerScope {
public:
    // The slash in the base keeps siblings out: under "doc", the base "doc/" holds "doc/a" but not
    // "docs/a". An empty folder gives an empty base, which holds everything.
    InnerScope(const QString& under, const QString& prefix, bool includeHidden)
        : m_under(under), m_base(under.isEmpty() ? QString() : under + u'/'), m_prefix(prefix),
          m_includeHidden(includeHidden)
    {
    }

    bool holdsFolder(const QString& folder) const
    {
        return m_under.isEmpty() || folder == m_under || folder.startsWith(m_base);
    }
    bool holds(const QString& inner) const { return m_base.isEmpty() || inner.startsWith(m_base); }
    // Any component starting with ".", those of the folder searched included.
    bool hides(const QString& inner) const
    {
        // ".env" is caught by its first character and "src/.git/x" by the "/." inside it.
        return !m_includeHidden && (inner.startsWith(u'.') || inner.contains(QStringLiteral("/.")));
    }
    // With "doc" searched and the prefix "p/", "doc/a/b" is shown as "p/a/b".
    QString relative(const QString& inner) const { return m_prefix + inner.mid(m_base.size()); }

private:
    QString m_under;
    QString m_base;
    QString m_prefix;
    bool m_includeHidden;
};

// Names only: the cached index answers without reading the archive again.
void searchIndex(const QString& archive, const InnerScope& scope, const FileSearchMatcher& matcher, SearchBatch& batch,
    const std::atomic_bool& stop)
{
    const ArchiveIndex index = awaitOnPool(ArchiveCache::shared().index(archive));
    QStringList folders = index.children.keys();
    // Sorted so that hits come in a steady order of folders.
    std::sort(folders.begin(), folders.end());
    for (const QString& folder : std::as_const(folders)) {
        if (!scope.holdsFolder(folder))
            continue;
        checkStop(stop);
        for (const FileEntry& entry : index.children.value(folder)) {
            if (!matcher.matchesName(entry.name))
                continue;
            const QString inner = folder.isEmpty() ? entry.name : folder + u'/' + entry.name;
            if (scope.hides(inner))
                continue;
            batch.add({VirtualPath(archive, inner), entry.renamed(scope.relative(inner))});
        }
    }
}

// Names and content: every entry's data streamed once, front to back.
FileSearchHits scanContents(
    const QString& archive, const InnerScope& scope, const FileSearchMatcher& matcher, const std::atomic_bool& stop)
{
    FileSearchHits hits;
    ArchiveHandle handle(archive);
    while (const std::optional<ArchiveHandle::Entry> header = handle.nextHeader()) {
        checkStop(stop);
        const QStringList components = ArchiveIndex::normalizedComponents(header->path);
        const QString inner = components.join(u'/');
        // The order of the tests matters: last() needs a list that is not empty, so that is ruled
        // out first.
        if (header->kind != FileEntry::Kind::file || components.isEmpty() || !scope.holds(inner) || scope.hides(inner)
            || !matcher.matchesName(components.last()))
            continue; // the next header skips the data
        // A new scanner for each entry, so nothing carried over from one file can complete a match
        // in the next.
        ContentScanner scanner = matcher.scanner();
        bool found = false;
        const bool read = handle.readCurrentEntry([&](const char* data, size_t size, int64_t) {
            found = scanner.feed(QByteArrayView(data, qsizetype(size)));
            // Asks for no further blocks once a match or a stop has settled the entry.
            return !found && !stop.load(std::memory_order_relaxed);
        });
        // Reading may have ended because of the stop, so that is checked before the result counts.
        checkStop(stop);
        if (!read || !found)
            continue;
        const QString relative = scope.relative(inner);
        hits.append({VirtualPath(archive, inner),
            FileEntry(relative, header->size, header->mtime, FileEntry::Kind::file, 0644, FileEntry::unknownID,
                FileEntry::unknownID, false, false)});
    }
    return hits;
}

} // namespace

void searchArchive(const QString& archive, const QString& under, const QString& prefix,
    const FileSearchMatcher& matcher, SearchBatch& batch, const std::atomic_bool& stop)
{
    const InnerScope scope(under, prefix, matcher.query().includeHidden);
    if (!matcher.query().looksInside()) {
        searchIndex(archive, scope, matcher, batch, stop);
        return;
    }
    // The hits are added only after the whole archive has been streamed; an exception on the way
    // leaves none of them in the batch.
    for (FileSearchHit& hit : scanContents(archive, scope, matcher, stop))
        batch.add(std::move(hit));
}

} // namespace quon::FileSearch
