#pragma once

#include "core/sql/SQLError.h"
#include "core/sql/TLSMode.h"
#include "core/sql/WirePreamble.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <mutex>
#include <optional>

namespace quon {

// The PRELOGIN exchange: the request, the server's answer and what the two
// make of encryption.
namespace TDSPrelogin {

enum class Encryption : quint8 { off = 0x00, on = 0x01, notSupported = 0x02, required = 0x03 };

struct Answer {
    Encryption encryption;
    std::optional<QString> version; // "major.minor.build"

    friend bool operator==(const Answer&, const Answer&) = default;
};

// The PRELOGIN message, one packet: encryption off for `disable`, on otherwise.
QByteArray request(TLSMode tls, QByteArrayView clientVersion);
// Option token to its data, in place in `payload`.
QMap<quint8, QByteArrayView> parse(QByteArrayView payload);
Answer answer(QByteArrayView payload);
PreambleStep decide(Encryption server, TLSMode tls);

} // namespace TDSPrelogin

// Sends PRELOGIN, reads the answer, and then carries the TLS handshake in
// PRELOGIN packets until the first encrypted data, after which bytes pass unchanged.
class TDSPreamble final : public WirePreamble {
public:
    // Longer PRELOGIN answers are refused: each call reads the answer from its first byte.
    static constexpr qsizetype answerLimit = 65536;

    QByteArray start(TLSMode tls) override;
    PreambleStep received(const QByteArray& bytes, TLSMode tls) override;
    bool framesTLS() const override { return true; }
    QByteArray wrapOutgoing(const QByteArray& records) override;
    QByteArray unwrapIncoming(QByteArray& received) override;
    // SQL Server's TLS runs inside TDS packets only up to 1.2.
    std::optional<TLSVersion> maximumTLSVersion() const override { return TLSVersion::v1_2; }

    // The server's answer, once read; from any thread.
    std::optional<TDSPrelogin::Answer> answer() const;

private:
    mutable std::mutex m_lock;
    std::optional<TDSPrelogin::Answer> m_answer;
    // The framer calls the rest on one thread at a time.
    bool m_outgoingRaw = false;
    bool m_incomingRaw = false;
    qint64 m_outgoingRecordLeft = 0;
    QByteArray m_outgoingHeader;
};

} // namespace quon
