/*
 * Checks what ImageInfo reads from pictures made on the spot. Its load function gives titled
 * sections of key and value rows, which the titles and value helpers pick apart. The same result
 * is followed into its text form and through the sheet to the clipboard. Further tests cover
 * damaged tags, files that are no pictures, the order of sections and the number format.
 */
#include "model/preview/ImageInfo.h"
#include "support/CoreApplication.h"
#include "support/PictureFixtures.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "views/preview/ImageInfoSheet.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the sections, so a comparison checks their order as well as their presence.
QStringList titles(const ImageInfo& info)
{
    QStringList titles;
    for (const ImageInfo::Section& section : info.sections)
        titles << section.title;
    return titles;
}

// Gives "(none)" when either the section or the key is missing, so a check for an absent row also
// passes if its whole section is absent.
QString value(const ImageInfo& info, const QString& title, const QString& key)
{
    for (const ImageInfo::Section& section : info.sections)
        if (section.title == title)
            for (const ImageInfo::Row& row : section.rows)
                if (row.key == key)
                    return row.value;
    return u"(none)"_s;
}

// A JPEG with Exif, GPS and IPTC tags written by exiftool.
QString taggedJpeg(const QString& folder)
{
    const QString path = test::pictures::marked(folder, u"tagged.jpg"_s, 120, 80);
    if (path.isEmpty())
        return {};
    // Needs exiftool. Without -overwrite_original it would leave a backup copy beside the picture.
    // A failed run gives an empty path, which the callers assert on.
    const test::ShellResult tagged = test::shell(u"exiftool -q -overwrite_original -Make=Quon -Model=Deck "
                                                 "-ExposureTime=1/250 -FNumber=2.8 -GPSLatitude=51.5 "
                                                 "-GPSLatitudeRef=N -GPSLongitude=2.25 -GPSLongitudeRef=W "
                                                 "-IPTC:ObjectName=Harbour -IPTC:City=Bristol "_s
        + test::shellQuote(path));
    return tagged.status == 0 ? path : QString();
}

TEST(ImageInfo, AJpegsTagsComeInTheirSectionsInOrderAndCopyAsText)
{
    const test::TempDir dir;
    const QString path = taggedJpeg(dir.path());
    ASSERT_FALSE(path.isEmpty());
    // The first path is read and the second is shown: the Path row below gives the place inside
    // the archive, not the temporary file.
    const ImageInfo info = ImageInfo::load(path, u"/archive.zip/photos/tagged.jpg"_s);
    EXPECT_EQ(info.name, u"tagged.jpg"_s);
    EXPECT_EQ(titles(info), (QStringList {u"File"_s, u"Image"_s, u"Exif"_s, u"TIFF"_s, u"GPS"_s, u"IPTC"_s}));
    EXPECT_EQ(value(info, u"File"_s, u"Path"_s), u"/archive.zip/photos/tagged.jpg"_s);
    EXPECT_EQ(value(info, u"File"_s, u"Type"_s), u"image/jpeg"_s);
    EXPECT_EQ(value(info, u"File"_s, u"Format"_s), u"image/jpeg"_s);
    // A still picture has no Frames row.
    EXPECT_EQ(value(info, u"File"_s, u"Frames"_s), u"(none)"_s);
    EXPECT_EQ(value(info, u"Image"_s, u"PixelWidth"_s), u"120"_s);
    EXPECT_EQ(value(info, u"Image"_s, u"PixelHeight"_s), u"80"_s);
    EXPECT_EQ(value(info, u"TIFF"_s, u"Make"_s), u"Quon"_s);
    // This tag just points to where the Exif block lies, so it is not listed.
    EXPECT_EQ(value(info, u"TIFF"_s, u"ExifTag"_s), u"(none)"_s);
    // The exposure of 1/250 is shown as a decimal: 0.004.
    EXPECT_EQ(value(info, u"Exif"_s, u"ExposureTime"_s), u"0.004"_s);
    EXPECT_EQ(value(info, u"Exif"_s, u"FNumber"_s), u"2.8"_s);
    // The 51.5 degrees come back as degrees, minutes and seconds: 51, 30, 0.
    EXPECT_EQ(value(info, u"GPS"_s, u"GPSLatitude"_s), u"51, 30, 0"_s);
    EXPECT_EQ(value(info, u"GPS"_s, u"GPSLongitudeRef"_s), u"W"_s);
    EXPECT_EQ(value(info, u"IPTC"_s, u"City"_s), u"Bristol"_s);
    // A blank line parts the sections in the text, so the part at index 1 is Image, after File.
    const QStringList image = info.plainText().split(u"\n\n"_s).at(1).split(u'\n');
    EXPECT_EQ(image.first(), u"[Image]"_s);
    EXPECT_TRUE(image.contains(u"PixelWidth: 120"_s));

    ImageInfoSheet sheet;
    sheet.resize(600, 620);
    sheet.setInfo(info);
    sheet.show();
    const QList<QPushButton*> buttons = sheet.findChildren<QPushButton*>();
    const auto copyAll
        = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == u"Copy All"_s; });
    // Guards the click below, which would dereference the end of the list if no button had this
    // text.
    ASSERT_NE(copyAll, buttons.end());
    (*copyAll)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), info.plainText());
    EXPECT_TRUE(test::saveScreenshots(&sheet, u"image-information"_s));
}

