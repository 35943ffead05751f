#pragma once

#include "core/sql/SQLResult.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <array>
#include <optional>

namespace quon {

// One statement sent over a connection, as the query history keeps it.
struct SQLLogEntry {
    // What sent the statement.
    enum class Kind {
        browse, // row counts and pages of a table
        change, // edits, deletions and drops sent through a session
        editor, // a script run from the SQL editor
        catalog, // databases, tables, columns and CREATE texts
    };
    static constexpr std::array<Kind, 4> allKinds {Kind::browse, Kind::change, Kind::editor, Kind::catalog};

    QUuid id; // new for every entry
    QDateTime date; // when the statement started
    Kind kind = Kind::editor;
    QString connection; // the profile's name
    std::optional<QString> database; // as the caller passed it
    QString sql; // as sent
    double duration = 0; // seconds
    std::optional<QString> outcome; // after a success: "3 rows", "1 row affected", "Done"
    std::optional<QString> error; // after a failure: the error's text

    SQLLogEntry(QDateTime date, Kind kind, QString connection, std::optional<QString> database, QString sql,
        double duration, std::optional<QString> outcome, std::optional<QString> error);

    // "browse", "change", "editor", "catalog".
    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRaw(const QString& raw);
    // "Browse", "Change", "SQL", "Catalog".
    static QString title(Kind kind);

    // The outcome of a run: the rows of the last row set ("1 row", "0 rows"),
    // else the last result's changed rows ("1 row affected"), else "Done".
    static QString describe(const QList<SQLResult>& results);

    friend bool operator==(const SQLLogEntry&, const SQLLogEntry&) = default;
};

} // namespace quon
