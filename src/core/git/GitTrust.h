#pragma once

#include "core/base/SqliteDatabase.h"
#include "core/git/GitRepository.h"

#include <QHash>
#include <QObject>
#include <mutex>

namespace quon {

// The working trees the user has declared trustworthy, kept in the state
// database's `git_trusted` table. Trust is per root and per inode of that
// tree's git folder: another repository later found at the same path is not
// trusted. The table is read once at opening; usable from any thread.
class GitTrust : public QObject {
    Q_OBJECT

public:
    // Opens the database at `path`; when that fails the store works in memory
    // for this run.
    explicit GitTrust(const QString& path);
    ~GitTrust() override;

    // The program's store, on "state.sqlite" of the state folder.
    static GitTrust& shared();

    bool isTrusted(const GitRepository& repository) const;
    // Nothing happens when the git folder cannot be examined.
    void trust(const GitRepository& repository);
    void stopTrusting(const GitRepository& repository);

signals:
    // After every change, on the thread that made it.
    void didChange();

private:
    SqliteDatabase m_db;
    mutable std::mutex m_lock; // guards m_trusted and every use of m_db after opening
    QHash<QString, quint64> m_trusted; // root -> inode of its git folder
};

} // namespace quon