TEST(ImageInfo, FramesPngTextDamagedTagsAndFilesThatAreNoPictures)
{
    const test::TempDir dir;
    const QString gif = test::pictures::animatedGif(dir.path(), 12);
    ASSERT_FALSE(gif.isEmpty());
    EXPECT_EQ(value(ImageInfo::load(gif, gif), u"File"_s, u"Frames"_s), u"12"_s);

    const QString png = dir.file(u"titled.png"_s);
    QImage picture(10, 10, QImage::Format_RGB32);
    // Qt writes this as a text entry of the PNG file, which load lists in a section named PNG.
    picture.setText(u"Title"_s, u"Harbour"_s);
    ASSERT_TRUE(picture.save(png));
    const ImageInfo titled = ImageInfo::load(png, png);
    EXPECT_EQ(value(titled, u"PNG"_s, u"Title"_s), u"Harbour"_s);

    const ImageInfo text = ImageInfo::load(dir.write(u"notes.txt"_s, "hello"), dir.file(u"notes.txt"_s));
    EXPECT_EQ(titles(text), QStringList {u"File"_s});

    // A damaged Exif block gives what still reads, and never more than the file section is lost.
    const QString tagged = taggedJpeg(dir.path());
    ASSERT_FALSE(tagged.isEmpty());
    QFile file(tagged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype exif = bytes.indexOf("Exif");
    ASSERT_GT(exif, 0);
    // Wipes 50 bytes but spares the first 10: the six of the Exif mark and the four that give the
    // byte order and the TIFF number. The block is still recognised, but the offset of its first
    // directory is ruined.
    for (qsizetype at = exif + 10; at < exif + 60; ++at)
        bytes[at] = char(0xff);
    // Writes over the old bytes from the start; the length is unchanged, so nothing is left over.
    // Closing the file flushes it before load reads it.
    file.seek(0);
    file.write(bytes);
    file.close();
    const ImageInfo damaged = ImageInfo::load(tagged, tagged);
    ASSERT_FALSE(damaged.sections.isEmpty());
    EXPECT_EQ(damaged.sections.first().title, u"File"_s);
}

TEST(ImageInfo, GroupsFollowThePreferenceListThenTheirNames)
{
    const auto group = [](const QString& title) { return ImageInfo::Section {title, {{u"k"_s, u"v"_s}}}; };
    // Exif, TIFF and GPS come first in their fixed order and the others follow by name: Canon,
    // Nikon3, XMP. The section without rows is dropped.
    const QList<ImageInfo::Section> ordered = ImageInfo::ordered({group(u"XMP"_s), group(u"Nikon3"_s), group(u"GPS"_s),
        ImageInfo::Section {u"Empty"_s, {}}, group(u"Canon"_s), group(u"Exif"_s), group(u"TIFF"_s)});
    QStringList names;
    for (const ImageInfo::Section& section : ordered)
        names << section.title;
    EXPECT_EQ(names, (QStringList {u"Exif"_s, u"TIFF"_s, u"GPS"_s, u"Canon"_s, u"Nikon3"_s, u"XMP"_s}));

    ImageInfo info;
    info.sections
        = {{u"File"_s, {{u"Path"_s, u"/a.png"_s}, {u"Size"_s, u"3 bytes"_s}}}, {u"PNG"_s, {{u"Title"_s, u"x"_s}}}};
    // Sections are joined by a blank line, and the text does not end with a line break.
    EXPECT_EQ(info.plainText(), u"[File]\nPath: /a.png\nSize: 3 bytes\n\n[PNG]\nTitle: x"_s);
}

TEST(ImageInfo, TheSizeIsTheLocalesGroupedNumber)
{
    const test::TempDir dir;
    const QString path = dir.write(u"big.png"_s, QByteArray(1234567, 'x'));
    // Holds the default locale of this moment, which is put back as soon as the size has been
    // formatted.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString size = value(ImageInfo::load(path, path), u"File"_s, u"Size"_s);
    QLocale::setDefault(before);
    EXPECT_EQ(size, u"1,234,567 bytes"_s);
}

} // namespace
