/*
 * Converts pictures from a panel with ImageMagick and checks which rows qualify, where the cursors
 * go afterwards and what a failure or a cancel leaves on the disk. Tests create pictures with the
 * tool itself, pick or mark rows and call convertImages, which puts an operation in the shared
 * OperationCenter. They look at it through lastOperation before settle, because it leaves the list
 * when it ends.
 */
#include "TabFixture.h"

#include "core/base/FileName.h"
#include "core/ops/OperationControl.h"
#include "model/ops/OperationCenter.h"
#include "model/ops/RunningOperation.h"
#include "model/tab/ConversionBatches.h"
#include "support/Eventually.h"
#include "support/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Makes the test pictures and also converts them, unless a test sets another binary in the
// settings.
const QString realMagick = u"/usr/bin/convert"_s;

ImagePreset jpegPreset()
{
    ImagePreset preset;
    preset.name = u"Small JPEG"_s;
    // The format gives the output its extension, so a.png becomes a.jpg, and it appears in upper
    // case in the operation's title.
    preset.format = u"jpg"_s;
    // Half the width of the 16x16 pictures made by picture, so there is something to scale.
    preset.width = 8;
    return preset;
}

class ConversionBatchesTest : public TabFixture {
protected:
    ConversionBatchesTest()
    {
        dir.mkdir(u"photos"_s);
        dir.mkdir(u"other"_s);
        settings.setMagickBinary(realMagick);
    }

    // A fatal failure in SetUp keeps the test body from running, which a check in the constructor
    // could not do with ASSERT_TRUE.
    void SetUp() override { ASSERT_TRUE(QFileInfo::exists(realMagick)) << "run scripts/install-deps"; }

    // The picture is written under a .png name and renamed afterwards, since convert takes the
    // output format from the extension. A name such as b.JPG therefore holds PNG data.
    QString picture(const QString& name)
    {
        const QString path = dir.file(u"photos/"_s + name);
        const QString plain = dir.file(u"photos/fixture.png"_s);
        EXPECT_EQ(shell(realMagick + u" -size 16x16 xc:red "_s + shellQuote(plain)).status, 0);
        EXPECT_TRUE(QFile::rename(plain, path));
        return path;
    }

    // A stand-in for convert that waits until it is stopped, ignoring SIGTERM.
    QString stubbornTool()
    {
        // The for loop leaves the last argument in `last`, and the expansion cuts it up to the
        // first colon, so an output given as jpg:/p/a.jpg is written to /p/a.jpg. The file named
        // started is made after the partial output, so a test that sees it knows that there is
        // something to remove.
        const QString tool = dir.write(u"tools/convert"_s,
            "#!/bin/sh\ntrap '' TERM\nfor last; do :; done\nprintf partial > \"${last#*:}\"\n"
            "touch \"$HOME/started\"\nwhile :; do sleep 1; done\n");
        ::chmod(FileName::encode(tool).constData(), 0755);
        return tool;
    }

    // Null when nothing runs. The shared pointer keeps the operation alive after it has left the
    // list.
    std::shared_ptr<RunningOperation> lastOperation() const
    {
        const auto& running = OperationCenter::shared().running();
        return running.isEmpty() ? nullptr : running.last();
    }
};

TEST_F(ConversionBatchesTest, OffersPicturesAndPDFsOnlyWhenEveryRowQualifies)
{
    picture(u"a.png"_s);
    picture(u"b.JPG"_s);
    dir.write(u"photos/notes.txt"_s, "text");
    dir.write(u"photos/noext"_s, "x");
    dir.write(u"photos/Report.PDF"_s, "%PDF-1.4");
    dir.mkdir(u"photos/folder.pdf"_s);
    dir.mkdir(u"photos/album"_s);
    AppModel& tab = tabOn(dir.file(u"photos"_s), dir.file(u"other"_s));
    PanelModel& panel = tab.left();
    struct Case {
        QStringList marked;
        QString cursor;
        bool pictures;
        bool pdfs;
    };
    // With nothing marked, the row under the cursor counts. The case of an extension does not
    // matter, a folder is out even when it is called folder.pdf, and one unfit row such as album
    // beside a.png takes the offer away for the whole selection.
    const Case cases[] = {
        {{u"a.png"_s, u"b.JPG"_s}, u"a.png"_s, true, false},
        {{u"a.png"_s, u"album"_s}, u"a.png"_s, false, false},
        {{u"a.png"_s, u"notes.txt"_s}, u"a.png"_s, false, false},
        {{}, u"noext"_s, false, false},
        {{}, u".."_s, false, false},
        {{}, u"Report.PDF"_s, false, true},
        {{}, u"folder.pdf"_s, false, false},
    };
    for (const Case& c : cases) {
        pick(panel, c.cursor);
        mark(panel, c.marked);
        EXPECT_EQ(ConversionBatches::offersPictures(panel), c.pictures) << c.cursor.toStdString();
        EXPECT_EQ(ConversionBatches::offersPDFs(panel), c.pdfs) << c.cursor.toStdString();
        mark(panel, c.marked);
    }
}

