#pragma once

#include <QByteArray>
#include <QtEndian>

namespace quon::test {

// The toy framing of the transport tests: each piece of at most 65,535 bytes
// goes after its length in two big-endian bytes.
inline QByteArray toyFrames(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size(); at += 65535) {
        const QByteArray piece = bytes.mid(at, 65535);
        char length[2];
        qToBigEndian(quint16(piece.size()), length);
        out += QByteArray(length, 2) + piece;
    }
    return out;
}

// Takes the payloads of the whole frames at the front of `bytes` out of it.
inline QByteArray takeToyFrames(QByteArray& bytes)
{
    QByteArray payload;
    qsizetype at = 0;
    while (bytes.size() - at >= 2) {
        const qsizetype length = qFromBigEndian<quint16>(bytes.constData() + at);
        if (bytes.size() - at < 2 + length)
            break;
        payload.append(bytes.constData() + at + 2, length);
        at += 2 + length;
    }
    bytes.remove(0, at);
    return payload;
}

} // namespace quon::test
