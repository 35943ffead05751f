/*
 * Checks the wording of Activity's busy texts for local paths, remote hosts and archive members.
 * For a remote path the installed session check decides: without a live session the text says
 * Connecting, with one it says Reading or Downloading.
 */
#include "model/window/Activity.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

VirtualPath on(const RemoteHost& host, const QString& path)
{
    return VirtualPath(host, path);
}

TEST(Activity, BusyTextsSayWhatIsReadOrFetchedAndFromWhere)
{
    const RemoteHost host(QStringLiteral("ann"), QStringLiteral("example.org"), std::nullopt);
    bool live = false;
    // The check reads live by reference, so setting it to true below changes the later texts
    // without installing anything again.
    Activity::installSessionCheck([&live](const RemoteHost&) { return live; });
    EXPECT_EQ(Activity::reading(VirtualPath(QStringLiteral("/home/ann/Music"))), QStringLiteral("Reading Music…"));
    // The root has no last name to show, so the path itself stands in.
    EXPECT_EQ(Activity::reading(VirtualPath(QStringLiteral("/"))), QStringLiteral("Reading /…"));
    EXPECT_EQ(Activity::reading(on(host, QStringLiteral("/srv"))), QStringLiteral("Connecting to ann@example.org…"));
    EXPECT_EQ(
        Activity::fetching(on(host, QStringLiteral("/srv/a.pdf"))), QStringLiteral("Connecting to ann@example.org…"));
    EXPECT_EQ(Activity::reading(on(RemoteHost::root(), QStringLiteral("/etc"))), QStringLiteral("Connecting to root…"));
    live = true;
    EXPECT_EQ(Activity::reading(on(host, QStringLiteral("/srv"))), QStringLiteral("Reading srv on ann@example.org…"));
    EXPECT_EQ(Activity::fetching(on(host, QStringLiteral("/srv/a.pdf"))),
        QStringLiteral("Downloading a.pdf from ann@example.org…"));
    const VirtualPath member(QStringLiteral("/home/ann/a.zip"), QStringLiteral("docs/b.txt"));
    EXPECT_EQ(Activity::fetching(member), QStringLiteral("Extracting b.txt…"));
    // The installed check refers to a local variable and must be gone before the test returns.
    Activity::installSessionCheck({});
}

} // namespace
} // namespace quon
