#pragma once

#include "core/base/OptionalHash.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace quon {

// The name of one table or view.
struct TableRef {
    QString database; // "main" for SQLite
    std::optional<QString> schema; // PostgreSQL and SQL Server only
    QString name;

    friend bool operator==(const TableRef&, const TableRef&) = default;
};

inline size_t qHash(const TableRef& ref, size_t seed = 0) noexcept
{
    return qHashMulti(seed, ref.database, qHashOptional(ref.schema), ref.name);
}

} // namespace quon
