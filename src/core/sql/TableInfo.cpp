/*
 * Converts the kind to its stored name and back; the reverse compares with rawValue(), so the
 * match is exact and case-sensitive.
 */
#include "core/sql/TableInfo.h"

namespace quon {

QString TableInfo::rawValue(Kind kind)
{
    return kind == Kind::view ? QStringLiteral("view") : QStringLiteral("table");
}

std::optional<TableInfo::Kind> TableInfo::kindFromRaw(const QString& raw)
{
    for (Kind kind : {Kind::table, Kind::view}) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

} // namespace quon
