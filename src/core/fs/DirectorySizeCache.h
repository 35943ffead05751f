#pragma once

#include "core/base/SerialExecutor.h"
#include "core/fs/DirectorySizeState.h"
#include "core/fs/DirectorySizeStore.h"
#include "core/fs/ItemFootprint.h"
#include "core/fs/SizeWalk.h"

#include <QFuture>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <memory>

namespace quon {

// Every folder total learnt in this run, and through the store those of earlier
// runs. After the program's own copies, moves, deletions and new folders it
// adjusts the totals above the changed item instead of walking again. An actor:
// each call is queued on the cache's own thread and answered through a future;
// walks run elsewhere, so the cache answers other calls meanwhile.
class DirectorySizeCache {
public:
    // Scope "user": the local disk as the user sees it.
    static DirectorySizeCache& shared();
    // Scope "root": the local disk seen as root, listed through root mode.
    static DirectorySizeCache& root();

    // Over `store`, or in memory only without one.
    explicit DirectorySizeCache(std::unique_ptr<DirectorySizeStore> store);
    ~DirectorySizeCache(); // waits for running walks
    DirectorySizeCache(const DirectorySizeCache&) = delete;
    DirectorySizeCache& operator=(const DirectorySizeCache&) = delete;

    // The total of a folder, measured in this run or remembered.
    QFuture<std::optional<DirectoryTotal>> known(const QString& path);
    QFuture<std::optional<DirectorySizeState>> state(const QString& path);
    // The states of the paths that have one.
    QFuture<QHash<QString, DirectorySizeState>> states(const QStringList& paths);

    // The total of a local folder, walked unless measured in this run already.
    // A second call for a folder being walked walks again.
    QFuture<qint64> size(const QString& path);
    // The same through `listing` (root mode's privileged listing). Cancelling
    // the future stops listing: the folders left count 0, partial.
    QFuture<qint64> size(const QString& path, SizeWalk::Listing listing);

    QFuture<void> forgetAll();
    // Drops the totals of `path` and of everything below it.
    QFuture<void> forget(const QString& path);

    // An item as it stands on the disk (a final link not followed).
    QFuture<ItemFootprint> footprint(const QString& path);
    // An item as a listing row shows it.
    QFuture<ItemFootprint> footprint(const FileEntry& entry, const QString& path);

    // Reported outcomes of the program's own operations.
    QFuture<void> removed(const ItemFootprint& footprint);
    QFuture<void> added(const ItemFootprint& footprint, const QString& destination);
    QFuture<void> moved(const ItemFootprint& footprint, const QString& destination);
    QFuture<void> created(const QString& directory);

private:
    struct Node {
        DirectoryTotal total;
        bool fresh = false; // measured in this run, not loaded from the store
    };

    using Cancelled = std::function<bool()>;
    using Walk = std::function<SizeWalk::Totals(const QString& root, const Cancelled& cancelled)>;
    QFuture<qint64> computeSize(const QString& path, Walk walk);
    std::optional<Node> node(const QString& path);
    std::optional<DirectorySizeState> stateOf(const QString& path);
    void merge(const QString& path, const SizeWalk::Totals& totals);
    void set(const QString& path, Node node);
    void charge(const QString& path, std::optional<qint64> change, bool partial);
    void copyTotals(const QString& from, const QString& to);
    void dropSubtree(const QString& path);
    void store(const std::vector<DirectorySizeStore::Item>& items);

    QHash<QString, Node> m_nodes;
    QSet<QString> m_inFlight;
    QSet<QString> m_absent; // known to have no row in the store
    std::unique_ptr<DirectorySizeStore> m_store;
    // Destroyed in reverse: walks end first and queue their merges, which the
    // executor still runs, while the fields above still exist.
    SerialExecutor m_executor;
    QThreadPool m_walks;
};

} // namespace quon