TEST_F(ConversionBatchesTest, AConvertedPictureIsWhereBothPanelsOnItsFolderPutTheirCursor)
{
    picture(u"a.png"_s);
    // Both panels show the folder of the output, so both have to be listed again before their
    // cursors can move to a.jpg.
    AppModel& tab = tabOn(dir.file(u"photos"_s), dir.file(u"photos"_s));
    pick(tab.left(), u"a.png"_s);
    tab.conversions().convertImages(tab.left(), jpegPreset());
    ASSERT_TRUE(lastOperation());
    EXPECT_EQ(lastOperation()->title(), u"Converting a.png to JPG"_s);
    settle();
    EXPECT_EQ(tab.failure(), std::nullopt);
    EXPECT_EQ(cursorName(tab.left()), u"a.jpg"_s);
    EXPECT_EQ(cursorName(tab.right()), u"a.jpg"_s);
    EXPECT_TRUE(OperationCenter::shared().running().isEmpty());
}

TEST_F(ConversionBatchesTest, TheThirdOfFiveFailingShowsTheToolsMessageKeepsTwoOutputsAndListsNothing)
{
    for (const QString& name : {u"a.png"_s, u"b.png"_s, u"d.png"_s, u"e.png"_s})
        picture(name);
    // A PNG signature over bytes that are no PNG: ImageMagick gets it and fails.
    dir.write(u"photos/c.png"_s, QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(200, 'x'));
    AppModel& tab = tabOn(dir.file(u"photos"_s), dir.file(u"other"_s));
    // The batch goes through the rows in order: a and b are converted, then c fails and ends it
    // before d is reached. Outputs made up to then are kept.
    mark(tab.left(), {u"a.png"_s, u"b.png"_s, u"c.png"_s, u"d.png"_s, u"e.png"_s});
    tab.conversions().convertImages(tab.left(), jpegPreset());
    EXPECT_EQ(lastOperation()->title(), u"Converting 5 pictures to JPG"_s);
    settle();
    ASSERT_TRUE(tab.failure());
    EXPECT_TRUE(tab.failure()->startsWith(u"ImageMagick couldn't convert c.png:\n"_s)) << tab.failure()->toStdString();
    // The first line up to and including its line break has 36 characters, so a size above 40
    // means that text from the tool follows it.
    EXPECT_GT(tab.failure()->size(), 40);
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"photos/a.jpg"_s)));
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"photos/b.jpg"_s)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"photos/d.jpg"_s)));
    EXPECT_FALSE(names(tab.left()).contains(u"a.jpg"_s)) << "the panel was listed again";
    EXPECT_TRUE(OperationCenter::shared().running().isEmpty());
}

TEST_F(ConversionBatchesTest, CancelWhilePausedShowsNothingAndLeavesNothing)
{
    // Only the conversion uses the stubborn tool. picture calls the real one by its own path, so
    // it still works after this line.
    settings.setMagickBinary(stubbornTool());
    picture(u"a.png"_s);
    AppModel& tab = tabOn(dir.file(u"photos"_s), dir.file(u"other"_s));
    pick(tab.left(), u"a.png"_s);
    tab.conversions().convertImages(tab.left(), jpegPreset());
    // Cancelling earlier could find no output yet, and the check for leftovers would prove
    // nothing.
    ASSERT_TRUE(eventually([&] { return QFileInfo::exists(dir.file(u"started"_s)); }));
    // Fetched while the operation is still in the list, as a cancelled one leaves it.
    const std::shared_ptr<OperationControl> control = lastOperation()->control();
    // A paused operation must still obey a cancel, and as the tool ignores SIGTERM, that signal
    // alone does not end it.
    control->pause();
    control->cancel();
    settle();
    EXPECT_EQ(tab.failure(), std::nullopt);
    // Hidden entries are listed too, so a partial file left under a name with a leading dot would
    // be noticed.
    EXPECT_EQ(QDir(dir.file(u"photos"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {u"a.png"_s});
}

} // namespace
} // namespace quon::test
