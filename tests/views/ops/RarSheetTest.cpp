/*
 * Tests the making of a RAR archive up to the point of confirmation: the headline of a request,
 * the check of the typed folder and name, and the sheet that joins them. The destination check
 * returns either the full archive path or a problem; the sheet shows that problem while the user
 * types and blocks confirming until it is gone. Only then does the callback receive the path and
 * options. No archive is written, but the destination checks look at real files in a temporary
 * directory.
 */
#include "views/rar/RarSheet.h"
#include "model/rar/RarDestination.h"
#include "support/FileRows.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "views/ops/PathField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::fileRow;
using test::folderRow;

// Fills a request without looking at the disk, so the directory and the entries need not exist.
// Paths and entries keep the same order.
RarRequest request(const QString& directory, const QList<FileEntry>& entries)
{
    RarRequest made;
    made.id = QUuid::createUuid();
    made.binary = QDir::homePath() + u"/bin/rar"_s;
    for (const FileEntry& entry : entries)
        made.paths.append(directory + u'/' + entry.name);
    made.entries = entries;
    made.directory = directory;
    made.name = u"photos_20250314_0907.rar"_s;
    // Level 3, not solid, with recovery data; the sheet test reads these back from the menu and
    // the two check boxes.
    made.options = {3, false, true};
    return made;
}

using Problem = RarDestination::Problem;

QString problemOf(const std::variant<QString, Problem>& outcome)
{
    const auto* problem = std::get_if<Problem>(&outcome);
    return problem ? problem->message : u"<none>"_s;
}

