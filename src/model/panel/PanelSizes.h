#pragma once

#include "core/fs/DirectorySizeState.h"
#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"
#include "model/panel/FolderSizeSource.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

namespace quon {

// A panel's folder sizes and the free space of its volume. Lives on the main
// thread; the totals come from the place's size scope and arrive one by one.
// The panel tells it each listing it applies and redraws on `sizesChanged`.
class PanelSizes final : public QObject {
    Q_OBJECT

public:
    using Sizes = QHash<QString, DirectorySizeState>;

    // Walks of one request that run at the same time.
    static constexpr int window = 4;

    explicit PanelSizes(SizeScope scope = CacheSizeSource::forPlace, QObject* parent = nullptr);
    ~PanelSizes() override;

    const Sizes& directorySizes() const { return m_sizes; }
    const std::optional<qint64>& freeSpace() const { return m_freeSpace; }

    // The listing of `location` now shown, with the states read along with it.
    void applyListing(const VirtualPath& location, const Sizes& sizes);
    // Patching removed or added these rows: their totals are unknown until measured.
    void forget(const QSet<QString>& names);
    // Search results under `root` have no sizes of their own until asked.
    void clear(const VirtualPath& root);

    // Whether a folder row can be measured in the place's size scope.
    using Measurable = std::function<bool(const QString& name)>;

    // Measures the folder under the cursor, or every folder when the cursor is
    // on "..", of those `measurable` lets through (all when not given). Known
    // totals are measured again only with `force`.
    void request(const QList<FileEntry>& entries, int cursor, bool force, const Measurable& measurable = {});
    // Re-reads the cache's states of every folder row, keeping the rows being measured.
    void refresh(const QList<FileEntry>& allEntries);
    // Forgets every total under the listed folder, in the panel and in the cache.
    void invalidate();
    // Reads the volume's free space off the main thread; the last figure stays meanwhile.
    void updateFreeSpace();

    // The cached states of the folder rows of `entries` in `place`; never measures.
    static QFuture<Sizes> cachedSizes(
        const QList<FileEntry>& entries, const VirtualPath& place, const SizeScope& scope = CacheSizeSource::forPlace);
    // The folder measured for a row.
    static QString folderOf(const VirtualPath& place, const QString& name);

signals:
    // `directorySizes` changed: the rows are drawn again, and sorted again when sorted by size.
    void sizesChanged();
    void freeSpaceChanged();

private:
    struct Measuring;
    void arrived(const VirtualPath& base, const QString& name, const DirectorySizeState& state);
    void setFreeSpace(std::optional<qint64> bytes);

    const SizeScope m_scope;
    VirtualPath m_location;
    Sizes m_sizes;
    std::optional<qint64> m_freeSpace;
    int m_freeSpaceReads = 0; // a newer read drops the answer of an older one
};

} // namespace quon
