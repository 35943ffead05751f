/*
 * Decodes the first packet a server sends, field by field in wire order, into the version,
 * connection id, capabilities and scramble that the login works from.
 */
#include "core/sql/mysql/MySQLGreeting.h"

#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLPacket.h"

namespace quon {

MySQLGreeting MySQLGreeting::parse(QByteArrayView payload)
{
    MySQLReader reader(payload);
    const quint8 version = reader.u8();
    if (version != 10)
        throw SQLError::protocolViolation(u"handshake version " + QString::number(version) + u", not 10");
    MySQLGreeting greeting;
    greeting.serverVersion = mysqlText(reader.nulTerminated());
    greeting.connectionID = quint32(reader.uint(4));
    greeting.scramble = reader.bytes(8).toByteArray();
    reader.skip(1);
    greeting.capabilities = quint32(reader.uint(2));
    // Old servers end here: low capability bits only, an 8-byte scramble, no method.
    if (reader.atEnd())
        return greeting;
    reader.skip(1); // character set
    greeting.status = quint16(reader.uint(2));
    // Capabilities arrive in two halves, so bits above 15, such as pluginAuth, can be tested only
    // from here on.
    greeting.capabilities |= quint32(reader.uint(2)) << 16;
    const quint8 dataLength = reader.u8();
    reader.skip(10);
    if (greeting.capabilities & MySQLCapability::secureConnection) {
        // dataLength counts both scramble parts and a closing NUL: 21 leaves 13 bytes here, 12
        // once the NUL is cut, which makes 20 with the first 8.
        const qsizetype wanted = dataLength < 21 ? 13 : dataLength - 8;
        QByteArrayView second = reader.bytes(std::min(std::max<qsizetype>(reader.remaining(), 0), wanted));
        if (second.endsWith('\0'))
            second.chop(1);
        greeting.scramble.append(second);
    }
    if (greeting.capabilities & MySQLCapability::pluginAuth)
        greeting.authPlugin = mysqlText(reader.nulTerminated());
    return greeting;
}

} // namespace quon
