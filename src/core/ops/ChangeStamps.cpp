/*
 * Walks a tree once to record a stamp for each item that is not a folder, keyed by its path below
 * the root, and later compares fresh lstat results with those stamps. The stamps must be taken
 * before the copy begins, since an earlier change is already part of them.
 */
#include "core/ops/ChangeStamps.h"

#include "core/base/FileName.h"
#include "core/ops/PlainTextOrder.h"

#include <algorithm>
#include <fts.h>
#include <sys/stat.h>

namespace quon {

namespace {

bool same(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

ChangeStamps ChangeStamps::of(const QString& root)
{
    ChangeStamps result;
    result.m_root = root;
    QByteArray bytes = FileName::encode(root);
    // The key is cut from the walk's path by this length: root "/a/" becomes "/a", so "/a/sub/b"
    // yields "sub/b".
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    char* roots[] = {bytes.data(), nullptr};
    // FTS_PHYSICAL stamps a link itself, as the later lstat does. FTS_NOCHDIR leaves the working
    // directory alone, which the whole process shares.
    FTS* walk = ::fts_open(roots, FTS_PHYSICAL | FTS_NOCHDIR, nullptr);
    if (!walk)
        return result;
    while (const FTSENT* entry = ::fts_read(walk)) {
        // Folders, and what could not be read, carry no stamp.
        if (entry->fts_info == FTS_D || entry->fts_info == FTS_DP || entry->fts_info == FTS_DNR
            || entry->fts_info == FTS_ERR || entry->fts_info == FTS_NS || entry->fts_info == FTS_DC)
            continue;
        const QString key = entry->fts_level == 0
            ? QString()
            : FileName::decode(entry->fts_path + bytes.size() + 1, qsizetype(entry->fts_pathlen) - bytes.size() - 1);
        const struct stat& info = *entry->fts_statp;
        result.m_stamps.insert(key, {info.st_ino, info.st_nlink, info.st_mtim, info.st_ctim});
    }
    ::fts_close(walk);
    return result;
}

bool ChangeStamps::changed(const QString& key) const
{
    const auto stamp = m_stamps.constFind(key);
    if (stamp == m_stamps.cend())
        return false;
    struct stat info { };
    if (::lstat(FileName::encode(joined(m_root, key)).constData(), &info) != 0)
        return false;
    // A link count falling from 2 to 1 explains a new status-change time. With the count equal or
    // higher, that time reveals a write whose modification time was set back.
    return info.st_ino != stamp->inode || !same(info.st_mtim, stamp->modified)
        || (!same(info.st_ctim, stamp->statusChanged) && info.st_nlink >= stamp->links);
}

QString ChangeStamps::joined(const QString& root, const QString& key)
{
    return key.isEmpty() ? root : root + u'/' + key;
}

QStringList ChangeStamps::changedKeys() const
{
    QStringList keys;
    for (auto stamp = m_stamps.cbegin(); stamp != m_stamps.cend(); ++stamp) {
        if (changed(stamp.key()))
            keys.append(stamp.key());
    }
    // The hash iterates in no fixed order.
    std::sort(keys.begin(), keys.end(), plainTextLess);
    return keys;
}

} // namespace quon
