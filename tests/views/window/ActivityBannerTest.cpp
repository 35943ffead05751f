/*
 * Checks when the banner for a running activity shows, what it says and when its Stop button is
 * there. A banner sits in a plain host widget and is handed activities whose start lies a chosen
 * time back. Checks made straight after setActivity see the state before the delay; turning the
 * event loop lets the delay run out.
 */
#include "widgets/ActivityBanner.h"
#include "support/CoreApplication.h"
#include "support/Screenshot.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quon {
namespace {

// Each call makes a new id, so two calls give two activities. A start of 7 seconds ago lets the
// elapsed time be checked without waiting for it.
Activity activity(const QString& text, qint64 secondsAgo, std::function<void()> stop = {})
{
    return {QUuid::createUuid(), text, QDateTime::currentDateTime().addSecs(-secondsAgo), std::move(stop)};
}

struct Host {
    QWidget list;
    ActivityBanner* banner = new ActivityBanner(&list, Qt::AlignBottom);
    Host()
    {
        list.resize(420, 300);
        list.show();
    }
};

TEST(ActivityBanner, AppearsOnlyAfterTheDelayAndGoesAtOnce)
{
    Host host;
    host.banner->setActivity(activity(QStringLiteral("Reading Music…"), 0));
    EXPECT_FALSE(host.banner->isShown());
    EXPECT_FALSE(host.banner->isVisible());
    ASSERT_TRUE(test::turnedUntil([&] { return host.banner->isVisible(); }));
    // At the bottom centre of its host.
    EXPECT_EQ(host.banner->geometry().bottom(), host.list.rect().bottom());
    EXPECT_NEAR(host.banner->geometry().center().x(), host.list.rect().center().x(), 1);
    // Another activity starts the delay again; none removes the banner at once.
    host.banner->setActivity(activity(QStringLiteral("Reading Pictures…"), 0));
    EXPECT_FALSE(host.banner->isVisible());
    host.banner->setActivity(std::nullopt);
    EXPECT_FALSE(host.banner->isVisible());
    // Twice the delay, so that a timer left from Reading Pictures would have fired by now and
    // shown the banner.
    test::turnFor(std::chrono::milliseconds(2 * ActivityBanner::delayMs));
    EXPECT_FALSE(host.banner->isVisible());
}

TEST(ActivityBanner, ShowsTheSecondsFromTheSecondSecondAndStopWhenItCanStop)
{
    EXPECT_EQ(ActivityBanner::elapsedText(0), QString());
    EXPECT_EQ(ActivityBanner::elapsedText(1), QString());
    EXPECT_EQ(ActivityBanner::elapsedText(2), QStringLiteral("2 s"));
    EXPECT_EQ(ActivityBanner::elapsedText(7), QStringLiteral("7 s"));

    Host host;
    int stops = 0;
    host.banner->setActivity(activity(QStringLiteral("Connecting to ann@example.org…"), 7, [&stops] { ++stops; }));
    ASSERT_TRUE(test::turnedUntil([&] { return host.banner->isVisible(); }));
    // The wait for the banner can run into the next second, so 7 or 8 is right.
    EXPECT_TRUE(
        host.banner->elapsedLabel()->text().startsWith(u'7') || host.banner->elapsedLabel()->text().startsWith(u'8'));
    ASSERT_TRUE(host.banner->stopButton()->isVisible());
    host.banner->stopButton()->click();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(host.banner->isVisible());
    EXPECT_TRUE(test::saveScreenshots(&host.list, QStringLiteral("activity-banner")));

    // No stop function and a start of just now: the button and the seconds from the last activity
    // must both go.
    host.banner->setActivity(activity(QStringLiteral("Creating Reports…"), 0));
    ASSERT_TRUE(test::turnedUntil([&] { return host.banner->isVisible(); }));
    EXPECT_FALSE(host.banner->stopButton()->isVisible());
    EXPECT_FALSE(host.banner->elapsedLabel()->isVisible());
}

} // namespace
} // namespace quon
