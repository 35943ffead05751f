#pragma once

#include "core/base/OptionalHash.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace quon {

// One database of a server as the navigator lists it.
struct DatabaseInfo {
    QString name; // for MariaDB/MySQL the schema's name
    std::optional<qint64> bytes; // tables and indexes, when the server tells
    std::optional<int> tables; // when the server tells

    friend bool operator==(const DatabaseInfo&, const DatabaseInfo&) = default;
};

inline size_t qHash(const DatabaseInfo& info, size_t seed = 0) noexcept
{
    return qHashMulti(seed, info.name, qHashOptional(info.bytes), qHashOptional(info.tables));
}

} // namespace quon
