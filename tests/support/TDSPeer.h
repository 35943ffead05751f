#pragma once

#include "support/ScriptedPeer.h"
#include "support/TDSFixtures.h"

namespace quon::test {

// A scripted SQL Server: the steps of a TDS conversation on a ScriptedPeer,
// which records what the client sent (inside TLS, the plain data).
class TDSPeer {
public:
    // Receives PRELOGIN and answers with `encryption`.
    TDSPeer& prelogin(quint8 encryption)
    {
        m_peer.expectTDSMessage().send(tds::preloginAnswer(encryption));
        return *this;
    }
    // The TLS handshake inside PRELOGIN packets.
    TDSPeer& tls(PeerTLS tls)
    {
        tls.inPreloginPackets = true;
        m_peer.startTLS(tls);
        return *this;
    }
    // Receives a message (LOGIN7, a batch) and answers with `reply`, already in packets.
    TDSPeer& answer(const QByteArray& reply)
    {
        m_peer.expectTDSMessage().send(reply);
        return *this;
    }
    // Receives a message and answers with the tokens of `stream`, in packets of `size`.
    TDSPeer& answerTokens(const QByteArray& stream, qsizetype size = 4096)
    {
        return answer(tds::packets(tds::reply, stream, size));
    }
    ScriptedPeer& peer() { return m_peer; }

private:
    ScriptedPeer m_peer;
};

} // namespace quon::test
