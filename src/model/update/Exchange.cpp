#include "model/update/Exchange.h"

#include "model/update/UpdateError.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <memory>
#include <qcoro/qcoronetworkreply.h>

namespace quon::UpdateCheck {

namespace {

constexpr int mostRedirects = 5;

// Keeps nothing and offers nothing: a cookie from one request never rides on the next.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// Deleted from the event loop: a reply's finished signal resumes the exchange,
// which must not delete the reply (or its manager) while it is still signalling.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Aborts from the event loop, for the same reason: abort() emits finished at once.
void abortLater(QNetworkReply* reply)
{
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            if (reply->isRunning())
                reply->abort();
        },
        Qt::QueuedConnection);
}

// One exchange's client, made for one check and gone after it.
struct Client {
    Client() : manager(new QNetworkAccessManager)
    {
        manager->setCookieJar(new NoCookies);
        manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        manager->setAutoDeleteReplies(false);
        // Never a password dialog: an authenticator left empty ends the request, as a failure.
        const auto refuse = [asked = passwordAsked] { *asked = true; };
        QObject::connect(manager.get(), &QNetworkAccessManager::authenticationRequired, manager.get(), refuse);
        QObject::connect(manager.get(), &QNetworkAccessManager::proxyAuthenticationRequired, manager.get(), refuse);
    }

    std::shared_ptr<bool> passwordAsked = std::make_shared<bool>(false);
    std::unique_ptr<QNetworkAccessManager, DeleteLater> manager;
};

QNetworkRequest requestFor(const QUrl& address)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(mostRedirects);
    request.setRawHeader("Accept", "application/json");
    if (!exchangeSettings().extraAuthorities.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(exchangeSettings().extraAuthorities);
        request.setSslConfiguration(tls);
    }
    return request;
}

// What went wrong while the reply came in, and its body so far.
struct Reading {
    std::optional<UpdateError> failure;
    QByteArray body;
};

// Watches `reply` until it finishes: its whole time, its length and its certificate.
void watch(QNetworkReply* reply, const std::shared_ptr<Reading>& reading)
{
    const auto note = [reading](UpdateError::Kind kind, const QString& detail = {}) {
        if (!reading->failure)
            reading->failure = UpdateError(kind, detail);
    };
    const auto fail = [reply, note](UpdateError::Kind kind, const QString& detail = {}) {
        note(kind, detail);
        abortLater(reply);
    };
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [fail] { fail(UpdateError::Kind::timedOut); });
    timer->start(exchangeSettings().limit);
    if (exchangeSettings().limitStarted)
        exchangeSettings().limitStarted(*timer);
    reply->setReadBufferSize(largestReply + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, fail] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > largestReply)
            fail(UpdateError::Kind::tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, reading, fail] {
        if (reading->failure)
            return;
        reading->body += reply->readAll();
        if (reading->body.size() > largestReply)
            fail(UpdateError::Kind::tooLarge);
    });
    // Unless told to ignore them, the reply ends on these errors by itself.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [note](const QList<QSslError>& errors) {
        note(UpdateError::Kind::certificate, errors.isEmpty() ? QString() : errors.first().errorString());
    });
}

// The release in a finished reply, or why there is none.
Release readReply(QNetworkReply& reply, Reading& reading, bool passwordAsked)
{
    if (reading.failure)
        throw *reading.failure;
    switch (reply.error()) {
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        throw UpdateError(UpdateError::Kind::password, reply.errorString());
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        throw UpdateError(UpdateError::Kind::network, reply.errorString());
    default:
        break;
    }
    if (passwordAsked)
        throw UpdateError(UpdateError::Kind::password, QString());
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        throw UpdateError(UpdateError::Kind::status, QString::number(status.toInt()));
    if (reply.error() != QNetworkReply::NoError)
        throw UpdateError(UpdateError::Kind::network, reply.errorString());
    reading.body += reply.readAll();
    if (reading.body.size() > largestReply)
        throw UpdateError(UpdateError::Kind::tooLarge, QString());
    return Release::decode(reading.body);
}

// One request and its reply; `body` makes it a POST of JSON.
QCoro::Task<Release> exchange(Client& client, const QUrl& address, std::optional<QByteArray> body)
{
    *client.passwordAsked = false;
    QNetworkRequest request = requestFor(address);
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        reply.reset(client.manager->post(request, *body));
    } else {
        reply.reset(client.manager->get(request));
    }
    const auto reading = std::make_shared<Reading>();
    watch(reply.get(), reading);
    co_await reply.get();
    co_return readReply(*reply, *reading, *client.passwordAsked);
}

} // namespace

ExchangeSettings& exchangeSettings()
{
    static ExchangeSettings settings;
    return settings;
}

QCoro::Task<Release> fetch(Report report)
{
    Client client;
    std::optional<Release> release;
    // Any failure of the report's exchange is silent: the feed answers instead.
    try {
        release = co_await exchange(client, endpoint(), report.toJson());
    } catch (const UpdateError&) {
    }
    if (!release)
        release = co_await exchange(client, feed(), std::nullopt);
    co_return *release;
}

} // namespace quon::UpdateCheck
