#pragma once

#include <QProcess>
#include <QString>

namespace quon::test {

class TempDir;

// A database file `name` in `dir`, built by the sqlite3 tool from `sql`.
QString makeDatabase(const TempDir& dir, const QString& name, const QString& sql);

// What the sqlite3 tool prints for `sql` on the file, trimmed.
QString sqliteQuery(const QString& path, const QString& sql);

// Another process holding the file's exclusive lock, from its construction until
// its end: a sqlite3 inside BEGIN EXCLUSIVE.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& path);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    bool held() const { return m_held; }
    // Ends the transaction and the process.
    void release();

private:
    QProcess m_process;
    bool m_held = false;
};

} // namespace quon::test
