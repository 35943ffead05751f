/*
 * Checks the wording of the status line and how it keeps up with a panel. The first test calls the
 * text functions with plain numbers; the second ties a StatusLine to a real PanelModel on a
 * temporary folder and turns the event loop until each text appears. Both set the default locale
 * first, since digit grouping depends on it.
 */
#include "app/panel/PanelModel.h"
#include "app/window/StatusLine.h"
#include "core/fs/BulkLister.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(StatusLine, CountsSelectionAndPlaceAreWordedWithShortSizes)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Short sizes count in steps of 1024: 1,234,567 / 1,048,576 is about 1.18, shown as 1.2 MB.
    // The 900 bytes below stay under one step and get no short form.
    EXPECT_EQ(StatusLine::countsText({12, 3, 1'234'567}), QStringLiteral("12 files, 3 dirs, 1,234,567 bytes (1.2 MB)"));
    EXPECT_EQ(StatusLine::countsText({5, 0, 900}), QStringLiteral("5 files, 0 dirs, 900 bytes"));
    EXPECT_EQ(StatusLine::selectionText({2, 4096, 0}), QStringLiteral("Selected: 2  (4,096 bytes, 4 KB)"));
    EXPECT_EQ(StatusLine::selectionText({1, 900, 0}), QStringLiteral("Selected: 1  (900 bytes)"));
    // The third number is folders whose size isn't known; they are named beside the byte count,
    // not added to it.
    EXPECT_EQ(StatusLine::selectionText({3, 10, 1}), QStringLiteral("Selected: 3  (10 bytes + 1 dirs not sized)"));

    const RemoteHost host(QStringLiteral("ann"), QStringLiteral("example.org"), 2222);
    // The free space passed in is left out for a remote place, as it is for an archive further
    // down.
    EXPECT_EQ(StatusLine::placeText(VirtualPath(host, QStringLiteral("/srv")), 5000), QStringLiteral("SFTP · ann@example.org:2222"));
    EXPECT_EQ(StatusLine::placeText(VirtualPath(RemoteHost::root(), QStringLiteral("/etc")), std::nullopt),
        QStringLiteral("SFTP · root"));
    EXPECT_EQ(StatusLine::placeText(VirtualPath(QStringLiteral("/a.zip"), QString()), 5000),
        QStringLiteral("archive, read-only"));
    EXPECT_EQ(StatusLine::placeText(VirtualPath(QStringLiteral("/home")), 2'147'483'648),
        QStringLiteral("Free: 2,147,483,648 bytes (2.0 GB)"));
    // With no free space known for a local folder the text is empty, not a zero.
    EXPECT_EQ(StatusLine::placeText(VirtualPath(QStringLiteral("/home")), std::nullopt), QString());
}

TEST(StatusLine, FollowsThePanelAndShowsAListingErrorAlone)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    test::TempDir dir;
    dir.write(QStringLiteral("a.txt"), QByteArray(2000, 'a'));
    dir.write(QStringLiteral("b.txt"), QByteArray(100, 'b'));
    dir.mkdir(QStringLiteral("sub"));
    PanelModel panel(dir.path(), EntrySort::name, true, std::make_shared<BulkLister>());
    StatusLine line(panel);
    line.resize(640, line.sizeHint().height());
    line.show();
    panel.navigate(dir.path());
    ASSERT_TRUE(test::turnedUntil([&] { return line.leftText().startsWith(u"2 files"); }));
    // 2,000 + 100 bytes make 2,100, about 2.05 KB, shown without a decimal.
    EXPECT_EQ(line.leftText(), QStringLiteral("2 files, 1 dirs, 2,100 bytes (2 KB)"));
    panel.reportSelection(1, {1, 2});
    ASSERT_TRUE(test::turnedUntil([&] { return !line.selectionShown().isEmpty(); }));
    EXPECT_TRUE(line.selectionShown().startsWith(u"Selected: 2"));
    EXPECT_TRUE(test::turnedUntil([&] { return line.placeShown().startsWith(u"Free: "); }));
    EXPECT_TRUE(test::saveScreenshots(&line, QStringLiteral("status-line")));

    panel.navigate(dir.file(QStringLiteral("missing")));
    ASSERT_TRUE(test::turnedUntil([&] { return panel.errorMessage().has_value(); }));
    // The whole text must equal the error, so no counts of the folder shown before may remain
    // beside it.
    EXPECT_TRUE(test::turnedUntil([&] { return line.leftText() == *panel.errorMessage(); }));
}

} // namespace
} // namespace quon
