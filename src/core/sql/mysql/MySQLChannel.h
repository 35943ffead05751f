#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quon {

class WireTransport;

// Numbered packets over a connection's byte stream once the greeting is over.
// Used by one thread at a time: the login, then the holder of the connection's gate.
class MySQLChannel {
public:
    // The most a payload joined from continuation packets may reach: the
    // largest max_allowed_packet a server takes.
    static constexpr qsizetype maxPayload = qsizetype(1) << 30;

    MySQLChannel(WireTransport& transport, quint8 sequence) : m_transport(transport), m_sequence(sequence) { }

    // Starts a new exchange at sequence 0 with `command` and its payload.
    void sendCommand(quint8 command, QByteArrayView payload = {});
    // Sends `payload` on the exchange's running sequence (the login's packets).
    void send(QByteArrayView payload);
    // The next logical payload, continuation packets joined.
    QByteArray receive();

    quint8 sequence() const { return m_sequence; }

private:
    void fill(qsizetype count);
    qsizetype unconsumed() const { return m_inbox.size() - m_start; }

    WireTransport& m_transport;
    quint8 m_sequence;
    QByteArray m_inbox;
    qsizetype m_start = 0;
};

} // namespace quon
