/*
 * Runs a small HTTPS server on localhost and points the update check at it while the object lives.
 * The constructor sets up TLS, listens, then writes the process-wide base and exchange settings;
 * the destructor resets both, so two sites must not overlap. Each accepted connection goes to
 * serve, which collects bytes until takeRequest yields a whole request, records it and sends what
 * answer returns. All of this happens in signal handlers, so the test has to keep the event loop
 * turning.
 */
#include "UpdateSite.h"

#include "model/update/Exchange.h"
#include "model/update/Website.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace quon::test {

namespace {

// A file that cannot be opened gives empty bytes, not an error.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The request at the start of `buffer` once it is whole, taken out of it.
std::optional<SiteRequest> takeRequest(QByteArray& buffer)
{
    // Until the empty line after the headers has arrived, the buffer stays untouched and further
    // bytes are simply appended.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return std::nullopt;
    SiteRequest request;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed removes.
    // value gives empty bytes where a piece is missing, so a malformed first line does no harm.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the first colon separates, so "Host: localhost:8080" keeps its port in the value.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // No length header means no body. With the headers ending at 100 and a length of 20, the
    // request is whole at 100 + 4 + 20 = 124 bytes.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < end + 4 + length)
        return std::nullopt;
    request.body = buffer.mid(end + 4, length);
    buffer.remove(0, end + 4 + length);
    return request;
}

} // namespace

UpdateSite::UpdateSite() : UpdateSite(TestCertificates::shared().localhost) { }

UpdateSite::UpdateSite(const PeerTLS& certificate)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(fileBytes(certificate.certificate)));
    // The key is read as an elliptic-curve key, so a certificate passed in must come with one.
    tls.setPrivateKey(QSslKey(fileBytes(certificate.key), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    QObject::connect(&m_server, &QSslServer::startedEncryptionHandshake, &m_server, [this] { ++connections; });
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
        // One signal may stand for several waiting connections, hence the loop. The cast holds
        // because QSslServer queues QSslSocket objects.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(static_cast<QSslSocket*>(socket));
    });
    // No port is named, so the system picks a free one. base() reads it, which is why listening
    // comes before useBase.
    m_server.listen(QHostAddress::LocalHost);
    Website::useBase(base());
    UpdateCheck::exchangeSettings().extraAuthorities = QSslCertificate::fromPath(TestCertificates::shared().caFile);
}

UpdateSite::~UpdateSite()
{
    Website::useBase(QUrl());
    // This also drops the limitStarted hook, which points into this object.
    UpdateCheck::exchangeSettings() = UpdateCheck::ExchangeSettings();
}

void UpdateSite::holdLimits()
{
    // Longer than the test waits: only startLimit ends a request by its time.
    UpdateCheck::exchangeSettings().limit = std::chrono::hours(1);
    UpdateCheck::exchangeSettings().limitStarted = [this](QTimer& limit) { m_limits.append(&limit); };
}

void UpdateSite::startLimit(std::chrono::milliseconds after)
{
    // The list holds guarded pointers, so the timer of a request already gone reads as null here.
    if (m_limits.isEmpty() || !m_limits.last()) {
        ADD_FAILURE() << "no request's time limit is held";
        return;
    }
    // Starting a running timer restarts it, so the hour gives way to the new span.
    m_limits.last()->start(after);
}

QUrl UpdateSite::base() const
{
    return QUrl(QStringLiteral("https://localhost:%1/").arg(port()));
}

void UpdateSite::serve(QSslSocket* socket)
{
    socket->setParent(&m_server);
    // A request may arrive in several reads; the shared buffer keeps its beginning between them
    // and lives as long as the handler.
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
        *buffer += socket->readAll();
        const std::optional<SiteRequest> request = takeRequest(*buffer);
        if (!request)
            return;
        requests.append(*request);
        const QByteArray reply = answer ? answer(*request) : QByteArray();
        if (reply.isEmpty())
            return; // silent: the connection stays open
        if (!dripEvery) {
            socket->write(reply);
            // The socket closes only after the written bytes have gone out.
            socket->disconnectFromHost();
            return;
        }
        // The timer belongs to the socket and goes with it, so it cannot write to a deleted one.
        auto* drip = new QTimer(socket);
        auto left = std::make_shared<QByteArray>(reply);
        QObject::connect(drip, &QTimer::timeout, socket, [socket, left, drip] {
            socket->write(left->left(1));
            left->remove(0, 1);
            if (left->isEmpty()) {
                drip->stop();
                socket->disconnectFromHost();
            }
        });
        drip->start(*dripEvery);
    });
}

QByteArray http(int status, const QByteArray& body, const QByteArray& extraHeaders)
{
    // The empty line follows extraHeaders directly, so each extra header must bring its own line
    // ending.
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

QByteArray releaseJson(const QString& version, const QUrl& site, const QByteArray& extraMembers)
{
    // extraMembers must begin with a comma, and site must end in a slash for download/ to become
    // its own segment. The version goes in unescaped.
    return R"({"version":")" + version.toUtf8() + R"(","url":")" + site.toString().toUtf8() + "download/\""
        + extraMembers + "}";
}

} // namespace quon::test
