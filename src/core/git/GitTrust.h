#pragma once

#include "core/base/SqliteDatabase.h"
#include "core/git/GitRepository.h"

#include <QHash>
#include <QObject>
#include <mutex>
#include <optional>

namespace quon {

// The working trees the user has declared trustworthy, kept in the state
// database's `git_trusted` table. Trust is per root and per identity of that
// tree's git folder (its inode and birth time): another repository later found
// at the same path is not trusted, even where it got the old folder's inode
// back. The table is read once at opening; usable from any thread.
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
    enum class Keeping {
        stored, // in the database, for good
        thisRun, // in memory until the program ends
    };
    // Nothing happens when the git folder cannot be examined.
    void trust(const GitRepository& repository, Keeping keeping = Keeping::stored);
    void stopTrusting(const GitRepository& repository);

signals:
    // After every change, on the thread that made it.
    void didChange();

private:
    // What tells one git folder from another made later at the same path: inode
    // numbers alone are reused (ext4 gives a removed folder's number to the next
    // new one), birth times are not.
    struct FolderIdentity {
        quint64 inode = 0;
        qint64 born = 0; // birth time in nanoseconds since 1970; the change time where the file system has none
        bool operator==(const FolderIdentity&) const = default;
    };
    static std::optional<FolderIdentity> identityOf(const QString& folder);

    SqliteDatabase m_db;
    mutable std::mutex m_lock; // guards m_trusted and every use of m_db after opening
    QHash<QString, FolderIdentity> m_trusted; // root -> identity of its git folder
};

} // namespace quon
