#pragma once

#include "core/sql/SQLRows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quon::PostgresType {

// The built-in name of a type OID, or the OID in decimal for any other type.
QString name(quint32 oid);
// Adds a value in text format, read by its column's type: whole numbers,
// flags, reals and bytea become such values, everything else stays text.
void add(SQLRows& rows, QByteArrayView bytes, quint32 oid);
// bytea's hex (\x…) or escape form; none when malformed.
std::optional<QByteArray> decodeBytea(QByteArrayView bytes);

} // namespace quon::PostgresType
