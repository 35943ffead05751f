#pragma once

#include "core/base/Error.h"
#include "core/base/SqliteDatabase.h"

#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace quon {

class SqliteStatement;

// Direct access to one SQLite file for the preview: its tables and views, their
// columns and counts, pages of rows, and single-cell writes by rowid. The file is
// often another program's live store or a stranger's file, so a read-only browser
// changes nothing on disk, no statement runs past its time limit or makes a value
// over `valueLimit`, and large values are never read whole for display.
class SQLiteBrowser {
public:
    struct Table {
        QString name;
        QString kind; // "table" or "view"
        QString sql; // the CREATE statement; empty when SQLite keeps none
        // A table with a rowid to read and write by.
        bool editable() const;
        bool operator==(const Table&) const = default;
    };

    // One cell as shown.
    struct Value {
        enum class Kind { Integer, Real, Text, Blob, Null };
        Kind kind = Kind::Null;
        qint64 integer = 0; // also a blob's byte count
        double real = 0;
        QString text;
        bool cut = false; // a long text, shown only in part
        bool repaired = false; // a text whose bytes are not UTF-8
        QString display() const;
        // Whether writing the shown text back would store what the user saw.
        bool writable() const;
        bool operator==(const Value&) const = default;
    };

    struct Row {
        std::optional<qint64> rowid;
        QList<Value> values;
        bool operator==(const Row&) const = default;
    };

    // Its description is the whole text for the user.
    class Failure : public Error {
    public:
        using Error::Error;
    };

    enum class Mode { ReadOnly, Writable };

    // Texts longer than this many characters are shown cut.
    static constexpr qsizetype shownTextLength = 65536;
    // The longest string or blob a statement may read or make, in bytes.
    static constexpr qint64 valueLimit = 64ll * 1024 * 1024;

    // The file starts with SQLite's 16-byte header, whatever its name.
    static bool isDatabase(const QString& path);

    // Opens the file, never creating it; throws Failure. `timeLimit` bounds each
    // statement; `stale`, when set, stops a running statement as soon as it says so.
    SQLiteBrowser(
        const QString& path, Mode mode, std::chrono::milliseconds timeLimit, std::function<bool()> stale = {});
    SQLiteBrowser(const SQLiteBrowser&) = delete;
    SQLiteBrowser& operator=(const SQLiteBrowser&) = delete;

    bool writable() const { return m_mode == Mode::Writable; }

    QList<Table> tables();
    QStringList columns(const Table& table);
    qint64 rowCount(const Table& table);
    QList<Row> rows(const Table& table, qint64 offset, qint64 limit, const std::optional<QString>& orderBy = {},
        bool ascending = true);
    // The whole text of one cell, also one shown cut.
    QString text(const Table& table, qint64 rowid, const QString& column);
    // Sets one cell to `value`, or to NULL without one.
    void update(const Table& table, qint64 rowid, const QString& column, const std::optional<QString>& value);

    // The name the table's rowid goes by: "rowid", or "_rowid_" or "oid" when a
    // column takes the former; none when the table has no usable rowid.
    std::optional<QString> rowidName(const Table& table);

    // The identifier as SQL text: in double quotes, inner ones doubled.
    static QString quoted(const QString& name);

private:
    static int onProgress(void* browser);
    // Starts the time limit of the next statement.
    void startClock();
    // Throws unless the statement prepared.
    void checkPrepared(const SqliteStatement& statement) const;
    // Throws unless the statement ran to its end.
    void checkDone(const SqliteStatement& statement) const;
    [[noreturn]] void fail() const;
    // The first of SQLite's rowid names that no column takes, for a table that has one.
    static std::optional<QString> rowidNameAmong(const Table& table, const QStringList& columns);
    std::optional<QString> rowidNameLocked(const Table& table);
    QStringList columnsLocked(const Table& table);

    Mode m_mode;
    std::chrono::milliseconds m_timeLimit;
    std::function<bool()> m_stale;
    std::chrono::steady_clock::time_point m_deadline;
    std::mutex m_lock; // one statement at a time on the connection
    SqliteDatabase m_db;
};

} // namespace quon
