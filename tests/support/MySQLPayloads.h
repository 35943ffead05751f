#pragma once

#include "core/sql/mysql/MySQLPacket.h"

#include <QByteArray>

namespace quon::test {

// A length-encoded string, as a server writes it.
inline QByteArray lenencString(const QByteArray& bytes)
{
    MySQLWriter writer;
    writer.lenenc(quint64(bytes.size()));
    writer.append(bytes);
    return writer.bytes();
}

// A column definition packet's payload; `nameField` is the name's whole field (0xFB for NULL).
inline QByteArray columnPayload(
    const QByteArray& nameField, quint16 charset = 45, quint32 length = 11, quint8 type = 3, quint16 flags = 0)
{
    MySQLWriter writer;
    for (const char* skipped : {"def", "db", "t", "t"})
        writer.append(lenencString(skipped));
    writer.append(nameField);
    writer.append(lenencString("c"));
    writer.lenenc(12);
    writer.uint(charset, 2);
    writer.uint(length, 4);
    writer.uint(type, 1);
    writer.uint(flags, 2);
    writer.uint(0, 3);
    return writer.bytes();
}

} // namespace quon::test
