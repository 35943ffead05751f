#pragma once

#include "core/base/OptionalHash.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace quon {

// One column of a table's structure.
struct ColumnInfo {
    QString name;
    QString type; // as the server spells it, with length or precision where the catalog has them
    bool nullable = true;
    std::optional<QString> defaultValue; // the default expression
    bool isPrimaryKey = false;
    QString extra; // "auto_increment", "identity", "computed", "generated"; empty when none

    friend bool operator==(const ColumnInfo&, const ColumnInfo&) = default;
};

inline size_t qHash(const ColumnInfo& info, size_t seed = 0) noexcept
{
    return qHashMulti(
        seed, info.name, info.type, info.nullable, qHashOptional(info.defaultValue), info.isPrimaryKey, info.extra);
}

} // namespace quon
