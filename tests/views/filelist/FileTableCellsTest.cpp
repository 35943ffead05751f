/*
 * Checks the text that table cells show when the plain value will not do: names with control
 * characters, sizes too wide for their column, and entries without a readable status. Each test
 * fills a TableWindow with a few entries and asks the model directly, by role, by shown text or by
 * text fitted to a width in pixels. Two of them also save pictures of the window.
 */
#include "TableFixture.h"

#include "support/Screenshot.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace quon;

namespace {

// The table returns its model as the general Qt type. The cast relies on the FileTableModel being
// set on the view itself, with no proxy in between.
FileTableModel& modelOf(test::TableWindow& w)
{
    return *qobject_cast<FileTableModel*>(w.table()->model());
}

} // namespace

TEST(FileTableCells, ANameWithControlCharactersShowsOneLineWithPictures)
{
    using Kind = FileEntry::Kind;
    test::TableWindow w({test::fileEntry(QStringLiteral(".."), Kind::directory),
        test::fileEntry(QStringLiteral("two\nlines.txt"), Kind::file, 10),
        test::fileEntry(QStringLiteral("tab\there"), Kind::file, 20)});
    FileTableModel& model = modelOf(w);
    const QModelIndex name = model.index(1, model.column(QStringLiteral("name")));
    // The newline is replaced by the single character U+2424, so the row stays one line high; the
    // tab below becomes U+2409 in the same way.
    EXPECT_EQ(model.data(name, Qt::DisplayRole).toString(), QStringLiteral("two\u2424lines.txt"));
    EXPECT_EQ(model.data(name, Qt::ToolTipRole).toString(), QStringLiteral("two\u2424lines.txt"));
    // Renaming starts from the name itself.
    EXPECT_EQ(model.data(name, Qt::EditRole).toString(), QStringLiteral("two\nlines.txt"));
    EXPECT_EQ(model.shownText(2, QStringLiteral("name")), QStringLiteral("tab\u2409here"));
    w.table()->setColumnWidth(0, 160);
    EXPECT_TRUE(test::saveScreenshots(&w.window, QStringLiteral("filetable-control-characters")));
}

TEST(FileTableCells, ASizeTooWideForItsColumnFallsBackToTheShortForm)
{
    // The expected texts contain a grouping comma and a decimal point, which depend on the locale.
    // The default is shared by the whole process, so the last line of the test puts the system's
    // locale back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    using Kind = FileEntry::Kind;
    test::TableWindow w({test::fileEntry(QStringLiteral(".."), Kind::directory),
        test::fileEntry(QStringLiteral("big.iso"), Kind::file, 21'474'681)});
    FileTableModel& model = modelOf(w);
    const QFontMetrics metrics(w.value.font);
    const QString size = QStringLiteral("size");
    const int exact = metrics.horizontalAdvance(QStringLiteral("21,474,681"));
    EXPECT_EQ(model.fittedText(1, size, metrics, exact), QStringLiteral("21,474,681"));
    // One pixel less than the exact number needs is enough to switch forms: 21,474,681 / 1,048,576
    // is about 20.48, shown as 20.5 MB.
    EXPECT_EQ(model.fittedText(1, size, metrics, exact - 1), QStringLiteral("20.5 MB"));
    // When even the short form does not fit, a bare ellipsis is shown, since a number cut in the
    // middle would read as a different size.
    EXPECT_EQ(model.fittedText(1, size, metrics, metrics.horizontalAdvance(QStringLiteral("20.5 MB")) - 1),
        QStringLiteral("…"));
    // Other columns are shortened as before.
    EXPECT_TRUE(model.fittedText(1, QStringLiteral("name"), metrics, exact / 2).contains(u'…'));
    QLocale::setDefault(QLocale::system());
}

TEST(FileTableCells, EntriesWhoseStatusCouldNotBeReadShowAQuestionMarkAndNoDate)
{
    using Kind = FileEntry::Kind;
    test::TableWindow w({test::fileEntry(QStringLiteral(".."), Kind::directory),
        test::fileEntry(QStringLiteral("readable.txt"), Kind::file, 1234),
        FileEntry::withoutStatus(QStringLiteral("unread.txt"), Kind::file),
        FileEntry::withoutStatus(QStringLiteral("unread folder"), Kind::directory)});
    FileTableModel& model = modelOf(w);
    const int unread = 2;
    EXPECT_EQ(model.shownText(unread, QStringLiteral("size")), QStringLiteral("?"));
    EXPECT_EQ(model.shownText(unread, QStringLiteral("modified")), QString());
    // The readable file is the counterpart: its date is shown, so the empty text above comes from
    // the missing status and not from the column.
    EXPECT_FALSE(model.shownText(1, QStringLiteral("modified")).isEmpty());
    EXPECT_TRUE(test::saveScreenshots(&w.window, QStringLiteral("filetable-unread-status")));
}
