/*
 * Keeps folder totals in a hash backed by an optional store, and corrects them as items come and
 * go. The executor's thread is the one place where the hash, the sets and the store are touched,
 * which is why they carry no lock. A walk runs on the pool, touches none of that state, and queues
 * its result back to the executor to be merged. Reported changes climb from the item to the root,
 * adjusting the ancestors that have a total. Callers take an item's footprint before the
 * operation, while the item can still be measured, and report the outcome afterwards.
 */
#include "core/fs/DirectorySizeCache.h"

#include "core/base/FileName.h"

#include <QDateTime>
#include <cerrno>
#include <sys/stat.h>

namespace quon {

namespace {

// Q lies in the subtree of P: Q is P or begins with P + "/".
bool inSubtree(const QString& q, const QString& p)
{
    // A root such as "/" already ends in the separator, and adding another would match nothing.
    // Otherwise the character after the prefix decides: "/a/bc" begins with "/a/b" but is not
    // inside it.
    if (p.endsWith(u'/'))
        return q.startsWith(p);
    return q.startsWith(p) && (q.size() == p.size() || q.at(p.size()) == u'/');
}

// The text before the last "/"; "/" when that is the first character.
std::optional<QString> parentOf(const QString& path)
{
    // Called repeatedly this climbs "/home/a/x", "/home/a", "/home", "/" and then ends with
    // nothing, which stops the loop in charge.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0 || path == u"/")
        return std::nullopt;
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

DirectorySizeCache* makeCache(const char* scope)
{
    // Never torn down: quitting must not wait for a walk of a large tree.
    return new DirectorySizeCache(DirectorySizeStore::ofTheApp(QString::fromLatin1(scope)));
}

} // namespace

DirectorySizeCache& DirectorySizeCache::shared()
{
    static DirectorySizeCache* cache = makeCache("user");
    return *cache;
}

DirectorySizeCache& DirectorySizeCache::root()
{
    static DirectorySizeCache* cache = makeCache("root");
    return *cache;
}

DirectorySizeCache::DirectorySizeCache(std::unique_ptr<DirectorySizeStore> store)
    : m_store(std::move(store)), m_executor("quon-sizes")
{
    // Each walk reads with several threads of its own; a panel asking for many
    // folders at once queues them rather than thrashing the disk.
    m_walks.setMaxThreadCount(4);
    m_walks.setThreadPriority(QThread::LowPriority);
}

DirectorySizeCache::~DirectorySizeCache()
{
    // Waiting here lets each walk queue its merge while the executor is still alive.
    m_walks.waitForDone();
}

QFuture<std::optional<DirectoryTotal>> DirectorySizeCache::known(const QString& path)
{
    return m_executor.run([this, path] {
        const auto found = node(path);
        return found ? std::optional(found->total) : std::nullopt;
    });
}

QFuture<std::optional<DirectorySizeState>> DirectorySizeCache::state(const QString& path)
{
    return m_executor.run([this, path] { return stateOf(path); });
}

QFuture<QHash<QString, DirectorySizeState>> DirectorySizeCache::states(const QStringList& paths)
{
    return m_executor.run([this, paths] {
        QHash<QString, DirectorySizeState> result;
        for (const QString& path : paths) {
            // A path without a total is left out of the result, so callers must treat a missing
            // key as unknown.
            if (const auto found = stateOf(path))
                result.insert(path, *found);
        }
        return result;
    });
}

QFuture<qint64> DirectorySizeCache::size(const QString& path)
{
    // The cancel test is dropped here: a local walk runs to its end even when its future is
    // cancelled.
    return computeSize(path, [](const QString& root, const auto&) { return SizeWalk::local(root); });
}

QFuture<qint64> DirectorySizeCache::size(const QString& path, SizeWalk::Listing listing)
{
    return computeSize(path, [listing = std::move(listing)](const QString& root, const Cancelled& cancelled) {
        return SizeWalk::listed(root, listing, cancelled);
    });
}

QFuture<qint64> DirectorySizeCache::computeSize(const QString& path, Walk walk)
{
    // The promise is shared because the executor task, the walk, its cancel test and the final
    // merge each hold it, and QPromise itself can only be moved.
    auto promise = std::make_shared<QPromise<qint64>>();
    QFuture<qint64> future = promise->future();
    promise->start();
    m_executor.run([this, path, promise, walk = std::move(walk)] {
        // Only a total measured in this run answers at once. The hash is asked directly, since a
        // total loaded from the store is not fresh and would lead to a walk anyway.
        if (const auto found = m_nodes.constFind(path); found != m_nodes.cend() && found->fresh) {
            promise->addResult(found->total.bytes);
            promise->finish();
            return;
        }
        // Marked before the walk is queued, so the folder shows as computing even while it waits
        // for a free pool thread.
        m_inFlight.insert(path);
        m_walks.start([this, path, promise, walk] {
            std::exception_ptr failure;
            SizeWalk::Totals totals;
            try {
                totals = walk(path, [promise] { return promise->isCanceled(); });
            } catch (...) {
                // An exception must not escape into the thread pool; it is carried to the executor
                // and handed to the caller through the future.
                failure = std::current_exception();
            }
            m_executor.run([this, path, promise, totals, failure] {
                // The mark goes first, on failure as well, or the folder would show as computing
                // for good.
                m_inFlight.remove(path);
                if (failure) {
                    promise->setException(failure);
                } else {
                    // Merging before the result is published means that a caller who has the size
                    // also finds it in the cache. A failed walk merges nothing and leaves older
                    // totals as they were.
                    merge(path, totals);
                    promise->addResult(totals.value(path).bytes);
                }
                promise->finish();
            });
        });
    });
    return future;
}

QFuture<void> DirectorySizeCache::forgetAll()
{
    return m_executor.run([this] {
        // The set of absent paths may stay: a path without a row has none in an emptied store
        // either.
        m_nodes.clear();
        if (m_store)
            m_store->removeAll();
    });
}

QFuture<void> DirectorySizeCache::forget(const QString& path)
{
    return m_executor.run([this, path] { dropSubtree(path); });
}

QFuture<ItemFootprint> DirectorySizeCache::footprint(const QString& path)
{
    return m_executor.run([this, path] {
        struct stat status { };
        if (::lstat(FileName::encode(path).constData(), &status) != 0) {
            // Nothing there weighs nothing; what cannot be examined weighs what nobody knows.
            return errno == ENOENT ? ItemFootprint {path, false, 0} : ItemFootprint {path, false, std::nullopt};
        }
        // A folder's weight comes from the cache and never starts a walk; without a total it is
        // unknown. Of the rest only regular files weigh anything, so links, sockets and devices
        // count 0.
        if (S_ISDIR(status.st_mode)) {
            const auto found = node(path);
            return found ? ItemFootprint {path, true, found->total.bytes, found->total.partial}
                         : ItemFootprint {path, true, std::nullopt};
        }
        return ItemFootprint {path, false, S_ISREG(status.st_mode) ? qint64(status.st_size) : 0};
    });
}

QFuture<ItemFootprint> DirectorySizeCache::footprint(const FileEntry& entry, const QString& path)
{
    return m_executor.run([this, entry, path] {
        // Links are tested before folders, because a resolved link's row may carry its target's
        // kind, and the target's weight must not be counted for the link.
        if (entry.isSymlink || entry.kind == FileEntry::Kind::symlink || entry.kind == FileEntry::Kind::other)
            return ItemFootprint {path, false, 0};
        // Without a status the size in the row means nothing. A folder passes on, since its total
        // is looked up by path and not taken from the row.
        if (entry.statusUnknown && !entry.isDirectory())
            return ItemFootprint {path, false, std::nullopt};
        if (entry.kind == FileEntry::Kind::directory) {
            const auto found = node(path);
            return found ? ItemFootprint {path, true, found->total.bytes, found->total.partial}
                         : ItemFootprint {path, true, std::nullopt};
        }
        return ItemFootprint {path, false, entry.size};
    });
}

QFuture<void> DirectorySizeCache::removed(const ItemFootprint& footprint)
{
    return m_executor.run([this, footprint] {
        // Removing 1000 bytes at "/a/b/x" charges -1000 to "/a/b", "/a" and "/", as far as they
        // have totals. An unknown weight stays unknown instead of becoming 0.
        charge(footprint.path, footprint.bytes ? std::optional(-*footprint.bytes) : std::nullopt, false);
        if (footprint.isDirectory)
            dropSubtree(footprint.path);
    });
}

QFuture<void> DirectorySizeCache::added(const ItemFootprint& footprint, const QString& destination)
{
    return m_executor.run([this, footprint, destination] {
        charge(destination, footprint.bytes, footprint.partial);
        if (!footprint.isDirectory)
            return;
        copyTotals(footprint.path, destination);
        // Used when the source folder had no totals left to copy: the weight taken beforehand
        // still gives the destination its own total, though none for the folders inside it.
        if (footprint.bytes && !node(destination))
            set(destination, {{*footprint.bytes, footprint.partial}, true});
    });
}

QFuture<void> DirectorySizeCache::moved(const ItemFootprint& footprint, const QString& destination)
{
    return m_executor.run([this, footprint, destination] {
        // A move onto itself changes nothing; copying and then dropping the
        // subtree would lose its totals.
        if (footprint.path == destination)
            return;
        // Shared ancestors are charged twice and come out even: moving 300 bytes from "/a/b/x" to
        // "/a/c/x" takes 300 from "/a/b", adds 300 to "/a/c" and leaves "/a" as it was.
        charge(footprint.path, footprint.bytes ? std::optional(-*footprint.bytes) : std::nullopt, false);
        charge(destination, footprint.bytes, footprint.partial);
        if (!footprint.isDirectory)
            return;
        // The totals must be copied before the source subtree is dropped, or there would be
        // nothing left to copy.
        copyTotals(footprint.path, destination);
        dropSubtree(footprint.path);
    });
}

QFuture<void> DirectorySizeCache::created(const QString& directory)
{
    // A new folder is known to be empty, so its total is 0 without a walk, and the folders above
    // need no charge.
    return m_executor.run([this, directory] { set(directory, {{0, false}, true}); });
}

std::optional<DirectorySizeCache::Node> DirectorySizeCache::node(const QString& path)
{
    // Looks in memory first, then in the store, and remembers both outcomes, so that a path is not
    // queried again each time a panel asks.
    if (const auto found = m_nodes.constFind(path); found != m_nodes.cend())
        return *found;
    if (!m_store || m_absent.contains(path))
        return std::nullopt;
    if (const auto stored = m_store->bytes(path)) {
        // Loaded totals are not fresh: they are shown as remembered, and a size request still
        // walks the folder.
        const Node loaded {*stored, false};
        m_nodes.insert(path, loaded);
        return loaded;
    }
    m_absent.insert(path);
    return std::nullopt;
}

std::optional<DirectorySizeState> DirectorySizeCache::stateOf(const QString& path)
{
    // A running walk takes precedence over any older total.
    if (m_inFlight.contains(path))
        return DirectorySizeState::computing();
    const auto found = node(path);
    if (!found)
        return std::nullopt;
    return found->fresh ? DirectorySizeState::known(found->total.bytes, found->total.partial)
                        : DirectorySizeState::remembered(found->total.bytes, found->total.partial);
}

void DirectorySizeCache::merge(const QString& path, const SizeWalk::Totals& totals)
{
    // Old totals go first, so that folders which have disappeared since the last walk do not keep
    // theirs.
    dropSubtree(path);
    std::vector<DirectorySizeStore::Item> items;
    items.reserve(size_t(totals.size()));
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        m_nodes.insert(it.key(), {it.value(), true});
        items.emplace_back(it.key(), it.value());
    }
    store(items);
}

void DirectorySizeCache::set(const QString& path, Node node)
{
    m_nodes.insert(path, node);
    store({{path, node.total}});
}

void DirectorySizeCache::charge(const QString& path, std::optional<qint64> change, bool partial)
{
    // An unknown change does not equal 0, so it passes this test and goes on to invalidate the
    // ancestors. A change of 0 still counts when it is partial, because the flag has to spread.
    if (change == 0 && !partial)
        return;
    std::vector<DirectorySizeStore::Item> items;
    for (auto ancestor = parentOf(path); ancestor; ancestor = parentOf(*ancestor)) {
        auto found = node(*ancestor);
        // The climb goes on past a folder without a total, since one higher up may still have its
        // own.
        if (!found)
            continue;
        if (!change) {
            // Its total can no longer be trusted: unknown until walked again.
            m_nodes.remove(*ancestor);
            // The stored row must go too, or the next lookup would load the outdated total again.
            if (m_store)
                m_store->remove(*ancestor);
            continue;
        }
        found->total.bytes += *change;
        // The flag is only ever added here; taking a partial item away does not clear it. The node
        // also keeps its fresh mark, so an adjusted total still spares a walk.
        found->total.partial = found->total.partial || partial;
        m_nodes.insert(*ancestor, *found);
        items.emplace_back(*ancestor, found->total);
    }
    store(items);
}

void DirectorySizeCache::copyTotals(const QString& from, const QString& to)
{
    if (m_store) {
        const auto stored = m_store->subtree(from);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            // Rows not yet loaded join the copy, but a total in memory wins over its stored row.
            if (!m_nodes.contains(it.key()))
                m_nodes.insert(it.key(), {it.value(), false});
        }
    }
    // Copies are gathered apart because inserting into the hash while iterating over it would
    // invalidate the iterator. From "/a/b" to "/x/b", the key "/a/b/c" keeps its tail "/c" and
    // becomes "/x/b/c".
    QHash<QString, Node> copies;
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it) {
        if (inSubtree(it.key(), from))
            copies.insert(to + it.key().mid(from.size()), it.value());
    }
    std::vector<DirectorySizeStore::Item> items;
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        m_nodes.insert(it.key(), it.value());
        items.emplace_back(it.key(), it.value().total);
    }
    store(items);
}

void DirectorySizeCache::dropSubtree(const QString& path)
{
    // The absent set needs no change, since removing rows cannot make an absent path present.
    m_nodes.removeIf([&path](const auto& entry) { return inSubtree(entry.key(), path); });
    if (m_store)
        m_store->removeUnder(path);
}

// Writes totals through, and notes that the store now has them.
void DirectorySizeCache::store(const std::vector<DirectorySizeStore::Item>& items)
{
    if (!m_store)
        return;
    // A path left in the absent set would hide its new row from node once the total is gone from
    // memory.
    for (const auto& item : items)
        m_absent.remove(item.first);
    m_store->put(items, QDateTime::currentDateTimeUtc());
}

} // namespace quon
