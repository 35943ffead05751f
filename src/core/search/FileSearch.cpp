#include "core/search/FileSearch.h"

#include "core/base/Error.h"
#include "core/fs/ArchiveFormats.h"
#include "core/fs/BulkLister.h"
#include "core/fs/ListingFailure.h"
#include "core/fs/PseudoMounts.h"
#include "core/remote/SFTPFileSystem.h"
#include "core/search/FileSearchMatcher.h"
#include "core/base/Background.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <dirent.h>
#include <vector>

namespace quon::FileSearch {

namespace {

void checkStop(const std::atomic_bool& stop)
{
    if (stop.load(std::memory_order_relaxed))
        throw Cancelled();
}

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

// Content tests of the files of one folder share the cores; hits still
// enter the batch in the walk's order.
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
    FileEntry::Kind kind(const QString& folder)
    {
        if (type != DT_LNK && type != DT_UNKNOWN)
            return BulkLister::kindOfType(type);
        return read(folder) ? row->kind : FileEntry::Kind::other;
    }
    bool isLink(const QString& folder)
    {
        if (type != DT_LNK && type != DT_UNKNOWN)
            return false;
        return read(folder) && row->isSymlink;
    }
    bool read(const QString& folder)
    {
        if (!row)
            row = BulkLister::row(folder, name);
        return row.has_value();
    }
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

    void run(const QString& root)
    {
        m_pending.push_back({root, QString()});
        while (!m_pending.empty()) {
            const auto [folder, prefix] = std::move(m_pending.back());
            m_pending.pop_back();
            checkStop(m_stop);
            m_batch.setCurrent(placeOf(folder).display());
            m_batch.flushIfDue();
            visit(folder, prefix);
        }
    }

private:
    void visit(const QString& folder, const QString& prefix)
    {
        std::vector<Item> items;
        try {
            items = listed(folder);
        } catch (...) {
            return; // a folder that cannot be read is passed over
        }
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name > b.name; });
        if (m_query.looksInside())
            testContents(folder, items);

        for (Item& item : items) {
            checkStop(m_stop);
            if (!m_query.includeHidden && item.hidden())
                continue;
            const FileEntry::Kind kind = item.kind(folder);
            if (kind == FileEntry::Kind::directory) {
                const QString place = joined(folder, item.name);
                if (!item.isLink(folder) && !m_pseudo.isMountPoint(place))
                    m_pending.push_back({place, prefix + item.name + u'/'});
                if (!m_query.looksInside() && m_matcher.matchesName(item.name))
                    report(folder, item, place, prefix + item.name);
                continue;
            }
            // Paths are joined only for what is kept: most entries are not.
            if (m_query.looksInside() ? item.holdsContent : m_matcher.matchesName(item.name))
                report(folder, item, joined(folder, item.name), prefix + item.name);
            if (m_query.searchArchives && !m_host && kind == FileEntry::Kind::file
                && ArchiveFormats::isArchive(item.name))
                searchInside(joined(folder, item.name), prefix + item.name);
        }
    }

    // Which regular files whose names match hold the content, on several cores at once.
    void testContents(const QString& folder, std::vector<Item>& items)
    {
        std::vector<Item*> candidates;
        for (Item& item : items) {
            if ((!m_query.includeHidden && item.hidden()) || !m_matcher.matchesName(item.name))
                continue;
            if (item.kind(folder) == FileEntry::Kind::file)
                candidates.push_back(&item);
        }
        if (m_remote) {
            // One session per host serves its requests one at a time anyway.
            for (Item* item : candidates) {
                checkStop(m_stop);
                item->holdsContent
                    = remoteContains(placeOf(joined(folder, item->name)), item->row->size, m_matcher, *m_remote);
            }
            return;
        }
        const auto test = [&](Item* item) {
            item->holdsContent = m_matcher.fileContains(joined(folder, item->name), &m_stop);
        };
        if (candidates.size() == 1)
            test(candidates.front());
        else if (candidates.size() > 1)
            QtConcurrent::blockingMap(&contentPool(), candidates, test);
        checkStop(m_stop);
    }

    void report(const QString& folder, Item& item, const QString& place, const QString& relative)
    {
        if (item.read(folder))
            m_batch.add({placeOf(place), item.row->renamed(relative)});
    }

    VirtualPath placeOf(const QString& path) const { return m_host ? VirtualPath(*m_host, path) : VirtualPath(path); }

    std::vector<Item> listed(const QString& folder) const
    {
        std::vector<Item> items;
        if (m_remote) {
            for (FileEntry& entry : awaitOnPool(m_remote->list(placeOf(folder))))
                items.push_back({entry.name, DT_UNKNOWN, std::move(entry)});
            return items;
        }
        for (BulkLister::Record& record : m_lister.records(folder))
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