TEST(RarRequestTest, Headlines)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        QList<FileEntry> entries;
        QString headline;
    };
    // A single entry is named, while several are counted by kind. Only files add to the bytes:
    // 1000 + 100 + 100 gives "1,200 bytes", and with directories alone the size is left out.
    const Case cases[] = {
        {{folderRow(u"photos"_s)}, u"Add photos to a RAR archive"_s},
        {{folderRow(u"a"_s), folderRow(u"b"_s)}, u"Add 2 directories to a RAR archive"_s},
        {{fileRow(u"x"_s, 5), folderRow(u"d"_s)}, u"Add 1 file, 1 directory (5 bytes) to a RAR archive"_s},
        {{fileRow(u"x"_s, 1000), fileRow(u"y"_s, 100), fileRow(u"z"_s, 100), folderRow(u"d"_s), folderRow(u"e"_s)},
            u"Add 3 files, 2 directories (1,200 bytes) to a RAR archive"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(request(u"/x"_s, c.entries).headline(), c.headline);
}

TEST(RarDestinationTest, ChecksFolderAndName)
{
    const test::TempDir dir;
    // With HOME set to the temporary directory, "~/out" and the full path in out mean the same
    // folder.
    const test::ScopedEnv home("HOME", dir.bytes());
    dir.mkdir(u"out"_s);
    dir.write(u"out/taken.rar"_s);
    dir.write(u"file"_s);
    // The link points at nothing. QFile::exists follows links and would report false here, yet the
    // name is taken, so the check has to notice the link itself.
    QFile::link(dir.file(u"nowhere"_s), dir.file(u"out/dangling.rar"_s));
    const QString out = dir.file(u"out"_s);
    struct Case {
        QString folder;
        QString name;
        QString problem; // "<none>" when the path comes out
    };
    // Spaces around the folder and the name are accepted, but the message repeats the folder as
    // typed, hence the two spaces before "~/missing". A file given as the folder counts as no
    // directory. The name is completed before the search for an existing entry, so "taken"
    // collides with taken.rar.
    const Case cases[] = {
        {u"  "_s + out + u" "_s, u" backup "_s, u"<none>"_s},
        {u"~/out"_s, u"Backup.RAR"_s, u"<none>"_s},
        {u" ~/missing"_s, u"a"_s, u"No such directory:  ~/missing"_s},
        {dir.file(u"file"_s), u"a"_s, u"No such directory: "_s + dir.file(u"file"_s)},
        {out, u"   "_s, u""_s},
        {out, u"."_s, u"Not a usable name: ."_s},
        {out, u".."_s, u"Not a usable name: .."_s},
        {out, u"a/b"_s, u"Not a usable name: a/b"_s},
        {out, u"a:b"_s, u"<none>"_s},
        {out, u"taken"_s, u"Something named taken.rar is already there."_s},
        {out, u"dangling.rar"_s, u"Something named dangling.rar is already there."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problemOf(RarDestination::archivePath(c.folder, c.name)), c.problem)
            << c.folder.toStdString() << " | " << c.name.toStdString();
    // A missing extension is added, while one already there in another case is kept as typed:
    // "Backup.Rar" does not become "Backup.Rar.rar".
    EXPECT_EQ(std::get<QString>(RarDestination::archivePath(out, u"backup"_s)), out + u"/backup.rar"_s);
    EXPECT_EQ(std::get<QString>(RarDestination::archivePath(u"~/out"_s, u"Backup.Rar"_s)), out + u"/Backup.Rar"_s);
}

TEST(RarSheetTest, FollowsTheTypingAndConfirmsWithTheOptions)
{
    const test::TempDir dir;
    dir.mkdir(u"other"_s);
    dir.write(u"taken.rar"_s);
    // Declared before the sheet because the callback writes to it by reference. It stays empty
    // until the sheet is confirmed, which lets the test see that a blocked Return did nothing.
    std::optional<std::pair<QString, RarArchiver::Options>> confirmed;
    RarSheet sheet(request(dir.path(), {fileRow(u"a.jpg"_s, 10)}),
        [&](const QString& archive, const RarArchiver::Options& options) {
            confirmed = {archive, options};
        });
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(sheet.nameField()->selectedText(), u"photos_20250314_0907"_s) << "the stem is selected";
    EXPECT_EQ(sheet.levelMenu()->currentText(), u"3 – Normal"_s);
    EXPECT_FALSE(sheet.solidBox()->isChecked());
    EXPECT_TRUE(sheet.recoveryBox()->isChecked());

    // Typing replaces the selected stem and leaves ".rar", so the field now names the existing
    // taken.rar.
    QTest::keyClicks(sheet.nameField(), u"taken"_s);
    EXPECT_EQ(sheet.problemText(), u"Something named taken.rar is already there."_s);
    EXPECT_FALSE(sheet.compressButton()->isEnabled());
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_FALSE(confirmed) << "Return does nothing while there is a problem";
    // Changing only the folder clears the problem, because the other folder has no taken.rar: the
    // check covers both fields together and also runs when the text is set from code.
    sheet.folderField()->setText(dir.file(u"other"_s));
    EXPECT_EQ(sheet.problemText(), u""_s);
    EXPECT_TRUE(sheet.compressButton()->isEnabled());
    // The first menu entry stands for level 0, as the confirmed options show below.
    sheet.levelMenu()->setCurrentIndex(0);
    sheet.solidBox()->setChecked(true);
    // Return confirms from the folder field too, not just from the name field.
    QTest::keyClick(sheet.folderField(), Qt::Key_Return);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->first, dir.file(u"other/taken.rar"_s));
    EXPECT_EQ(confirmed->second, (RarArchiver::Options {0, true, true}));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST(RarSheetTest, Screenshots)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const test::TempDir dir;
    dir.write(u"photos_20250314_0907.rar"_s);
    // The problem is there as soon as the sheet is built, before any typing. An empty callback is
    // enough because these sheets are never confirmed.
    RarSheet one(request(dir.path() + u"/nowhere"_s, {folderRow(u"photos"_s)}), {});
    EXPECT_EQ(one.problemText(), u"No such directory: "_s + dir.path() + u"/nowhere"_s);
    one.show();
    EXPECT_TRUE(test::saveScreenshots(&one, u"rar-sheet-problem"_s));
    dir.mkdir(u"new"_s);
    // Mixed kinds, with names starting with "-" and "@" and one empty file. The files add up to
    // 1200 + 34 + 0 = 1234 bytes.
    RarSheet several(request(dir.path() + u"/new"_s,
                         {folderRow(u"photos"_s), folderRow(u"scans"_s), fileRow(u"notes.txt"_s, 1200),
                             fileRow(u"-flags"_s, 34), fileRow(u"@list"_s, 0)}),
        {});
    EXPECT_EQ(several.problemText(), u""_s);
    several.show();
    EXPECT_TRUE(test::saveScreenshots(&several, u"rar-sheet-several"_s));
    RarSheet single(request(dir.path() + u"/new"_s, {fileRow(u"report.pdf"_s, 52000)}), {});
    single.show();
    EXPECT_TRUE(test::saveScreenshots(&single, u"rar-sheet-one"_s));
}

} // namespace
} // namespace quon
