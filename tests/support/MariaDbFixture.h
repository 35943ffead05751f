#pragma once

#include "support/ServerFixtureLock.h"
#include "support/TempDir.h"

#include <QString>

namespace quon::test {

// One login of the fixture's servers (scripts/mariadb-fixture names them all).
struct MariaDbAccount {
    QString user;
    QString password;
};

// Two real MariaDB servers on 127.0.0.1 (scripts/mariadb-fixture), one with
// TLS from the test CA (TestCertificates) and one with --skip-ssl, started on
// first use and stopped with everything they made when the program ends.
// Fixtures of programs running side by side take turns.
class MariaDbFixture {
public:
    static inline const MariaDbAccount native {QStringLiteral("nat"), QStringLiteral("nat-pw")};
    static inline const MariaDbAccount ed25519 {QStringLiteral("ed"), QStringLiteral("ed-pw")};
    static inline const MariaDbAccount tlsOnly {QStringLiteral("tlsuser"), QStringLiteral("tls-pw")};
    static inline const MariaDbAccount emptyPassword {QStringLiteral("empty"), QString()};
    static inline const MariaDbAccount nonASCII {QStringLiteral("uni"), QStringLiteral("pässwörd-ü✓")};
    static inline const QString database = QStringLiteral("quontest");

    // The servers of this program, started on the first call.
    static const MariaDbFixture& shared();

    MariaDbFixture();
    ~MariaDbFixture();
    MariaDbFixture(const MariaDbFixture&) = delete;
    MariaDbFixture& operator=(const MariaDbFixture&) = delete;

    // Empty once both servers listen; else why they did not start.
    const QString& problem() const { return m_problem; }
    int plainPort() const { return m_plainPort; }
    int tlsPort() const { return m_tlsPort; }
    // The folder of the servers' sockets, "plain.sock" and "tls.sock".
    QString folder() const { return m_folder; }

private:
    TempDir m_parent;
    QString m_folder;
    ServerFixtureLock m_turn;
    QString m_problem;
    int m_plainPort = 0;
    int m_tlsPort = 0;
};

} // namespace quon::test
