#include "core/search/FileSearch.h"

#include "core/base/Background.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/fs/ArchiveFormats.h"
#include "core/fs/BulkLister.h"
#include "core/fs/ListingFailure.h"
#include "core/fs/PseudoMounts.h"
#include "core/remote/SFTPFileSystem.h"
#include "core/search/FileSearchMatcher.h"

#include <QScopeGuard>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <vector>

namespace quon::FileSearch {

namespace {

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

// Content tests share the cores; hits still enter the batch in the walk's order.
QThreadPool& contentPool()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return made;
    }();
    return *pool;
}

// One entry of a folder as the walk sees it: the record's name and what is
// known of its kind; the row is read only for what the walk keeps.
struct Item {
    QString name;
    unsigned char type;
    std::optional<FileEntry> row; // read at once for a remote entry
    bool holdsContent = false;

    bool hidden() const { return name.startsWith(u'.') || (row && row->isHidden); }

    // Links and records without a type are read at once: their kind decides.
    // `folder` is the open folder of a local entry; a remote one has its row.
    FileEntry::Kind kind(int folder)
    {
        if (type != DT_LNK && type != DT_UNKNOWN)
            return BulkLister::kindOfType(type);
        return read(folder) ? row->kind : FileEntry::Kind::other;
    }
    bool isLink(int folder)
    {
        if (type != DT_LNK && type != DT_UNKNOWN)
            return false;
        return read(folder) && row->isSymlink;
    }
    bool read(int folder)
    {
        if (!row)
            row = BulkLister::rowIn(folder, name);
        return row.has_value();
    }
};

// A listed folder on its way to the batch: its entries, newest name first,
// and the content tests of its files, which run while later folders are listed.
struct Visit {
    QString folder;
    QString prefix; // its path below the root, with a trailing "/" unless it is the root
    std::vector<Item> items;
    UniqueFd handle; // the local folder, for reading its entries by name
    std::vector<Item*> candidates; // files tested: those whose names match
    QFuture<void> tests; // a default future counts as finished
};

// Folders are listed and files tested on the local disk, or over SFTP for a
// root on a host; nothing else differs.
class Walk {
public:
    Walk(const FileSearchMatcher& matcher, SearchBatch& batch, const std::atomic_bool& stop,
        std::optional<RemoteHost> host, SFTPConnections& connections)
        : m_matcher(matcher), m_query(matcher.query()), m_batch(batch), m_stop(stop),
          m_pseudo(host ? PseudoMounts() : PseudoMounts::current()), m_host(std::move(host)),
          m_remote(m_host ? std::make_unique<SFTPFileSystem>(*m_host, connections) : nullptr)
    {
    }

    // Folders are listed ahead of the batch while their files are tested on
    // the content pool; each folder's hits still go out in the walk's order.
    void run(const QString& root)
    {
        m_pending.push_back({root, QString()});
        const auto settle = qScopeGuard([this] {
            for (Visit& visit : m_visits) {
                visit.tests.cancel();
                visit.tests.waitForFinished();
            }
        });
        while (!m_pending.empty() || !m_visits.empty()) {
            checkStop(m_stop);
            while (!m_visits.empty() && m_visits.front().tests.isFinished()) {
                report(m_visits.front());
                m_tested -= qsizetype(m_visits.front().candidates.size());
                m_visits.pop_front();
            }
            if (!m_pending.empty() && m_tested < testedAhead) {
                const auto [folder, prefix] = std::move(m_pending.back());
                m_pending.pop_back();
                list(folder, prefix);
            } else if (!m_visits.empty()) {
                m_visits.front().tests.waitForFinished();
            }
        }
    }

private:
    // Files under test in folders listed ahead of the batch, at most.
    static constexpr qsizetype testedAhead = 4096;

