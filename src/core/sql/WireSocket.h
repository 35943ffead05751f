#pragma once

#include "core/base/UniqueFd.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <sys/socket.h>

namespace quon {

// A connected non-blocking stream socket to a database server whose calls
// block, until a deadline when one is given, and which another thread can end
// at any time. Failures are SQLError values.
class WireSocket {
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    // Connects to `host` and `port` (every address the lookup gives is tried
    // in turn, the lookup bounded too) or to the Unix socket at `socketPath`.
    // A stop ends it with `cancelled`; no socket is left behind on failure.
    static std::unique_ptr<WireSocket> open(const QString& host, int port, const std::optional<QString>& socketPath,
        Deadline deadline, const std::stop_token& stop);

    // Takes a socket already connected, e.g. one end of a socket pair.
    explicit WireSocket(UniqueFd socket);
    WireSocket(const WireSocket&) = delete;
    WireSocket& operator=(const WireSocket&) = delete;

    // Sends all of `bytes`.
    void send(const char* data, qsizetype size, Deadline deadline);
    void send(const QByteArray& bytes, Deadline deadline) { send(bytes.constData(), bytes.size(), deadline); }
    // Receives between 1 and `max` bytes into `into`; the end of the stream
    // is "the server closed the connection".
    qsizetype receive(char* into, qsizetype max, Deadline deadline);
    // Whether bytes have arrived that nobody has received yet.
    bool hasPending() const;

    enum class End { closed, cancelled };
    // Ends every call, now and later, with a connection error for `closed` or
    // `cancelled`; safe from any thread. The descriptor stays open until the
    // socket is destroyed, so no other file can take its number meanwhile.
    void end(End why);

private:
    static std::unique_ptr<WireSocket> connectTo(
        const sockaddr* address, socklen_t size, Deadline deadline, const std::stop_token& stop);
    // Waits until `events` are ready, or throws.
    void wait(short events, Deadline deadline) const;
    [[noreturn]] void failEnded() const;
    void throwIfEnded() const;

    UniqueFd m_socket;
    UniqueFd m_wake; // an eventfd, readable once the socket is ended
    std::atomic<int> m_ended {-1}; // an End, or -1
};

} // namespace quon
