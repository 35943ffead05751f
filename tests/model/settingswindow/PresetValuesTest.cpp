/*
 * Checks how text typed into a preset is judged and how a preset is shown back to the user.
 * PresetValues takes raw text and answers with a problem text, empty when the input is fine, or
 * with an entry that carries a value or a problem. PresetPreview goes the other way, from a filled
 * preset to sample file names, command lines and a size hint. Formats are also held against
 * ImagePreset and ImageConverter, so the picker cannot offer what the converter refuses. Each test
 * builds its own inputs.
 */
#include "model/settingswindow/PresetValues.h"
#include "core/convert/ImageConverter.h"
#include "model/settingswindow/PresetPreview.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// What the editors refuse is what the converters would refuse (a suffix
// leaving the folder) or the menus and lists garble (a name over lines).
TEST(PresetValues, NamesAndSuffixesTheConvertersWouldRefuseAreKeptOut)
{
    // True means accepted. The two rules differ for "/../x", which is harmless as a label but
    // would change the folder once it is part of a file name. A text of exactly longestSuffix
    // characters still passes, and so does an empty one.
    struct Case {
        QString text;
        bool name;
        bool suffix;
    } const cases[] = {
        {u"&Tab x"_s, true, true},
        {u"&Tab\tx"_s, false, false},
        {u"two\nlines"_s, false, false},
        {u"para\u2029graph"_s, false, false},
        {QString(10000, u'n'), false, false},
        {QString(PresetValues::longestSuffix, u'n'), true, true},
        {u"/../x"_s, true, false},
        {u"nul"_s + QChar(0), false, false},
        {u" copy"_s, true, true},
        {{}, true, true},
    };
    for (const Case& c : cases) {
        // Cut to 20 characters, or the 10000-character case would fill the failure output.
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(PresetValues::nameProblem(c.text).isEmpty(), c.name);
        EXPECT_EQ(PresetValues::suffixProblem(c.text).isEmpty(), c.suffix);
    }
}

