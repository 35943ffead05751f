#pragma once

#include <QProcess>
#include <QString>
#include <chrono>
#include <optional>

namespace quon::test {

class TempDir;

// A database file `name` in `dir`, built by the sqlite3 tool from `sql`.
QString makeDatabase(const TempDir& dir, const QString& name, const QString& sql);

// What the sqlite3 tool prints for `sql` on the file, trimmed.
QString sqliteQuery(const QString& path, const QString& sql);

// Another process holding a lock on the file from its construction until its
// end, or for `holdFor` only: a sqlite3 inside a transaction that `begin` opened.
class HeldLock {
public:
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return m_held; }
    // Ends the transaction and the process.
    void release();

protected:
    HeldLock(const QString& path, const char* begin, std::optional<std::chrono::milliseconds> holdFor);

private:
    QProcess m_process;
    bool m_held = false;
};

// BEGIN EXCLUSIVE: no other connection reads or writes.
class ExclusiveLock : public HeldLock {
public:
    explicit ExclusiveLock(const QString& path, std::optional<std::chrono::milliseconds> holdFor = std::nullopt)
        : HeldLock(path, "BEGIN EXCLUSIVE;", holdFor)
    {
    }
};

// A read transaction: others may begin writing, but no COMMIT gets through.
class ReadLock : public HeldLock {
public:
    explicit ReadLock(const QString& path) : HeldLock(path, "BEGIN; SELECT count(*) FROM sqlite_master;", std::nullopt)
    {
    }
};

} // namespace quon::test
