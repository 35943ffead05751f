/*
 * Checks the rows a file information pane gives for a path, and the widget that shows them. Most
 * tests call FileInfoPane::rows directly and pick values out by label with rowValue, so they need
 * no window. The last test feeds a shown pane through setFields, waits for its rows to arrive,
 * then reads its labels and context menu.
 */
#include "views/preview/FileInfoPane.h"
#include "core/base/FileName.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "views/preview/ZoomableScrollView.h"
#include "widgets/PaneEnvironment.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// Returns the first row with this label, or "(none)" when no row has it, so a missing row can be
// compared like a value.
QString rowValue(const QList<FileInfoPane::Row>& rows, const QString& label)
{
    for (const FileInfoPane::Row& row : rows)
        if (row.label == label)
            return row.value;
    return u"(none)"_s;
}

TEST(FileInfoPane, ShowsKindSizesDatesPermissionsOwnerAndLinkTarget)
{
    const test::TempDir dir;
    const QString file = dir.write(u"report.docx"_s, QByteArray(5000, 'x'));
    // Owner read and write make 6, group read makes 4 and others get nothing: the 640 expected
    // below.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // The default locale is shared by the whole process. The rows are formatted as text while it
    // is US English, so it can go back to C before they are compared.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QList<FileInfoPane::Row> rows = FileInfoPane::rows(file);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(rowValue(rows, u"Kind"_s), u"Word 2007 document"_s);
    EXPECT_EQ(rowValue(rows, u"Size"_s), u"5 KB (5,000 bytes)"_s);
    EXPECT_EQ(rowValue(rows, u"Permissions"_s), u"rw-r----- (640)"_s);
    // The file belongs to the user running the test, so this holds when the tests run as root.
    EXPECT_EQ(rowValue(rows, u"Owner"_s), u"root:root"_s);
    EXPECT_EQ(rowValue(rows, u"Link target"_s), u"(none)"_s);
    EXPECT_NE(rowValue(rows, u"Modified"_s), u"(none)"_s);

    const QString link = dir.file(u"link"_s);
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(rowValue(FileInfoPane::rows(link), u"Link target"_s), file);

    // A name that is not UTF-8 is read by its own bytes.
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xe9.bin";
    // Made with raw calls because the byte e9 alone is not valid UTF-8. If decoding and encoding
    // the name changed that byte, the file would not be found and its size would be missing.
    const int made = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(made, 0);
    ASSERT_EQ(::write(made, "12345", 5), 5);
    ::close(made);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString size = rowValue(FileInfoPane::rows(FileName::decode(latin1)), u"Size"_s);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(size, u"5 bytes"_s);
}

// The PDF has no extension, so its kind can come just from its content. The pipe has a misleading
// .docx name and no writer: opening it to read would block, and the test would hang rather than
// fail. The link to it is followed and also counts as a pipe.
TEST(FileInfoPane, TypesARegularFileByItsContentAndAnyOtherByItsInodeWithoutOpeningIt)
{
    const test::TempDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"pipe.docx"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.file(u"pipe.docx"_s), dir.file(u"link.docx"_s)));
    const struct {
        QString path;
        QString kind;
    } cases[] = {
        {dir.write(u"untitled"_s, "%PDF-1.4\n"), u"PDF document"_s},
        {dir.file(u"pipe.docx"_s), u"pipe"_s},
        {dir.file(u"link.docx"_s), u"pipe"_s},
        {dir.path(), u"folder"_s},
        {u"/dev/null"_s, u"character device"_s},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(rowValue(FileInfoPane::rows(path), u"Kind"_s), kind) << path.toStdString();
}

// A file the user may not read is still described, from its inode and its name.
TEST(FileInfoPane, AFileTheUserMayNotReadIsTypedByItsNameAndStillShowsItsSize)
{
    const test::TempDir dir;
    const QString locked = dir.write(u"locked.docx"_s, "words");
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // Mode 711 lets other users pass through the folder, which they need to reach the file's
    // inode.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    // Root may read a file of mode 0, so the check runs without privileges. The result tells what
    // went wrong: 1 is the kind, 2 the size.
    const int status = test::runUnprivileged([&] {
        const QList<FileInfoPane::Row> rows = FileInfoPane::rows(locked);
        if (rowValue(rows, u"Kind"_s) != u"Word 2007 document")
            return 1;
        return rowValue(rows, u"Size"_s) == u"5 bytes" ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}

TEST(FileInfoPane, ScalesWithTheZoomAndItsMenuCopiesTheFileAndSetsTheColour)
{
    const test::TempDir dir;
    const QString file = dir.write(u"photo.heic"_s, "not really a picture");
    QWidget host;
    PaneEnvironment::setPaneKind(&host, AppSettings::PaneKind::previewLeft);
    FileInfoPane pane(&host);
    host.resize(500, 400);
    pane.resize(500, 400);
    host.show();
    QList<PreviewZoom> zooms;
    // The callback refers to zooms, which is destroyed before the pane. The later setFields calls
    // replace it with an empty one.
    pane.setFields({file, u"photo.heic"_s, 1, [&](const PreviewZoom& zoom) { zooms << zoom; }});
    // Labels are found by their place among the pane's children: 1 is the name and 2 the kind. A
    // label added before them shifts both.
    const auto* name = pane.findChildren<QLabel*>().at(1);
    const double points = name->font().pointSizeF();
    ASSERT_TRUE(test::turnedUntil([&] { return !pane.shownRows().isEmpty(); })); // read off the main thread
    EXPECT_TRUE(test::saveScreenshots(&host, u"file-information-pane"_s));
    pane.setFields({file, u"photo.heic"_s, 2, {}});
    EXPECT_DOUBLE_EQ(name->font().pointSizeF(), 2 * points);
    const auto* kind = pane.findChildren<QLabel*>().at(2);
    EXPECT_DOUBLE_EQ(kind->font().pointSizeF(), 2 * points);

    std::unique_ptr<QMenu> menu(pane.zoomInput().contextMenu(QPoint(10, 10)));
    ASSERT_TRUE(menu);
    QStringList titles;
    for (const QAction* action : menu->actions())
        titles << (action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(titles.first(), u"Copy Image"_s); // a picture by its type, though no viewer shows it
    EXPECT_EQ(titles.size(), 3) << titles.join(u", "_s).toStdString();

    // Without a file there is nothing to copy, and one entry is left.
    pane.setFields({std::nullopt, QString(), 1, {}});
    std::unique_ptr<QMenu> colourOnly(pane.zoomInput().contextMenu(QPoint(10, 10)));
    ASSERT_TRUE(colourOnly);
    EXPECT_EQ(colourOnly->actions().size(), 1);
}

} // namespace
