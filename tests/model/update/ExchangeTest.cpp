/*
 * Runs the update check against a test site and looks at both the result and the requests the site
 * received. The check first posts a report to /update.php; when that exchange fails it reads
 * /version.json, and the outcome of the second request becomes the result. Each test sets up its
 * UpdateSite and the answer before calling fetched(), which returns either a release or an error.
 * Replies that should succeed carry the site's own base address, because a release pointing to
 * another host is refused.
 */
#include "Fetching.h"
#include "UpdateSite.h"
#include "model/update/Report.h"
#include "support/PrintQString.h"
#include "support/TestCertificates.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::UpdateCheck;
using quon::test::fetched;
using quon::test::http;
using quon::test::releaseJson;
using quon::test::SiteRequest;
using quon::test::UpdateSite;

namespace {

using Kind = UpdateError::Kind;

// An empty result means that the check produced a release, so comparing it with a kind fails the
// test in that case.
std::optional<Kind> failureOf(const test::Fetched& result)
{
    if (const auto* error = std::get_if<UpdateError>(&result))
        return error->kind();
    return std::nullopt;
}

// A failure becomes a text such as "(failed: ...)", which never equals a version number, so a
// failed comparison prints the reason.
QString versionOf(const test::Fetched& result)
{
    const auto* release = std::get_if<Release>(&result);
    return release ? release->version : u"(failed: "_qs + std::get<UpdateError>(result).description() + u')';
}

TEST(UpdateExchange, PostsTheMinimalReportAndBelievesItsReply)
{
    UpdateSite site;
    site.answer = [&](const SiteRequest&) { return http(200, releaseJson(u"1.3.0"_qs, site.base())); };
    EXPECT_EQ(versionOf(fetched({u"1.2.0"_qs, u"pt-BR"_qs, {}, {}})), u"1.3.0"_qs);
    ASSERT_EQ(site.requests.size(), 1);
    const SiteRequest& post = site.requests[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/update.php");
    EXPECT_EQ(post.headers.value("content-type"), "application/json");
    EXPECT_EQ(post.headers.value("accept"), "application/json");
    EXPECT_FALSE(post.headers.contains("cookie"));
    // One compact object of exactly the four members; where the user lives stays unsaid.
    EXPECT_FALSE(post.body.contains(' ') || post.body.contains('\n')) << post.body.constData();
    // Comparing whole objects also catches an added member. Country and city are sent as empty
    // strings rather than left out.
    const QJsonObject report = QJsonDocument::fromJson(post.body).object();
    EXPECT_EQ(report,
        (QJsonObject {{u"version"_qs, u"1.2.0"_qs}, {u"language"_qs, u"pt-BR"_qs}, {u"country"_qs, u""_qs},
            {u"city"_qs, u""_qs}}));
    EXPECT_EQ(Report::current().country, QString());
    EXPECT_EQ(Report::current().city, QString());
}

// Every failure of the report's exchange is silent and reads the feed.
TEST(UpdateExchange, AFailedReportFallsBackToTheFeed)
{
    struct Case {
        const char* name;
        // Takes the site because the replies need its base address and the time-out case starts
        // the limit itself.
        std::function<QByteArray(UpdateSite& site)> postReply; // empty: never answers
    };
    // Each answered reply offers a version of 9 or 9.9.9 while the feed says 1.3.0, so a report
    // reply accepted by mistake shows up as the wrong version. The "too long" case is valid JSON
    // followed by 70,000 blanks, so its length is the one thing wrong with it.
    const Case cases[] = {
        {"status 500", [](UpdateSite& s) { return http(500, releaseJson(u"9.9.9"_qs, s.base())); }},
        {"no url", [](UpdateSite&) { return http(200, R"({"version":"9.9.9"})"); }},
        {"number version",
            [](UpdateSite& s) { return http(200, R"({"version":9,"url":")" + s.base().toEncoded() + "\"}"); }},
        {"too long",
            [](UpdateSite& s) { return http(200, releaseJson(u"9.9.9"_qs, s.base()) + QByteArray(70'000, ' ')); }},
        {"time-out",
            [](UpdateSite& s) {
                // A limit of zero ends the report's exchange at once, so the case does not depend
                // on waiting.
                s.startLimit(std::chrono::milliseconds(0));
                return QByteArray();
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateSite site;
        site.holdLimits();
        site.answer = [&](const SiteRequest& request) {
            return request.method == "POST" ? c.postReply(site) : http(200, releaseJson(u"1.3.0"_qs, site.base()));
        };
        EXPECT_EQ(versionOf(fetched()), u"1.3.0"_qs);
        ASSERT_EQ(site.requests.size(), 2);
        EXPECT_EQ(site.requests[1].method, "GET");
        EXPECT_EQ(site.requests[1].path, "/version.json");
    }
}

// What a hostile or broken site sends to both requests: each only fails the check.
TEST(UpdateExchange, BadRepliesFailTheCheck)
{
    // A well-formed release, so the cases built on it fail for the array around it or for the
    // status, not for its content.
    const QByteArray release = R"({"version":"1.3.0","url":"https://localhost/"})";
    const QByteArray big(10'000'000, 'x');
    // A chunk starts with its size in hexadecimal, here 989680 for 10,000,000 bytes, and a chunk
    // of size 0 ends the body. No total length is announced, so the limit has to act on what
    // arrives.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
        + QByteArray::number(big.size(), 16) + "\r\n" + big + "\r\n0\r\n\r\n";
    struct Case {
        const char* name;
        QByteArray reply;
        Kind kind;
    };
    const Case cases[] = {
        {"10 MB", http(200, big), Kind::tooLarge},
        {"10 MB chunked", chunked, Kind::tooLarge},
        {"empty", http(200, ""), Kind::document},
        {"malformed", http(200, "{\"version\":"), Kind::document},
        {"array", http(200, "[" + release + "]"), Kind::document},
        {"http url", http(200, R"({"version":"2","url":"http://localhost/"})"), Kind::document},
        {"other host", http(200, R"({"version":"2","url":"https://evil.example/"})"), Kind::document},
        {"user info", http(200, R"({"version":"2","url":"https://user@localhost/"})"), Kind::document},
        {"script", http(200, R"j({"version":"2","url":"javascript:alert(1)"})j"), Kind::document},
        {"1 MB notes", http(200, R"({"version":"2","notes":{"en":")" + QByteArray(1'000'000, 'n') + "\"}}"),
            Kind::tooLarge},
        {"status 404", http(404, release), Kind::status},
        {"password", http(401, "{}", "WWW-Authenticate: Basic realm=\"update\"\r\n"), Kind::password},
        {"redirect loop", http(302, "", "Location: /version.json\r\n"), Kind::network},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateSite site;
        // The report and the feed get the same reply, so the failed report leads to a second
        // failure, and the kind compared is the one that ends the check.
        site.answer = [&](const SiteRequest&) { return c.reply; };
        const test::Fetched result = fetched();
        EXPECT_EQ(failureOf(result), c.kind) << versionOf(result).toStdString();
    }
}

TEST(UpdateExchange, TrustsOnlyTheSitesOwnValidCertificate)
{
    const test::TestCertificates& certificates = test::TestCertificates::shared();
    for (const test::PeerTLS* certificate :
        {&certificates.dbExample, &certificates.expired, &certificates.selfSigned}) {
        SCOPED_TRACE(certificate->certificate.toStdString());
        UpdateSite site(*certificate);
        // The answer would be a good release, which leaves the certificate as the reason to fail.
        // No request may be recorded, since the connection has to be given up before anything is
        // sent over it.
        site.answer = [&](const SiteRequest&) { return http(200, releaseJson(u"1.3.0"_qs, site.base())); };
        EXPECT_EQ(failureOf(fetched()), Kind::certificate);
        EXPECT_TRUE(site.requests.isEmpty());
        EXPECT_EQ(site.connections, 2); // the report's and the feed's
    }
}

// The whole exchange has a time: a site that is silent, or that never falls silent.
TEST(UpdateExchange, ASlowSiteTimesOut)
{
    // A site that drips keeps sending, so a timer restarted by each arrival would not run out. The
    // limit must cover the exchange as a whole.
    for (const bool drips : {false, true}) {
        SCOPED_TRACE(drips ? "drips" : "silent");
        UpdateSite site;
        site.holdLimits();
        if (drips)
            site.dripEvery = std::chrono::milliseconds(100);
        // Called for the report and again for the feed, so each exchange gets its own 800 ms and
        // both have to run out.
        site.answer = [&](const SiteRequest&) {
            // The time runs from here; the reply, dripping, would take minutes.
            site.startLimit(std::chrono::milliseconds(800));
            return drips ? http(200, releaseJson(u"1.3.0"_qs, site.base()) + QByteArray(1000, ' ')) : QByteArray();
        };
        EXPECT_EQ(failureOf(fetched()), Kind::timedOut);
        EXPECT_EQ(site.requests.size(), 2);
    }
}

TEST(UpdateExchange, KeepsNoCookieAndFollowsRedirectsOnlyWithinTheSite)
{
    UpdateSite site;
    site.answer = [&](const SiteRequest& request) -> QByteArray {
        // The cookie's path covers the whole site, so a client that kept cookies would send it
        // with both later requests. The status 500 is what makes the check go on to the feed.
        if (request.method == "POST")
            return http(500, "{}", "Set-Cookie: id=tracked; Path=/\r\n");
        if (request.path == "/version.json")
            return http(302, "", "Location: /moved.json\r\n");
        return http(200, releaseJson(u"1.3.0"_qs, site.base()));
    };
    EXPECT_EQ(versionOf(fetched()), u"1.3.0"_qs);
    // The report, the feed and the redirect's target, in that order.
    ASSERT_EQ(site.requests.size(), 3);
    EXPECT_EQ(site.requests[2].path, "/moved.json");
    for (const SiteRequest& request : std::as_const(site.requests))
        EXPECT_FALSE(request.headers.contains("cookie")) << request.path.constData();

    // Both addresses use the site's own port. The first changes the scheme, the second names the
    // same machine by number instead of by name, and either is enough to leave the site.
    for (const QString& elsewhere : {u"http://localhost:%1/moved.json"_qs, u"https://127.0.0.1:%1/moved.json"_qs}) {
        SCOPED_TRACE(elsewhere.toStdString());
        UpdateSite away;
        const QByteArray location = elsewhere.arg(away.port()).toUtf8();
        // The target would serve a good release, so a redirect that was followed there would end
        // in a version instead of a network error.
        away.answer = [&](const SiteRequest& request) {
            return request.path == "/moved.json" ? http(200, releaseJson(u"1.3.0"_qs, away.base()))
                                                 : http(302, "", "Location: " + location + "\r\n");
        };
        EXPECT_EQ(failureOf(fetched()), Kind::network);
        for (const SiteRequest& request : std::as_const(away.requests))
            EXPECT_NE(request.path, "/moved.json");
    }
}

} // namespace
