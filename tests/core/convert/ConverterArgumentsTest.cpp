/*
 * Checks the text the converters build before any tool starts: the argument lists for ImageMagick
 * and Ghostscript, the form a format word may have, and the choice of a free output name. The
 * lists are compared item by item or as joined text, so a changed option, value or order fails
 * here. Names such as in.png are bare text that these tests never create, and a set of paths
 * stands in for the disk where an existing name matters.
 */
#include "StreamText.h"
#include "core/convert/ImageConverter.h"
#include "core/convert/PDFCompressor.h"
#include "support/PrintQString.h"

#include <QSet>
#include <clocale>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// Sets LC_NUMERIC for a scope: the program runs under the user's.
class NumericLocale {
public:
    // setlocale with a null name only asks for the current locale. The answer is copied into a
    // std::string because a later setlocale call may overwrite the text it points to.
    explicit NumericLocale(const char* name) : m_old(std::setlocale(LC_NUMERIC, nullptr))
    {
        // A locale that is not installed gives null and leaves the old one in force, so a test
        // must check set() before it relies on the decimal comma.
        m_set = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // The locale belongs to the whole process. Putting it back here also covers a test that
    // returns early from a failed ASSERT.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, m_old.c_str()); }
    bool set() const { return m_set; }

private:
    std::string m_old;
    bool m_set = false;
};

} // namespace

