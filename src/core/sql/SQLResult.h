#pragma once

#include "core/sql/SQLRows.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// One column of a row set: its label and the server's name of its type.
struct SQLColumn {
    QString name;
    QString typeName;

    friend bool operator==(const SQLColumn&, const SQLColumn&) = default;
};

inline size_t qHash(const SQLColumn& column, size_t seed = 0) noexcept
{
    return qHashMulti(seed, column.name, column.typeName);
}

// All that one statement produced.
struct SQLResult {
    QList<SQLColumn> columns; // empty when the statement returned no row set
    SQLRows rows; // one value per column, in column order
    std::optional<qint64> affectedRows; // as the server reported it
    bool truncated = false; // more rows came than the caller's limit; the rest were dropped
    QStringList messages; // notices, warnings and print output, in arrival order

    // Whether the statement produced a row set, even one without rows.
    bool hasRows() const { return !columns.isEmpty(); }

    // Value by value: a NaN cell makes a result differ even from its copy.
    friend bool operator==(const SQLResult&, const SQLResult&) = default;
};

} // namespace quon
