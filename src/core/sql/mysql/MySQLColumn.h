#pragma once

#include "core/sql/SQLRows.h"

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
    // Adds one text-protocol value, or NULL for none; never fails.
    void addValue(SQLRows& rows, std::optional<QByteArrayView> bytes) const;

    friend bool operator==(const MySQLColumnDefinition&, const MySQLColumnDefinition&) = default;

private:
    // The value of a type read as other than text, or none when it stays text.
    std::optional<SQLValue> nonTextValue(QByteArrayView bytes) const;
};

} // namespace quon