    // Lists `folder`, queues its sub-folders and starts testing its files.
    void list(const QString& folder, const QString& prefix)
    {
        Visit visit {folder, prefix, {}, {}, {}, {}};
        try {
            visit.items = listed(folder);
        } catch (...) {
            return; // a folder that cannot be read is passed over
        }
        if (!m_remote) {
            visit.handle = UniqueFd(::open(FileName::encode(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!visit.handle.valid())
                return; // gone since it was listed
        }
        const int handle = visit.handle.get();
        for (Item& item : visit.items) {
            if (!m_query.includeHidden && item.hidden())
                continue;
            if (item.kind(handle) != FileEntry::Kind::directory || item.isLink(handle))
                continue;
            const QString place = joined(folder, item.name);
            if (!m_pseudo.isMountPoint(place))
                m_pending.push_back({place, prefix + item.name + u'/'});
        }
        if (m_query.looksInside())
            testContents(visit);
        m_tested += qsizetype(visit.candidates.size());
        m_visits.push_back(std::move(visit));
    }

    // Which regular files whose names match hold the content.
    void testContents(Visit& visit)
    {
        for (Item& item : visit.items) {
            if ((!m_query.includeHidden && item.hidden()) || !m_matcher.matchesName(item.name))
                continue;
            if (item.kind(visit.handle.get()) == FileEntry::Kind::file)
                visit.candidates.push_back(&item);
        }
        if (visit.candidates.empty())
            return;
        if (m_remote) {
            // One session per host serves its requests one at a time anyway.
            for (Item* item : std::exchange(visit.candidates, {})) {
                checkStop(m_stop);
                item->holdsContent
                    = remoteContains(placeOf(joined(visit.folder, item->name)), item->row->size, m_matcher, *m_remote);
            }
            return;
        }
        // The candidates' buffer moves with the visit, so the map's iterators stay good.
        visit.tests = QtConcurrent::map(&contentPool(), visit.candidates.begin(), visit.candidates.end(),
            [this, folder = visit.handle.get()](Item* item) {
                item->holdsContent = m_matcher.fileContainsAt(folder, FileName::encode(item->name), &m_stop);
            });
    }

    // Hands the hits of a listed folder to the batch, its archives' right after them.
    void report(Visit& visit)
    {
        m_batch.setCurrent(placeOf(visit.folder).display());
        m_batch.flushIfDue();
        const QString& folder = visit.folder;
        for (Item& item : visit.items) {
            checkStop(m_stop);
            if (!m_query.includeHidden && item.hidden())
                continue;
            const FileEntry::Kind kind = item.kind(visit.handle.get());
            // Paths are joined only for what is kept: most entries are not.
            if (kind == FileEntry::Kind::directory) {
                if (!m_query.looksInside() && m_matcher.matchesName(item.name))
                    add(visit, item);
                continue;
            }
            if (m_query.looksInside() ? item.holdsContent : m_matcher.matchesName(item.name))
                add(visit, item);
            if (m_query.searchArchives && !m_host && kind == FileEntry::Kind::file
                && ArchiveFormats::isArchive(item.name))
                searchInside(joined(folder, item.name), visit.prefix + item.name);
        }
    }

    void add(const Visit& visit, Item& item)
    {
        if (item.read(visit.handle.get()))
            m_batch.add({placeOf(joined(visit.folder, item.name)), item.row->renamed(visit.prefix + item.name)});
    }

    VirtualPath placeOf(const QString& path) const { return m_host ? VirtualPath(*m_host, path) : VirtualPath(path); }

    // The entries of `folder`, the last name first.
    std::vector<Item> listed(const QString& folder) const
    {
        const auto later = [](const auto& a, const auto& b) { return a.name > b.name; };
        std::vector<Item> items;
        if (m_remote) {
            QList<FileEntry> entries = awaitOnPool(m_remote->list(placeOf(folder)));
            std::sort(entries.begin(), entries.end(), later);
            for (FileEntry& entry : entries)
                items.push_back({entry.name, DT_UNKNOWN, std::move(entry)});
            return items;
        }
        QList<BulkLister::Record> records = m_lister.records(folder);
        std::sort(records.begin(), records.end(), later);
        items.reserve(size_t(records.size()));
        for (BulkLister::Record& record : records)
            items.push_back({std::move(record.name), record.type, std::nullopt});
        return items;
    }

    void searchInside(const QString& archive, const QString& relative)
    {
        m_batch.setCurrent(archive);
        m_batch.flushIfDue();
        try {
            searchArchive(archive, QString(), relative + u'/', m_matcher, m_batch, m_stop);
        } catch (const Error&) {
            // an archive that cannot be read during a walk is passed over
        }
    }

    const FileSearchMatcher& m_matcher;
    const FileSearchQuery& m_query;
    SearchBatch& m_batch;
    const std::atomic_bool& m_stop;
    const PseudoMounts m_pseudo;
    const std::optional<RemoteHost> m_host;
    const std::unique_ptr<SFTPFileSystem> m_remote;
    const BulkLister m_lister;
    std::vector<std::pair<QString, QString>> m_pending; // folder and its relative prefix, last in first out
    std::deque<Visit> m_visits; // listed, hits not yet reported; their items stay in place
    qsizetype m_tested = 0; // files under test in m_visits
};

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

} // namespace

bool remoteContains(const VirtualPath& place, qint64 size, const FileSearchMatcher& matcher, const SFTPFileSystem& host)
{
    if (!place.remote || size > remoteContentLimit)
        return false;
    try {
        ContentScanner scanner = matcher.scanner();
        return scanner.feed(awaitOnPool(host.read(place)));
    } catch (...) {
        return false; // every failure of the host counts as not holding it
    }
}

void checkStop(const std::atomic_bool& stop)
{
    if (stop.load(std::memory_order_relaxed))
        throw Cancelled();
}

std::optional<QByteArray> hexBytes(QStringView text)
{
    QString digits = text.toString().toLower();
    digits.remove(QStringLiteral("0x"));
    digits.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u',' || c == u':' || c == u'-'; });
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits[i]);
        const int low = hexDigit(digits[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high << 4 | low));
    }
    return bytes;
}

void run(const FileSearchQuery& query, const VirtualPath& root, const SearchBatch::Report& report,
    const std::atomic_bool& stop, SFTPConnections* connections)
{
    const FileSearchMatcher matcher(query);
    SearchBatch batch(report);
    if (root.inside) {
        searchArchive(root.real, *root.inside, QString(), matcher, batch, stop);
    } else {
        Walk(matcher, batch, stop, root.remote, connections ? *connections : SFTPConnections::shared()).run(root.real);
    }
    batch.setCurrent(root.display());
    batch.flush();
}

} // namespace quon::FileSearch
