#pragma once

#include "core/sql/SQLValue.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quon {

// One column of a text-protocol result set (ColumnDefinition41).
struct MySQLColumnDefinition {
    QString name;
    quint16 characterSet = 0; // 63: bytes without a character set
    quint32 length = 0;
    quint8 type = 0;
    quint16 flags = 0;

    // Throws the reader's SQLError::protocolViolation.
    static MySQLColumnDefinition parse(QByteArrayView payload);

    QString typeName() const;
    // One text-protocol value, or NULL for none; never fails.
    SQLValue value(std::optional<QByteArrayView> bytes) const;

    friend bool operator==(const MySQLColumnDefinition&, const MySQLColumnDefinition&) = default;
};

} // namespace quon
