#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quon::test {

// The TLS a scripted peer starts: its certificate chain and key (PEM files)
// and the versions it takes ("1.1", "1.2", "1.3").
struct PeerTLS {
    QString certificate;
    QString key;
    QString minimumVersion = QStringLiteral("1.2");
    QString maximumVersion = QStringLiteral("1.3");
    // Sends only this many bytes of its first handshake flight, then stalls.
    std::optional<qsizetype> stallAfter;
    // The handshake travels inside TDS PRELOGIN packets, as SQL Server's does.
    bool inPreloginPackets = false;
};

// A server for the database transport's tests and benchmark: it listens on
// 127.0.0.1 (or a Unix socket) and plays its script to each connection in
// turn, on a thread of its own, recording what it received (after TLS, the
// data inside). Steps that send or receive go through TLS once it started,
// in toy frames (a 2-byte big-endian length before each piece) after frame().
class ScriptedPeer {
public:
    ScriptedPeer();
    // Listens on a Unix socket at `socketPath` instead.
    explicit ScriptedPeer(const QString& socketPath);
    // Ends the script wherever it is and waits for the thread.
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // The script: each call adds a step.
    ScriptedPeer& expect(qsizetype count); // receives that many bytes
    ScriptedPeer& send(const QByteArray& bytes);
    ScriptedPeer& sendRepeated(const QByteArray& piece, qsizetype total); // `total` bytes made of `piece`
    ScriptedPeer& answerRequest(char answer = 'S'); // receives an 8-byte request, answers one byte
    ScriptedPeer& expectTDSMessage(); // receives TDS packets up to the one that ends a message
    ScriptedPeer& frame(); // from now on, raw bytes travel in toy frames
    ScriptedPeer& startTLS(const PeerTLS& tls);
    ScriptedPeer& sendCutRecord(const QByteArray& bytes); // half the record that carries them, then a close
    ScriptedPeer& renegotiate(); // asks for a new TLS 1.2 handshake, and waits for the answer
    ScriptedPeer& stall(); // waits until the peer goes
    ScriptedPeer& close(); // ends TLS when it runs, then the connection

    // Starts listening and serving; until then the port is 0.
    void listen();
    int port() const { return m_port; }

    // Waits for the script to end on a connection.
    bool waitForScripts(int count, int milliseconds = 10000);
    QByteArray received() const;
    // The failure that ended a script early: a TLS error, the client's close.
    QString failure() const;
    // The TLS version ("TLSv1.2") and server name of the last handshake.
    QString tlsVersion() const;
    QString serverName() const;
    // Every cipher suite a handshake settled on, each once.
    QStringList ciphers() const;

private:
    struct Connection;
    using Step = std::function<void(Connection&)>;

    void serve();
    void record(const QByteArray& bytes);
    ScriptedPeer& add(Step step);

    const QString m_socketPath;
    std::vector<Step> m_script;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    int m_connection = -1; // the descriptor being served, shut down to wake the thread
    int m_scriptsRun = 0;
    QByteArray m_received;
    QString m_failure;
    QString m_tlsVersion;
    QString m_serverName;
    QStringList m_ciphers;
};

} // namespace quon::test
