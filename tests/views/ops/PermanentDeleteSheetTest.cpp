/*
 * Tests the sheet that confirms a permanent deletion: how it lists the items, which signal each
 * way of closing it sends, and how it shortens a long path. Operations are built in memory from
 * made-up paths, so no file is touched. The last test saves pictures of a long local list and of a
 * remote item.
 */
#include "views/ops/PermanentDeleteSheet.h"
#include "support/Screenshot.h"
#include "widgets/ElidedLabel.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// Numbers the files from 1, so the expected lines can be written out: deleting(2) holds "file
// 1.txt" and "file 2.txt" in the folder.
PendingOperation deleting(int count, const QString& folder = QStringLiteral("/home/ann/Documents"))
{
    PendingOperation operation {FileAction::trash, {}, std::nullopt, true};
    for (int i = 1; i <= count; ++i)
        operation.sources << VirtualPath(folder + QStringLiteral("/file %1.txt").arg(i));
    return operation;
}

TEST(PermanentDeleteSheetTest, ListsSixItemsAndCountsTheRest)
{
    const std::pair<int, QStringList> cases[] = {
        {1, {u"/home/ann/Documents/file 1.txt"_s}},
        {6,
            {u"/home/ann/Documents/file 1.txt"_s, u"/home/ann/Documents/file 2.txt"_s,
                u"/home/ann/Documents/file 3.txt"_s, u"/home/ann/Documents/file 4.txt"_s,
                u"/home/ann/Documents/file 5.txt"_s, u"/home/ann/Documents/file 6.txt"_s}},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(PermanentDeleteSheet(deleting(count)).itemLines(), expected);
    // Six items fit without a closing line, and the seventh brings one. With 250 items there are
    // six paths and one line for the other 250 - 6 = 244, seven lines in all.
    EXPECT_EQ(PermanentDeleteSheet(deleting(7)).itemLines().last(), QStringLiteral("and 1 more"));
    const QStringList many = PermanentDeleteSheet(deleting(250)).itemLines();
    EXPECT_EQ(many.size(), 7);
    EXPECT_EQ(many.last(), QStringLiteral("and 244 more"));
}

TEST(PermanentDeleteSheetTest, ReturnConfirmsAndEscapeOrCancelDeleteNothing)
{
    QMainWindow window;
    window.show();
    struct Case {
        const char* what;
        std::function<void(PermanentDeleteSheet&)> act;
        bool confirms;
    };
    // Escape and the Cancel button must both end in cancelled; only Return may lead to confirmed.
    const Case cases[] = {
        {"Return", [](PermanentDeleteSheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Return); }, true},
        {"Escape", [](PermanentDeleteSheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }, false},
        {"Cancel", [](PermanentDeleteSheet& sheet) { sheet.cancelButton()->click(); }, false},
    };
    for (const Case& c : cases) {
        // A new sheet for each case starts both signal counts at zero. Each case expects exactly
        // one of the two signals, so a sheet that sent both or neither would fail.
        PermanentDeleteSheet sheet(deleting(1), &window);
        QSignalSpy confirmed(&sheet, &PermanentDeleteSheet::confirmed);
        QSignalSpy cancelled(&sheet, &PermanentDeleteSheet::cancelled);
        sheet.open();
        // Window modality blocks only the parent window and its ancestors, not the whole
        // application.
        EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
        c.act(sheet);
        EXPECT_EQ(confirmed.count(), c.confirms ? 1 : 0) << c.what;
        EXPECT_EQ(cancelled.count(), c.confirms ? 0 : 1) << c.what;
        EXPECT_FALSE(sheet.isVisible()) << c.what;
    }
}

TEST(PermanentDeleteSheetTest, ALongPathKeepsItsStartAndName)
{
    // The path is 66 characters long: 10 for "/home/ann/", 40 for the run of x, 5 for "/deep" and
    // 11 for "/file 1.txt". That is enough to force the label to shorten it.
    PendingOperation operation
        = deleting(1, QStringLiteral("/home/ann/") + QString(40, u'x') + QStringLiteral("/deep"));
    PermanentDeleteSheet sheet(operation);
    sheet.adjustSize();
    sheet.show();
    // findChild returns the first match, so this relies on the item's line being the first elided
    // label in the sheet.
    ElidedLabel* line = sheet.findChild<ElidedLabel*>();
    ASSERT_NE(line, nullptr);
    const QString shown = line->shownText();
    // The cut has to fall in the middle, so that both the place and the name of the file can still
    // be read before it is deleted for good.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/ann/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("file 1.txt"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u'…'));
}

TEST(PermanentDeleteSheetTest, Screenshots)
{
    // Nine items show six paths and "and 3 more". The long path replaces the third item, so it is
    // among those drawn.
    PendingOperation local = deleting(9);
    local.sources[2] = VirtualPath(QStringLiteral(
        "/home/ann/Projects/quondeck/build/some/rather/deep/folder/with/a/long/path/to/show/shortening.tar.gz"));
    PermanentDeleteSheet sheet(local);
    sheet.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&sheet, QStringLiteral("permanent-delete-sheet")));

    // The same action on a path that belongs to a remote host, to picture how such an item is
    // listed.
    PendingOperation remote {FileAction::trash,
        {VirtualPath(RemoteHost(QStringLiteral("ann"), QStringLiteral("build.example.org"), 22),
            QStringLiteral("/srv/www/releases/quondeck-0.1.0.tar.gz"))},
        std::nullopt, true};
    PermanentDeleteSheet remoteSheet(remote);
    remoteSheet.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&remoteSheet, QStringLiteral("permanent-delete-sheet-remote")));
}

} // namespace
} // namespace quon
