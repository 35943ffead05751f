#pragma once

#include "support/ScriptedPeer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslServer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

namespace quon::test {

// One request as the site read it; header names in lower case.
struct SiteRequest {
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

// The website on 127.0.0.1, in this process, over TLS with a certificate of the
// test CA: while it lives, the program's site is https://localhost:PORT/ and the
// update exchange trusts that CA. Each request gets the bytes `answer` makes
// for it, then the connection closes; no bytes leave the connection open and
// silent, and `dripEvery` sends the answer a byte at a time.
class UpdateSite {
public:
    explicit UpdateSite(const PeerTLS& certificate);
    UpdateSite();
    ~UpdateSite();
    UpdateSite(const UpdateSite&) = delete;
    UpdateSite& operator=(const UpdateSite&) = delete;

    QUrl base() const;
    quint16 port() const { return m_server.serverPort(); }

    // From now on a request's time limit runs only once the test starts it,
    // typically when the site holds the request: how long the request took to
    // arrive then plays no part in the outcome.
    void holdLimits();
    // Starts the newest request's time afresh, to run out `after` from now.
    void startLimit(std::chrono::milliseconds after);

    std::function<QByteArray(const SiteRequest&)> answer;
    std::optional<std::chrono::milliseconds> dripEvery;
    QList<SiteRequest> requests;
    // Connections that began a TLS handshake, trusted or not.
    int connections = 0;

private:
    void serve(QSslSocket* socket);

    QSslServer m_server;
    QList<QPointer<QTimer>> m_limits;
};

// A whole HTTP/1.1 response with a length, closing the connection.
QByteArray http(int status, const QByteArray& body, const QByteArray& extraHeaders = {});
// A release description whose download page lies on `site`.
QByteArray releaseJson(const QString& version, const QUrl& site, const QByteArray& extraMembers = {});

} // namespace quon::test
