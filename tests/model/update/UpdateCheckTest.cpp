/*
 * Drives the update check from its start to its alert on one thread. A check started by run asks a
 * server on localhost, and its outcome reaches the fixture as an Alert, because the fixture
 * replaces the process-wide hooks showAlert and openUrl with ones that record what they are given.
 * The check is a coroutine, so a test must turn the event loop with qWaitFor until checking() is
 * false before it reads the results. The program's version is set to 1.2.0, against which the
 * served releases rank.
 */
#include "model/update/UpdateCheck.h"
#include "UpdateSite.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/update/Exchange.h"
#include "model/update/Website.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorofuture.h>

using namespace quon;
using namespace quon::UpdateCheck;
using quon::test::http;
using quon::test::releaseJson;
using quon::test::SiteRequest;
using quon::test::UpdateSite;

namespace {

// The check over alerts that record themselves and answer with `choice`; while
// `holding`, an alert stays up until `dismiss()`.
class UpdateCheckTest : public ::testing::Test {
protected:
    UpdateCheckTest()
    {
        QCoreApplication::setApplicationVersion(u"1.2.0"_qs);
        // The hook returns a task that the check awaits, which is what lets a test keep an alert
        // up.
        showAlert = [this](const Alert& alert) { return record(alert); };
        openUrl = [this](const QUrl& address) { opened.append(address); };
    }

    // The order matters: dismiss releases a check still held at its alert, for instance after a
    // failed assertion, and only then can the wait end. The hook goes last, since a running check
    // still calls into this object.
    ~UpdateCheckTest() override
    {
        dismiss();
        EXPECT_TRUE(QTest::qWaitFor([] { return !checking(); }));
        showAlert = nullptr;
        QCoreApplication::setApplicationVersion(QString());
    }

    // The alert is recorded before the gate, so a test can see it while it is still up. The answer
    // is read after the gate, so choice may change until the dismissal.
    QCoro::Task<bool> record(Alert alert)
    {
        alerts.append(alert);
        if (holding) {
            // A finished promise cannot be used again, so each held alert gets a new one.
            m_gate = std::make_unique<QPromise<void>>();
            m_gate->start();
            co_await m_gate->future();
        }
        co_return choice;
    }

    // Without a held alert there is no gate and this does nothing.
    void dismiss()
    {
        if (m_gate)
            m_gate->finish();
    }

    // Shows the alert about `release` until it is answered.
    static QCoro::Task<> present(Release release, bool* done)
    {
        co_await UpdateCheck::present(release);
        *done = true;
    }
    // Nobody awaits the task itself: it runs on while qWaitFor turns the event loop, and done
    // reports its end.
    void presented(const Release& release)
    {
        bool done = false;
        present(release, &done);
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }));
    }

    // Runs a check to its end.
    void check(bool quietly)
    {
        // run returns while the exchange is still under way. A failed assertion leaves only this
        // helper, so the calling test goes on to its own expectations.
        run(quietly);
        ASSERT_TRUE(QTest::qWaitFor([] { return !checking(); }, 60'000));
    }

    QList<Alert> alerts;
    QList<QUrl> opened;
    bool choice = false;
    bool holding = false;

private:
    std::unique_ptr<QPromise<void>> m_gate;
};

TEST_F(UpdateCheckTest, QuietChecksShowOnlyANewerRelease)
{
    struct Case {
        const char16_t* version;
        Alert::Kind kind;
    };
    // An older release, 1.1.0, counts as up to date just as the same version does.
    const Case cases[]
        = {{u"1.3.0", Alert::Kind::newer}, {u"1.2.0", Alert::Kind::upToDate}, {u"1.1.0", Alert::Kind::upToDate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.version).toStdString());
        UpdateSite site;
        site.answer = [&](const SiteRequest&) {
            return http(200, releaseJson(QString::fromUtf16(c.version), site.base(), R"(,"notes":{"en":"Faster."})"));
        };
        for (const bool quietly : {false, true}) {
            // Alerts pile up across checks, so the list is emptied before each one.
            alerts.clear();
            check(quietly);
            // Here no alert exists, so the test must not go on to read alerts[0].
            if (quietly && c.kind != Alert::Kind::newer) {
                EXPECT_TRUE(alerts.isEmpty());
                continue;
            }
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_EQ(alerts[0].kind, c.kind);
        }
    }
    // The newer release's alert names both versions and carries the notes.
    EXPECT_EQ(
        Alert::about({u"1.3.0"_qs, {}, {}, QHash<QString, QString> {{u"en"_qs, u"Faster."_qs}}}, u"1.2.0"_qs, u"de"_qs),
        (Alert {Alert::Kind::newer, u"Quondeck 1.3.0 is available"_qs, u"You have version 1.2.0.\n\nFaster."_qs}));
    EXPECT_EQ(Alert::about({u"1.2.0"_qs, {}, {}, {}}, u"1.2.0"_qs, u"en"_qs),
        (Alert {Alert::Kind::upToDate, u"Quondeck is up to date"_qs, u"Version 1.2.0 is the newest available."_qs}));
    // Long notes are cut between characters, never inside a surrogate pair.
    const QString notes = QString(3999, u'n') + u"😀"_qs + QString(1000, u'm');
    // The emoji takes two UTF-16 units, the 4000th and 4001st. A cut after 4000 units would split
    // it, so it is dropped whole: 3999 letters and the ellipsis remain.
    EXPECT_EQ(Alert::about({u"2.0.0"_qs, {}, {}, QHash<QString, QString> {{u"en"_qs, notes}}}, u"1.2.0"_qs, u"en"_qs)
                  .informative,
        u"You have version 1.2.0.\n\n"_qs + QString(3999, u'n') + u'…');
}

