#include "core/fs/SizeWalk.h"

#include "core/fs/BulkLister.h"
#include "core/fs/PseudoMounts.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace quon {

namespace {

// One folder's own share: its files, and the subfolders still to walk.
struct Listed {
    qint64 bytes = 0;
    bool partial = false;
    QStringList subfolders;
};

using ListOne = std::function<Listed(const QString&)>;

Listed tally(const QList<FileEntry>& rows)
{
    Listed listed;
    for (const FileEntry& row : rows) {
        if (row.isSymlink || row.name == u"." || row.name == u"..")
            continue;
        // A file whose size could not be read makes the total a lower bound.
        if (row.statusUnknown && row.kind != FileEntry::Kind::directory)
            listed.partial = true;
        if (row.kind == FileEntry::Kind::directory)
            listed.subfolders.append(row.name);
        else if (row.kind == FileEntry::Kind::file)
            listed.bytes += row.size;
    }
    return listed;
}

QString child(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

// Lists folders on up to `threads` threads (the caller's included; helpers start
// only once there is more than one folder waiting), then adds the totals up
// from the leaves: a folder is always recorded after its parent, so walking the
// records backwards sees every child before its parent.
class Walker {
public:
    Walker(ListOne listOne, int threads) : m_listOne(std::move(listOne)), m_maxHelpers(std::max(0, threads - 1)) { }

    SizeWalk::Totals run(const QString& root)
    {
        m_folders.push_back({root, -1});
        m_pending.push_back(0);
        work();
        for (std::thread& helper : m_helpers)
            helper.join();
        SizeWalk::Totals totals;
        totals.reserve(qsizetype(m_folders.size()));
        for (qsizetype i = qsizetype(m_folders.size()) - 1; i >= 0; --i) {
            const Folder& folder = m_folders[size_t(i)];
            if (folder.parent >= 0) {
                DirectoryTotal& parent = m_folders[size_t(folder.parent)].total;
                parent.bytes += folder.total.bytes;
                parent.partial = parent.partial || folder.total.partial;
            }
            totals.insert(folder.path, folder.total);
        }
        return totals;
    }

private:
    struct Folder {
        QString path;
        qsizetype parent;
        DirectoryTotal total;
    };

    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_pending.empty() || m_busy == 0; });
            if (m_pending.empty())
                return;
            const qsizetype index = m_pending.back();
            m_pending.pop_back();
            ++m_busy;
            const QString path = m_folders[size_t(index)].path;
            lock.unlock();
            Listed listed = m_listOne(path);
            lock.lock();
            --m_busy;
            m_folders[size_t(index)].total = {listed.bytes, listed.partial};
            for (const QString& name : listed.subfolders) {
                m_folders.push_back({child(path, name), index, {}});
                m_pending.push_back(qsizetype(m_folders.size()) - 1);
            }
            if (m_pending.size() > 1 && int(m_helpers.size()) < m_maxHelpers)
                m_helpers.emplace_back([this] { work(); });
            if (!listed.subfolders.isEmpty() || m_busy == 0)
                m_wake.notify_all();
        }
    }

    ListOne m_listOne;
    int m_maxHelpers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Folder> m_folders;
    std::vector<qsizetype> m_pending;
    int m_busy = 0;
    std::vector<std::thread> m_helpers;
};

// Pseudo file systems count nothing: the walk root inside one, or a mount point
// of one met on the way.
ListOne skippingPseudo(const QString& root, ListOne listOne)
{
    const PseudoMounts pseudo = PseudoMounts::current();
    const bool rootIsPseudo = pseudo.covers(root);
    return [pseudo, rootIsPseudo, root, listOne = std::move(listOne)](const QString& path) {
        if (pseudo.isMountPoint(path) || (rootIsPseudo && path == root))
            return Listed();
        return listOne(path);
    };
}

} // namespace

int SizeWalk::defaultThreads()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

SizeWalk::Totals SizeWalk::local(const QString& root, int threads)
{
    const BulkLister lister(BulkLister::defaultBufferSize);
    const ListOne listOne = [&lister](const QString& path) {
        try {
            return tally(lister.list(path));
        } catch (...) {
            return Listed {0, true, {}};
        }
    };
    return Walker(skippingPseudo(root, listOne), threads).run(root);
}

SizeWalk::Totals SizeWalk::listed(const QString& root, const Listing& listing, const std::function<bool()>& cancelled)
{
    const ListOne listOne = [&listing, &cancelled](const QString& path) {
        if (cancelled())
            return Listed {0, true, {}};
        try {
            return tally(listing(path).result());
        } catch (...) {
            return Listed {0, true, {}};
        }
    };
    return Walker(skippingPseudo(root, listOne), 1).run(root);
}

} // namespace quon
