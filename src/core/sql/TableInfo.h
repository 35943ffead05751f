#pragma once

#include "core/base/OptionalHash.h"
#include "core/sql/TableRef.h"

#include <QString>
#include <optional>

namespace quon {

// One table or view as listed.
struct TableInfo {
    enum class Kind { table, view };

    TableRef ref;
    Kind kind = Kind::table;
    std::optional<qint64> rows; // the server's statistics: an estimate on PostgreSQL and MariaDB/MySQL
    std::optional<qint64> bytes;
    std::optional<qint64> modified; // last change or creation, seconds since 1970
    std::optional<QString> detail; // the engine on MariaDB/MySQL; "materialized" and the like on PostgreSQL

    // "table" or "view".
    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRaw(const QString& raw);

    friend bool operator==(const TableInfo&, const TableInfo&) = default;
};

inline size_t qHash(const TableInfo& info, size_t seed = 0) noexcept
{
    return qHashMulti(seed, info.ref, static_cast<int>(info.kind), qHashOptional(info.rows), qHashOptional(info.bytes),
        qHashOptional(info.modified), qHashOptional(info.detail));
}

} // namespace quon