TEST(PresetValues, AResolutionIsAWholeNumberOfTheLocaleInRange)
{
    // No stored value means the text must be refused. 9600 is the last accepted number, and a
    // grouped "1,200" is refused although 1200 lies in range.
    struct Case {
        QString text;
        std::optional<qint64> stored;
    } const cases[] = {
        {u"72"_s, 72},
        {u"9600"_s, 9600},
        {u"9601"_s, std::nullopt},
        {u"0"_s, std::nullopt},
        {u"-5"_s, std::nullopt},
        {u"1e12"_s, std::nullopt},
        {u"1000000000000"_s, std::nullopt},
        {u"99999999999999999999"_s, std::nullopt},
        {u"7.5"_s, std::nullopt},
        {{}, std::nullopt},
        {u"1,200"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The locale is passed in, so the result does not depend on the machine running the test.
        const PresetValues::Entry<qint64> read = PresetValues::dpi(c.text, QLocale::c());
        EXPECT_EQ(read.ok(), c.stored.has_value()) << read.problem.toStdString();
        if (c.stored)
            EXPECT_EQ(read.value, *c.stored);
    }
    // Digits as the user's locale writes them.
    EXPECT_EQ(PresetValues::dpi(u"٧٢"_s, QLocale(QLocale::Arabic, QLocale::Egypt)).value, 72);
}

TEST(PresetValues, ASideKeepsItsDigitsAndAnythingBelowOneIsNone)
{
    // Three results are told apart: a number, no side at all (no value, not refused) and a
    // refusal. Characters other than digits are dropped before the range is checked, so "-5" gives
    // 5 and "1 200" gives 1200, while 16001 is over the limit and refused.
    struct Case {
        QString text;
        std::optional<qint64> stored;
        bool refused;
    } const cases[] = {
        {u"12px"_s, 12, false},
        {u"-5"_s, 5, false},
        {u"0"_s, std::nullopt, false},
        {u"1 200"_s, 1200, false},
        {u"١٢"_s, std::nullopt, false}, // digits of another script alone
        {u"abc"_s, std::nullopt, false},
        {{}, std::nullopt, false},
        {u"16000"_s, 16000, false},
        {u"16001"_s, std::nullopt, true},
        {u"1e12"_s, 112, false}, // its digits
        {u"99999999999999999999"_s, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Unlike dpi, this takes no locale: only ASCII digits count, whatever the user's language.
        const auto read = PresetValues::side(c.text);
        EXPECT_EQ(!read.ok(), c.refused) << read.problem.toStdString();
        // After a refusal the value means nothing, so it is left unread.
        if (read.ok())
            EXPECT_EQ(read.value, c.stored);
    }
}

TEST(PresetValues, TheFormatPickerAddsAStoredFormatItDoesNotOfferAndFlagsWhatImageMagickWontWrite)
{
    // An offered format leaves the list as it is; another one is put in front. The match is
    // case-sensitive: "JPG" is added although "jpg" is already there.
    EXPECT_EQ(PresetValues::formatChoices(u"png"_s), ImagePreset::formats());
    EXPECT_EQ(PresetValues::formatChoices(u"jpeg"_s).first(), u"jpeg"_s);
    EXPECT_EQ(PresetValues::formatChoices(u"JPG"_s).mid(0, 2), QStringList({u"JPG"_s, u"jpg"_s}));
    // A format need not be in the offered list to be accepted, and its case does not matter.
    for (const QString& fine : {u"jpeg"_s, u"JPG"_s, u"tiff"_s})
        EXPECT_TRUE(PresetValues::formatProblem(fine).isEmpty()) << fine.toStdString();
    for (const QString& refused : {u"msl"_s, u"x"_s, u"../png"_s, QString()})
        EXPECT_FALSE(PresetValues::formatProblem(refused).isEmpty()) << refused.toStdString();
    // Every offered format is one the converter takes.
    for (const QString& format : ImagePreset::formats())
        EXPECT_TRUE(ImageConverter::isPlainFormat(format) && PresetValues::formatProblem(format).isEmpty());
}

TEST(PresetPreview, TheCommandLinesAreTheConvertersOwnForASampleFile)
{
    // Leans on the first default preset being 2048 wide with no height, hence "2048x" with nothing
    // after the x. Changing that default changes the expected line.
    const ImagePreset wide = ImagePreset::defaults().first();
    EXPECT_EQ(PresetPreview::imageCommand(wide, std::nullopt),
        u"magick photo.png[0] -auto-orient -background white -alpha remove -alpha off -filter Lanczos -resize 2048x "
        "-units PixelsPerInch -density 72 -quality 85 photo_2048.jpg"_s);
    // Only the program's file name is shown, not its folder. Without a path the line starts with
    // magick.
    EXPECT_TRUE(PresetPreview::imageCommand(wide, u"/usr/bin/convert"_s).startsWith(u"convert photo.png[0] "_s));
    ImagePreset web = wide;
    web.format = u"webp"_s;
    web.suffix = u"_web copy"_s;
    EXPECT_EQ(PresetPreview::imageSample(web), u"photo.png → photo_web copy.webp"_s);
    EXPECT_TRUE(PresetPreview::imageCommand(web, std::nullopt).endsWith(u" photo_web copy.webp"_s)); // unquoted

    // Ghostscript's: an argument holding a space is quoted, the output's too when it has one.
    struct Case {
        // With an empty suffix the output would carry the input's own name, so " 2" is put in:
        // report.pdf becomes "report 2.pdf".
        QString suffix;
        QString sample;
        QString outputArgument;
    } const cases[] = {
        {{}, u"report.pdf → report 2.pdf"_s, u"'-sOutputFile=report 2.pdf'"_s},
        {u"_q65"_s, u"report.pdf → report_q65.pdf"_s, u"-sOutputFile=report_q65.pdf"_s},
        {u"_small copy"_s, u"report.pdf → report_small copy.pdf"_s, u"'-sOutputFile=report_small copy.pdf'"_s},
    };
    for (const Case& c : cases) {
        PDFPreset preset;
        preset.suffix = c.suffix;
        EXPECT_EQ(PresetPreview::pdfSample(preset), c.sample);
        const QString line = PresetPreview::pdfCommand(preset, std::nullopt);
        EXPECT_TRUE(line.startsWith(u"gs -q -dSAFER "_s)) << line.toStdString();
        // The space in front proves the argument starts there, so an unexpected opening quote
        // fails the match. The text after it pins the output argument directly before -c.
        EXPECT_TRUE(line.contains(u' ' + c.outputArgument + u" -c '<< /ColorImageDict"_s)) << line.toStdString();
        // Ghostscript reads what follows -c as PostScript until -f, so the input file has to come
        // after it.
        EXPECT_TRUE(line.endsWith(u" >> setdistillerparams' -f report.pdf"_s)) << line.toStdString();
    }
}

TEST(PresetPreview, TheSizeHintFollowsWhichSidesAreSet)
{
    struct Case {
        std::optional<qint64> width;
        std::optional<qint64> height;
        QString hint;
    } const cases[] = {
        {std::nullopt, std::nullopt, u"Both empty: the original size."_s},
        {2048, std::nullopt, u"2048 px wide; the height follows the proportions."_s},
        {std::nullopt, 600, u"600 px high; the width follows the proportions."_s},
        {800, 600, u"Fits inside 800 × 600, proportions kept."_s},
    };
    // The sides are set directly on the preset, so the hint is tested apart from the parsing of
    // typed text.
    for (const Case& c : cases) {
        ImagePreset preset;
        preset.width = c.width;
        preset.height = c.height;
        EXPECT_EQ(PresetPreview::sizeHint(preset), c.hint);
    }
}

} // namespace
} // namespace quon
