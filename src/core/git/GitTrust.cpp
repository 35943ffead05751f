/*
 * Keeps the trusted roots in a hash that is filled from the database at opening and answers every
 * later question. Granting and withdrawing trust change the hash and, where asked, the table under
 * one lock. The signal goes out after the lock is released, because a directly connected slot may
 * call back into the store and the mutex is not recursive.
 */
#include "core/git/GitTrust.h"

#include "core/base/FileName.h"
#include "core/base/SqliteStatement.h"
#include "core/fs/StateDatabase.h"
#include "core/fs/StateFolder.h"

#include <QDateTime>
#include <fcntl.h>
#include <sys/stat.h>

namespace quon {

std::optional<GitTrust::FolderIdentity> GitTrust::identityOf(const QString& folder)
{
    struct statx info;
    if (::statx(AT_FDCWD, FileName::encode(folder).constData(), 0, STATX_INO | STATX_BTIME | STATX_CTIME, &info) != 0)
        return std::nullopt;
    // The returned mask tells whether the file system supplied a birth time; asking for one does
    // not guarantee it.
    const statx_timestamp& time = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
    // Widened before multiplying, so the product is computed in 64 bits: 5 s and 7 ns give
    // 5000000007.
    return FolderIdentity {info.stx_ino, qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec};
}

GitTrust::GitTrust(const QString& path)
{
    m_db = StateDatabase::open(path);
    if (!m_db.isOpen())
        return;
    m_db.exec("CREATE TABLE IF NOT EXISTS git_trusted (\n"
              "    root TEXT PRIMARY KEY,\n"
              "    inode INTEGER NOT NULL,\n"
              "    added REAL NOT NULL,\n"
              "    born INTEGER\n"
              ");");
    // Tables of earlier versions have no birth time: their rows stay, and read as untrusted.
    if (!SqliteStatement(m_db.handle(), "SELECT born FROM git_trusted LIMIT 0").ok())
        m_db.exec("ALTER TABLE git_trusted ADD COLUMN born INTEGER");
    SqliteStatement rows(m_db.handle(), "SELECT root, inode, born FROM git_trusted");
    if (!rows.ok())
        return;
    while (rows.step()) {
        const std::optional<QString> root = rows.pathAt(0);
        // SQLite integers are signed, so the inode is cast to qint64 when stored and back here,
        // which restores even the largest numbers.
        if (root && !rows.isNull(2))
            m_trusted.insert(*root, {quint64(rows.int64At(1)), rows.int64At(2)});
    }
}

GitTrust::~GitTrust() = default;

GitTrust& GitTrust::shared()
{
    static GitTrust store(StateFolder::database());
    return store;
}

bool GitTrust::isTrusted(const GitRepository& repository) const
{
    // The record is copied out so that the file system is examined without the lock, and a slow
    // disk holds up no other thread.
    std::optional<FolderIdentity> recorded;
    {
        std::lock_guard guard(m_lock);
        const auto found = m_trusted.constFind(repository.root);
        if (found == m_trusted.cend())
            return false;
        recorded = *found;
    }
    // A folder that cannot be examined gives none, which never equals a recorded identity, so it
    // reads as untrusted.
    return identityOf(repository.gitDirectory) == recorded;
}

void GitTrust::trust(const GitRepository& repository, Keeping keeping)
{
    const std::optional<FolderIdentity> identity = identityOf(repository.gitDirectory);
    if (!identity)
        return;
    {
        std::lock_guard guard(m_lock);
        m_trusted.insert(repository.root, *identity);
        // Trust for this run leaves an older row of the same root in place, and the next start
        // reads that row again.
        if (keeping == Keeping::stored) {
            SqliteStatement insert(
                m_db.handle(), "INSERT OR REPLACE INTO git_trusted (root, inode, added, born) VALUES (?, ?, ?, ?)");
            if (insert.ok()) {
                insert.bindPath(1, repository.root);
                insert.bind(2, qint64(identity->inode));
                insert.bind(3, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
                insert.bind(4, identity->born);
                insert.step();
            }
        }
    }
    emit didChange();
}

void GitTrust::stopTrusting(const GitRepository& repository)
{
    {
        std::lock_guard guard(m_lock);
        // The entry goes whatever identity it holds and however it was kept, and the row goes with
        // it, so the next start does not bring it back.
        m_trusted.remove(repository.root);
        SqliteStatement remove(m_db.handle(), "DELETE FROM git_trusted WHERE root = ?");
        if (remove.ok()) {
            remove.bindPath(1, repository.root);
            remove.step();
        }
    }
    emit didChange();
}

} // namespace quon
