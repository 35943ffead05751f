#include "core/git/GitTrust.h"

#include "core/base/FileName.h"
#include "core/base/SqliteStatement.h"
#include "core/fs/StateFolder.h"

#include <QDateTime>
#include <sqlite3.h>
#include <sys/stat.h>

namespace quon {

namespace {

std::optional<quint64> inodeOf(const QString& gitDirectory)
{
    struct stat info;
    if (stat(FileName::encode(gitDirectory).constData(), &info) != 0)
        return std::nullopt;
    return quint64(info.st_ino);
}

} // namespace

GitTrust::GitTrust(const QString& path)
{
    m_db = SqliteDatabase::open(path);
    if (!m_db.isOpen())
        return;
    sqlite3_busy_timeout(m_db.handle(), 2000);
    m_db.exec("CREATE TABLE IF NOT EXISTS git_trusted (\n"
              "    root TEXT PRIMARY KEY,\n"
              "    inode INTEGER NOT NULL,\n"
              "    added REAL NOT NULL\n"
              ");");
    SqliteStatement rows(m_db.handle(), "SELECT root, inode FROM git_trusted");
    if (!rows.ok())
        return;
    while (rows.step()) {
        if (const std::optional<QString> root = rows.pathAt(0))
            m_trusted.insert(*root, quint64(rows.int64At(1)));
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
    std::optional<quint64> recorded;
    {
        std::lock_guard guard(m_lock);
        const auto found = m_trusted.constFind(repository.root);
        if (found == m_trusted.cend())
            return false;
        recorded = *found;
    }
    return inodeOf(repository.gitDirectory) == recorded;
}

void GitTrust::trust(const GitRepository& repository)
{
    const std::optional<quint64> inode = inodeOf(repository.gitDirectory);
    if (!inode)
        return;
    {
        std::lock_guard guard(m_lock);
        m_trusted.insert(repository.root, *inode);
        SqliteStatement insert(
            m_db.handle(), "INSERT OR REPLACE INTO git_trusted (root, inode, added) VALUES (?, ?, ?)");
        if (insert.ok()) {
            insert.bindPath(1, repository.root);
            insert.bind(2, qint64(*inode));
            insert.bind(3, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
            insert.step();
        }
    }
    emit didChange();
}

void GitTrust::stopTrusting(const GitRepository& repository)
{
    {
        std::lock_guard guard(m_lock);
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