TEST(ImageArguments, FollowFormatSizeAndRanges)
{
    struct Case {
        ImagePreset preset;
        QString arguments;
    };
    // jpg and bmp are laid on white, while png, webp, tif and gif keep their transparency.
    // "-filter Lanczos" comes only together with a resize: the tif case leaves lanczos at its
    // default, yet a width of 0 drops both options. Likewise "-quality" is absent when the preset
    // gives none. Clamping gives density 1 for a dpi of 0 or -3, quality 1 for 0, and quality 100
    // for the huge number.
    const Case cases[] = {
        {ImagePreset::defaults().at(0),
            u"in.png[0] -auto-orient -background white -alpha remove -alpha off -filter Lanczos -resize 2048x "
            "-units PixelsPerInch -density 72 -quality 85 out"_s},
        // Capitals behave as lower case; a height alone resizes by it.
        {ImagePreset {.format = u"JPG"_s, .height = 1600},
            u"in.png[0] -auto-orient -background white -alpha remove -alpha off -filter Lanczos -resize x1600 "
            "-units PixelsPerInch -density 72 out"_s},
        // Every frame of tif, gif and pdf, transparency kept; no resize for a width of 0.
        {ImagePreset {.format = u"tif"_s, .width = 0}, u"in.png -auto-orient -units PixelsPerInch -density 72 out"_s},
        {ImagePreset {.format = u"gif"_s, .dpi = 300, .quality = 50, .lanczos = false},
            u"in.png -auto-orient -units PixelsPerInch -density 300 -quality 50 out"_s},
        {ImagePreset {.format = u"png"_s, .width = 10, .height = 20, .lanczos = false},
            u"in.png[0] -auto-orient -resize 10x20 -units PixelsPerInch -density 72 out"_s},
        // Out-of-range numbers are brought into range.
        {ImagePreset {.format = u"webp"_s, .dpi = 0, .quality = 0},
            u"in.png[0] -auto-orient -units PixelsPerInch -density 1 -quality 1 out"_s},
        {ImagePreset {.format = u"bmp"_s, .dpi = -3, .quality = 1'000'000'000'000},
            u"in.png[0] -auto-orient -background white -alpha remove -alpha off -units PixelsPerInch -density 1 "
            "-quality 100 out"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageConverter::arguments(u"in.png"_s, u"out"_s, c.preset).join(u' '), c.arguments)
            << c.preset.format;
}

TEST(ImageArguments, PlainFormatsAreShortAsciiWords)
{
    // Only the form of the word counts here: msl and x pass, and it is ImageMagick's policy that
    // refuses them later. Ten letters are the longest word taken.
    for (const QString& good : {u"jpg"_s, u"JP2"_s, u"msl"_s, u"x"_s, u"abcdefghij"_s})
        EXPECT_TRUE(ImageConverter::isPlainFormat(good)) << good;
    // Eleven letters are one too many. The last word holds a NUL in its middle, which the _s
    // literal keeps as part of the string.
    for (const QString& bad : {u""_s, u"../png"_s, u"abcdefghijk"_s, u"pn g"_s, u"png:"_s, u"jpé"_s, u"p\u0000g"_s})
        EXPECT_FALSE(ImageConverter::isPlainFormat(bad)) << bad;
}

TEST(OutputNames, NeverTakeAnExistingNameAndCountFromTwo)
{
    struct Case {
        QString input;
        QString suffix;
        QString format;
        QSet<QString> existing;
        QString output;
    };
    // The suffix goes before the count and the format is written in lower case. Only the last
    // extension is replaced, so photo.tar.png keeps "photo.tar", and the leading dot of .hidden
    // does not start an extension.
    const Case cases[] = {
        {u"/p/IMG_1.heic"_s, u""_s, u"JPG"_s, {}, u"/p/IMG_1.jpg"_s},
        {u"/p/IMG_1.heic"_s, u""_s, u"jpg"_s, {u"/p/IMG_1.jpg"_s}, u"/p/IMG_1 2.jpg"_s},
        {u"/p/a.png"_s, u""_s, u"png"_s, {u"/p/a.png"_s}, u"/p/a 2.png"_s},
        {u"/p/a.png"_s, u""_s, u"png"_s, {u"/p/a.png"_s, u"/p/a 2.png"_s}, u"/p/a 3.png"_s},
        {u"/p/photo.tar.png"_s, u"_2048"_s, u"jpg"_s, {}, u"/p/photo.tar_2048.jpg"_s},
        {u"/p/.hidden"_s, u"_s"_s, u"png"_s, {}, u"/p/.hidden_s.png"_s},
        {u"/p/noext"_s, u""_s, u"png"_s, {}, u"/p/noext.png"_s},
    };
    for (const Case& c : cases) {
        const ImagePreset preset {.format = c.format, .suffix = c.suffix};
        const auto exists = [&c](const QString& path) { return c.existing.contains(path); };
        EXPECT_EQ(ImageConverter::outputPath(c.input, preset, exists), c.output);
    }
    PDFPreset pdf;
    const QSet<QString> taken {u"/d/report.pdf"_s, u"/d/report 2.pdf"_s};
    // The PDF side counts the same way: report.pdf and "report 2.pdf" are both taken, so the third
    // try is the first free one.
    EXPECT_EQ(PDFCompressor::outputPath(u"/d/report.pdf"_s, pdf, [&](const QString& p) { return taken.contains(p); }),
        u"/d/report 3.pdf"_s);
}

TEST(PDFArguments, FollowTheOptionsInOrder)
{
    PDFPreset preset = PDFPreset::defaults().at(1); // High Quality
    const QStringList high = PDFCompressor::arguments(u"in.pdf"_s, u"my out.pdf"_s, preset);
    const QStringList expectedStart {u"-q"_s, u"-dSAFER"_s, u"-dBATCH"_s, u"-dNOPAUSE"_s, u"-dPDFSTOPONERROR"_s,
        u"-sDEVICE=pdfwrite"_s, u"-dCompatibilityLevel=1.6"_s, u"-dDetectDuplicateImages=true"_s};
    EXPECT_EQ(high.mid(0, 8), expectedStart);
    // Items 14 to 19 are the options for grey images; items 8 to 13 before them are not compared
    // in this test.
    EXPECT_EQ(high.mid(14, 6).join(u' '),
        u"-dDownsampleGrayImages=true -dGrayImageDownsampleType=/Bicubic -dGrayImageResolution=110 "
        "-dGrayImageDownsampleThreshold=1.0 -dAutoFilterGrayImages=false -dGrayImageFilter=/DCTEncode"_s);
    // The output name stays one item in spite of its blank. The PostScript after -c must run
    // before the document is read, and -f ends that code so that in.pdf is taken as a file again.
    EXPECT_EQ(high.mid(20),
        (QStringList {u"-dPassThroughJPEGImages=false"_s, u"-dPassThroughJPXImages=false"_s,
            u"-sOutputFile=my out.pdf"_s, u"-c"_s,
            u"<< /ColorImageDict << /QFactor 0.300 /Blend 1 /HSamples [1 1 1 1] /VSamples [1 1 1 1] >> "
            "/GrayImageDict << /QFactor 0.300 /Blend 1 /HSamples [1 1 1 1] /VSamples [1 1 1 1] >> >> "
            "setdistillerparams"_s,
            u"-f"_s, u"in.pdf"_s}));

    preset.keepJPEGs = true;
    preset.grayscale = true;
    // A resolution of 0 is raised to 1, as the two checks on the image resolutions show.
    preset.dpi = 0;
    const QStringList grey = PDFCompressor::arguments(u"in.pdf"_s, u"r%d.pdf"_s, preset);
    EXPECT_FALSE(grey.contains(u"-dPassThroughJPEGImages=false"_s));
    EXPECT_TRUE(grey.contains(u"-dColorImageResolution=1"_s));
    EXPECT_TRUE(grey.contains(u"-dGrayImageResolution=1"_s));
    // Ghostscript reads %d in an output name as a page number, so a percent sign is doubled:
    // r%d.pdf becomes r%%d.pdf.
    const qsizetype output = grey.indexOf(u"-sOutputFile=r%%d.pdf"_s);
    // Guards the mid() below against a start before the list, and also catches the -1 of an option
    // that was not found.
    ASSERT_GT(output, 1);
    EXPECT_EQ(grey.mid(output - 2, 2),
        (QStringList {u"-sColorConversionStrategy=Gray"_s, u"-dProcessColorModel=/DeviceGray"_s}));
}

TEST(PDFArguments, QFactorKeepsAFullStopUnderADecimalCommaLocale)
{
    // Must be in force before the arguments are built: C number formatting under this locale would
    // write 0,300, which is no PostScript number.
    const NumericLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.set()) << "de_DE.UTF-8 is missing: scripts/install-deps generates it";
    const QStringList arguments = PDFCompressor::arguments(u"in.pdf"_s, u"out.pdf"_s, PDFPreset::defaults().at(1));
    EXPECT_TRUE(arguments.filter(u"/QFactor 0.300 "_s).size() == 1) << arguments.join(u' ');
}
