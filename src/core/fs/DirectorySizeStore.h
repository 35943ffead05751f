#pragma once

#include "core/base/SqliteDatabase.h"
#include "core/fs/DirectoryTotal.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quon {

// Folder totals remembered across runs in "sizes.sqlite", one connection bound
// to one scope ("user" or "root"); no statement ever touches another scope's
// rows. Failures are silent: a lost write only means a folder is walked again.
class DirectorySizeStore {
public:
    // Rows older than this (180 days) are dropped when a scope opens.
    static constexpr qint64 lifetime = 15'552'000;

    // The application turns the on-disk store on at start; any other program
    // that runs this code keeps sizes in memory only.
    static void useAppDatabase(bool enabled);
    // The store of a scope on the state folder's "sizes.sqlite", or nothing.
    static std::unique_ptr<DirectorySizeStore> ofTheApp(const QString& scope);

    // An open, pruned store, or nothing when the database cannot be used. A file
    // that is not a database or is corrupt is set aside and made anew.
    static std::unique_ptr<DirectorySizeStore> open(const QString& path, const QString& scope, const QDateTime& now);

    using Item = std::pair<QString, DirectoryTotal>;

    std::optional<DirectoryTotal> bytes(const QString& path);
    // The rows of `path` and of everything below it.
    QHash<QString, DirectoryTotal> subtree(const QString& path);
    // Upserts every item in one transaction, each stamped with `now`.
    void put(const std::vector<Item>& items, const QDateTime& now);
    void remove(const QString& path);
    void removeUnder(const QString& path);
    void removeAll();

private:
    DirectorySizeStore(SqliteDatabase db, QString scope) : m_db(std::move(db)), m_scope(std::move(scope)) { }
    void prune(const QDateTime& now);

    SqliteDatabase m_db;
    QString m_scope;
    std::mutex m_lock;
};

} // namespace quon
