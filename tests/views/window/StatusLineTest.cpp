/*
 * Checks the wording of a panel's status line and how it fits the width it gets. The first test
 * hands fixed values to the static text builders. The other two put a StatusLine over a PanelModel
 * of a temporary directory, change the model, and turn the event loop until the widget's texts
 * follow. The expected strings hold English digit grouping, so each test sets the default locale
 * first.
 */
#include "views/window/StatusLine.h"
#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/BulkLister.h"
#include "model/panel/PanelModel.h"
#include "support/ArchiveFixtures.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(StatusLine, CountsSelectionAndPlaceAreWordedWithShortSizes)
{
    // The default locale is shared by the whole process, so a test cannot rely on what an earlier
    // one left behind.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(StatusLine::countsText({12, 3, 1'234'567}), QStringLiteral("12 files, 3 dirs, 1,234,567 bytes (1.2 MB)"));
    EXPECT_EQ(StatusLine::countsText({5, 0, 900}), QStringLiteral("5 files, 0 dirs, 900 bytes"));
    EXPECT_EQ(StatusLine::selectionText({2, 4096, 0}), QStringLiteral("Selected: 2  (4,096 bytes, 4 KB)"));
    EXPECT_EQ(StatusLine::selectionText({1, 900, 0}), QStringLiteral("Selected: 1  (900 bytes)"));
    // The third number counts directories without a size; at 0, as above, that part is left out.
    EXPECT_EQ(StatusLine::selectionText({3, 10, 1}), QStringLiteral("Selected: 3  (10 bytes + 1 dir not sized)"));
    // One of a kind reads as one.
    EXPECT_EQ(StatusLine::countsText({1, 1, 1}), QStringLiteral("1 file, 1 dir, 1 byte"));
    EXPECT_EQ(StatusLine::selectionText({2, 1, 3}), QStringLiteral("Selected: 2  (1 byte + 3 dirs not sized)"));
    // One more than 2^32, which a 32-bit count would turn into 1. Units step by 1024:
    // 4,294,967,297 / 1024^3 gives 4.0, where steps of 1000 would give 4.3.
    EXPECT_EQ(
        StatusLine::countsText({0, 2, 4'294'967'297}), QStringLiteral("0 files, 2 dirs, 4,294,967,297 bytes (4.0 GB)"));

    const RemoteHost host(QStringLiteral("ann"), QStringLiteral("example.org"), 2222);
    // The 5,000 free bytes passed here do not appear: for a remote path the host is named instead.
    EXPECT_EQ(StatusLine::placeText(VirtualPath(host, QStringLiteral("/srv")), 5000),
        QStringLiteral("SFTP · ann@example.org:2222"));
    EXPECT_EQ(StatusLine::placeText(VirtualPath(RemoteHost::root(), QStringLiteral("/etc")), std::nullopt),
        QStringLiteral("SFTP · root"));
    // What the panel allows there: F8 deletes inside an archive, but not inside a copy of one.
    EXPECT_EQ(StatusLine::placeText(VirtualPath(QStringLiteral("/a.zip"), QString()), 5000),
        QStringLiteral("archive: copy out or delete"));
    EXPECT_EQ(StatusLine::placeText(VirtualPath(QStringLiteral("/tmp/copy/a.zip"), QStringLiteral("docs")), 5000, true),
        QStringLiteral("archive copy, read-only"));
    EXPECT_EQ(StatusLine::placeText(VirtualPath(QStringLiteral("/home")), 2'147'483'648),
        QStringLiteral("Free: 2,147,483,648 bytes (2.0 GB)"));
    EXPECT_EQ(StatusLine::briefFreeText(2'147'483'648), QStringLiteral("Free: 2.0 GB"));
    // The brief text holds the short size alone, and 900 bytes is under 1 KB and has none, so
    // nothing is left to show.
    EXPECT_EQ(StatusLine::briefFreeText(900), QString());
    EXPECT_EQ(StatusLine::placeText(VirtualPath(QStringLiteral("/home")), std::nullopt), QString());
}

TEST(StatusLine, FollowsThePanelAndShowsAListingErrorAlone)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    test::TempDir dir;
    // 2,000 + 100 bytes give the 2,100 expected below, and 2,100 / 1024 rounds to 2 KB.
    dir.write(QStringLiteral("a.txt"), QByteArray(2000, 'a'));
    dir.write(QStringLiteral("b.txt"), QByteArray(100, 'b'));
    dir.mkdir(QStringLiteral("sub"));
    PanelModel panel(dir.path(), EntrySort::name, true, std::make_shared<BulkLister>());
    StatusLine line(panel);
    line.resize(716, line.sizeHint().height()); // a panel of the default window
    line.show();
    panel.navigate(dir.path());
    ASSERT_TRUE(test::turnedUntil([&] { return line.leftText().startsWith(u"2 files"); }));
    EXPECT_EQ(line.leftText(), QStringLiteral("2 files, 1 dir, 2,100 bytes (2 KB)"));
    // The cursor alone is no selection.
    panel.reportSelection(1, {1});
    EXPECT_TRUE(test::turnedUntil([&] { return line.placeShown().startsWith(u"Free: "); }));
    EXPECT_EQ(line.selectionShown(), QString());
    // The cursor argument is the same as before; the added row 2 is what makes this a selection.
    panel.reportSelection(1, {1, 2});
    ASSERT_TRUE(test::turnedUntil([&] { return !line.selectionShown().isEmpty(); }));
    EXPECT_TRUE(line.selectionShown().startsWith(u"Selected: 2"));
    EXPECT_TRUE(test::saveScreenshots(&line, QStringLiteral("status-line")));

    panel.navigate(dir.file(QStringLiteral("missing")));
    // The model has to hold an error before the next line may dereference it. The equality there
    // also shows that no counts remain beside the message.
    ASSERT_TRUE(test::turnedUntil([&] { return panel.errorMessage().has_value(); }));
    EXPECT_TRUE(test::turnedUntil([&] { return line.leftText() == *panel.errorMessage(); }));

    // Inside an archive F8 still deletes; inside a local copy of a host's archive nothing changes.
    ArchiveFileSystem::install();
    const QString pack = dir.file(QStringLiteral("pack.tar"));
    test::tarWith(pack, QJsonArray {test::fileEntry(QStringLiteral("inner.txt"), "inner")});
    panel.navigate(VirtualPath(pack, QString()));
    EXPECT_TRUE(test::turnedUntil([&] { return line.placeShown() == u"archive: copy out or delete"; }))
        << line.placeShown().toStdString();
    EXPECT_TRUE(test::saveScreenshots(&line, QStringLiteral("status-line-archive")));
    const RemoteHost host(QStringLiteral("ann"), QStringLiteral("example.org"), std::nullopt);
    // The same local file is entered again, now together with a path on a host, so the changed
    // wording comes from how it was entered, not from its contents.
    panel.enterArchiveCopy(pack, VirtualPath(host, QStringLiteral("/pack.tar")));
    EXPECT_TRUE(test::turnedUntil([&] { return line.placeShown() == u"archive copy, read-only"; }))
        << line.placeShown().toStdString();
}

TEST(StatusLine, NarrowLinesShortenTheLeastImportantPartAtWordEnds)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    test::TempDir dir;
    dir.write(QStringLiteral("a.iso"), QByteArray(19'166, 'a'));
    dir.write(QStringLiteral("b.txt"), QByteArray(100, 'b'));
    dir.mkdir(QStringLiteral("sub"));
    PanelModel panel(dir.path(), EntrySort::name, true, std::make_shared<BulkLister>());
    StatusLine line(panel);
    line.resize(716, line.sizeHint().height());
    line.show();
    panel.navigate(dir.path());
    ASSERT_TRUE(test::turnedUntil([&] { return line.leftText().startsWith(u"2 files"); }));
    // Free space is waited for apart from the counts: without it the place text would be empty,
    // and the width checks on it would pass without testing anything.
    ASSERT_TRUE(test::turnedUntil([&] { return panel.freeSpace().has_value(); }));
    panel.invertMarks(true);

    // Each part shows whole, or cut after a word with "…", or not at all.
    const auto cutAtAWord = [](const QString& shown, const QString& whole) {
        if (shown.isEmpty() || shown == whole)
            return true;
        // Drops the "…" and looks at the next character of the whole text. With "Selected: 2  (900
        // bytes)", "Selected: 2…" passes because a space follows, while "Selec…" fails because "t"
        // does. Punctuation ends a word too.
        const QString start = shown.chopped(1);
        return shown.endsWith(u'…') && whole.startsWith(start) && !whole.at(start.size()).isLetterOrNumber();
    };
    // At the default window's panel width the selection shows whole and the free space in short;
    // narrower, the place gives way first.
    for (const int width : {716, 420, 300, 200}) {
        line.resize(width, line.sizeHint().height());
        QCoreApplication::processEvents();
        // Worked out anew for each width, as the free space of the disk may change while the test
        // runs.
        const QString selection = StatusLine::selectionText(*panel.selectionStats());
        const QString place = StatusLine::placeText(panel.location(), panel.freeSpace());
        SCOPED_TRACE(width);
        EXPECT_TRUE(cutAtAWord(line.selectionShown(), selection)) << line.selectionShown().toStdString();
        const QString brief = StatusLine::briefFreeText(panel.freeSpace());
        EXPECT_TRUE(cutAtAWord(line.placeShown(), place) || cutAtAWord(line.placeShown(), brief))
            << line.placeShown().toStdString();
        if (width == 716) {
            EXPECT_EQ(line.selectionShown(), selection);
            EXPECT_EQ(line.placeShown(), brief);
            EXPECT_TRUE(test::saveScreenshots(&line, QStringLiteral("status-line-default-width")));
        }
        if (width == 300) {
            EXPECT_TRUE(test::saveScreenshots(&line, QStringLiteral("status-line-narrow")));
        }
    }
    // The loop ends at its narrowest width, 200, so these two checks describe that state: the
    // place is gone, some of the selection remains.
    EXPECT_EQ(line.placeShown(), QString());
    EXPECT_FALSE(line.selectionShown().isEmpty());
}

} // namespace
} // namespace quon
