#pragma once

#include "core/sql/SQLError.h"
#include "core/sql/tds/TDSResponse.h"

#include <QByteArray>
#include <QList>

namespace quon::test {

// Reply packets from a list, as a response stream reads them, counting how
// many were taken; past the last one the server has closed the connection.
struct TDSPacketList {
    struct Packet {
        quint8 type = 0;
        quint8 status = 0;
        QByteArray payload;
    };
    QList<Packet> packets;
    qsizetype taken = 0;

    TDSResponseStream::Source source()
    {
        return [this](TDSBuffer& into) {
            if (taken == packets.size())
                throw SQLError::connection(QStringLiteral("the server closed the connection"));
            const Packet& packet = packets[taken++];
            into.append(packet.payload);
            return TDSPacketHeader {packet.type, packet.status};
        };
    }
};

} // namespace quon::test