TEST_F(UpdateCheckTest, ACheckWhoseAlertFailsStillEnds)
{
    UpdateSite site;
    site.answer = [&](const SiteRequest&) { return http(200, releaseJson(u"1.3.0"_qs, site.base())); };
    // The co_return after the throw is never reached, but it makes the lambda a coroutine, so the
    // exception comes out where the task is awaited and not at the call.
    showAlert = [](const Alert&) -> QCoro::Task<bool> {
        throw std::runtime_error("no screen");
        co_return false;
    };
    check(false);
    showAlert = [this](const Alert& alert) { return record(alert); };
    // If the failed alert had left the check marked as running, this start would do nothing. Two
    // requests but one alert show that both checks ran, the first having thrown before anything
    // was recorded.
    check(false);
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_EQ(site.requests.size(), 2);
}

TEST_F(UpdateCheckTest, AFailedCheckSaysWhyOnlyWhenTheUserAsked)
{
    QTcpServer closed; // a port of this machine that nothing listens on
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port has to be read before close, after which serverPort gives 0.
    const quint16 port = closed.serverPort();
    closed.close();
    Website::useBase(QUrl(u"https://localhost:%1/"_qs.arg(port)));
    // No UpdateSite lives in this test to reset the base, so the guard does it.
    const auto restore = qScopeGuard([] { Website::useBase(QUrl()); });

    check(true);
    EXPECT_TRUE(alerts.isEmpty());
    check(false);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].kind, Alert::Kind::failed);
    EXPECT_EQ(alerts[0].message, u"Couldn't check for updates"_qs);
    // The text is general advice, an empty line and then the error's own words, of which only
    // "refused" is looked for.
    const QStringList parts = alerts[0].informative.split(u"\n\n"_qs);
    ASSERT_EQ(parts.size(), 2) << alerts[0].informative.toStdString();
    EXPECT_EQ(parts[0], u"The website didn't answer as expected. Check your connection and try again later."_qs);
    EXPECT_TRUE(parts[1].contains(u"refused"_qs, Qt::CaseInsensitive)) << parts[1].toStdString();
}

TEST_F(UpdateCheckTest, OneCheckAtATimeAndTheLaunchCheckFollowsTheSetting)
{
    UpdateSite site;
    site.answer = [&](const SiteRequest&) { return http(200, releaseJson(u"1.3.0"_qs, site.base())); };
    test::TempDir folder;
    UserDefaults defaults(folder.file(u"Quondeck.json"_qs));
    AppSettings settings(defaults);
    // The setting has to be on from the start, or the launch check made during the held alert
    // would do nothing for the wrong reason.
    ASSERT_TRUE(settings.checkForUpdatesAtLaunch());

    // Until its alert is dismissed the check runs, and every other start does nothing.
    holding = true;
    run(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.size() == 1; }));
    EXPECT_TRUE(checking());
    run(false);
    runAtLaunchIfWanted(settings);
    // Cleared before the dismissal so that the last launch check's alert is answered at once;
    // otherwise the final wait would stall at a new gate.
    holding = false;
    dismiss();
    ASSERT_TRUE(QTest::qWaitFor([] { return !checking(); }));

    settings.setCheckForUpdatesAtLaunch(false);
    runAtLaunchIfWanted(settings);
    // No wait is needed: a check that starts is marked as running before the call returns, as the
    // opposite case below shows.
    EXPECT_FALSE(checking());
    settings.setCheckForUpdatesAtLaunch(true);
    runAtLaunchIfWanted(settings);
    EXPECT_TRUE(checking());
    ASSERT_TRUE(QTest::qWaitFor([] { return !checking(); }));
    // One report for each check that ran, none for those started meanwhile.
    EXPECT_EQ(site.requests.size(), 2);
    EXPECT_EQ(alerts.size(), 2); // the quiet check shows the newer release too
}

TEST_F(UpdateCheckTest, DownloadOpensTheReleasesPageAndLaterNothing)
{
    UpdateSite site;
    const Release newer {u"1.3.0"_qs, site.base().resolved(QUrl(u"download/"_qs)), {}, {}};
    for (const bool download : {false, true}) {
        choice = download;
        presented(newer);
    }
    // Two alerts were answered but one address opened, so the round answered with false opened
    // nothing.
    EXPECT_EQ(opened, QList<QUrl> {newer.url});
    // Up to date: the one button opens nothing.
    opened.clear();
    // choice is still true from the last round, so it is the kind of alert, not the answer, that
    // keeps the page closed.
    presented({u"1.2.0"_qs, newer.url, {}, {}});
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
