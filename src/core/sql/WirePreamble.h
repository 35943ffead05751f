#pragma once

#include "core/sql/SQLError.h"
#include "core/sql/TLSMode.h"

#include <QByteArray>
#include <optional>
#include <utility>

namespace quon {

// TLS protocol versions a preamble can cap a connection at; 1.2 is also the floor.
enum class TLSVersion { v1_2, v1_3 };

// What a preamble answers to the bytes received so far.
struct PreambleStep {
    enum class Kind {
        send, // write `bytes`, forget the bytes received, wait for more
        tls, // forget the bytes received, write `bytes` if any, start TLS
        fail, // end the set-up with `failure`
        needMore, // keep the bytes received and wait for more
        plain, // forget the bytes received and go on without TLS, if the mode allows
    };

    Kind kind;
    QByteArray bytes;
    std::optional<SQLError> failure;

    static PreambleStep send(QByteArray bytes) { return {Kind::send, std::move(bytes), std::nullopt}; }
    static PreambleStep tls(QByteArray send = {}) { return {Kind::tls, std::move(send), std::nullopt}; }
    static PreambleStep fail(SQLError error) { return {Kind::fail, {}, std::move(error)}; }
    static PreambleStep needMore() { return {Kind::needMore, {}, std::nullopt}; }
    static PreambleStep plain() { return {Kind::plain, {}, std::nullopt}; }
};

// A driver's plain exchange before TLS (the MySQL greeting and SSL request,
// the PostgreSQL SSL request, the TDS PRELOGIN), run by the wire transport
// while it connects. A preamble keeps whatever of the received bytes it needs
// before it answers: the transport forgets them on every step but needMore.
class WirePreamble {
public:
    virtual ~WirePreamble() = default;

    // The bytes to send before the server has said anything; empty for none.
    virtual QByteArray start(TLSMode tls) = 0;
    // Judges everything received since the last step that was not needMore.
    // Asked once with nothing received right after start(), so a preamble
    // that needs nothing from the server is done before the server speaks.
    virtual PreambleStep received(const QByteArray& bytes, TLSMode tls) = 0;

    // Whether the TLS records travel inside the protocol's own packets, for
    // the whole connection, through the two calls below.
    virtual bool framesTLS() const { return false; }
    // Packs records on their way out; called with the transport's TLS lock held.
    virtual QByteArray wrapOutgoing(const QByteArray& records) { return records; }
    // Takes the records that the bytes received so far complete out of
    // `received`, leaving an unfinished packet in it.
    virtual QByteArray unwrapIncoming(QByteArray& received) { return std::exchange(received, {}); }
    // The newest TLS version to offer; none for the newest there is.
    virtual std::optional<TLSVersion> maximumTLSVersion() const { return std::nullopt; }
};

// No exchange before TLS: the connection is plain at once.
class NoPreamble final : public WirePreamble {
public:
    QByteArray start(TLSMode) override { return {}; }
    PreambleStep received(const QByteArray&, TLSMode) override { return PreambleStep::plain(); }
};

} // namespace quon
