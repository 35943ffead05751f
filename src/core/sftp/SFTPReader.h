#pragma once

#include "core/sftp/SFTPAttributes.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>

namespace quon::sftp {

// A STATUS reply's code and the host's message.
struct Status {
    uint32_t code = 0;
    QString message;
};

// A forward cursor over one received payload after its type byte. It views
// the bytes, which must outlive it. Every read past the end throws
// protocolError "Truncated packet." and leaves the cursor where it was.
class Reader {
public:
    explicit Reader(QByteArrayView payload) : m_bytes(payload) { }

    uint32_t uint32();
    uint64_t uint64();
    // Display text: UTF-8, each invalid sequence repaired to U+FFFD.
    QString string();
    // A path or name: the lossless file-name codec, so every name stays reachable.
    QString name();
    // Opaque bytes, viewed in place.
    QByteArrayView data();
    SFTPAttributes attributes();
    QList<SFTPName> names();
    // The code and, when it can be read, the message; a cut message is empty.
    Status status();

    qsizetype position() const { return m_position; }

private:
    QByteArrayView take(qsizetype count);

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

} // namespace quon::sftp
