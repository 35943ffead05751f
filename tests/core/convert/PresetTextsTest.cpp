/*
 * Checks the texts and numbers derived from image and PDF presets: the geometry string, the
 * one-line summaries and the PDF qFactor. Most tests walk a table of inputs with their expected
 * results, so a new rule is covered by adding a row. No converter is run; only values computed by
 * the preset objects are compared.
 */
#include "StreamText.h"
#include "core/convert/ImagePreset.h"
#include "core/convert/PDFPreset.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

TEST(ImagePresetTexts, GeometryCountsSidesOfAtLeastOne)
{
    struct Case {
        std::optional<qint64> width, height;
        std::optional<QString> geometry;
    };
    const Case cases[] = {
        {2048, 1600, u"2048x1600"_s},
        {2048, std::nullopt, u"2048x"_s},
        {std::nullopt, 1600, u"x1600"_s},
        {std::nullopt, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},
        {-5, 300, u"x300"_s},
        {1, 0, u"1x"_s},
    };
    for (const Case& c : cases) {
        const ImagePreset preset {.format = u"jpg"_s, .width = c.width, .height = c.height};
        // A side below 1 counts as absent: {-5, 300} gives "x300", and {0, nullopt} gives no
        // geometry at all rather than an empty string. The streamed width identifies the failing
        // row, with -99 for an unset one.
        EXPECT_EQ(preset.geometry(), c.geometry) << c.width.value_or(-99);
    }
}

TEST(ImagePresetTexts, SummaryNamesWhatIsSetAndLanczosOnlyWithAResize)
{
    struct Case {
        ImagePreset preset;
        QString summary;
    };
    const Case cases[] = {
        {ImagePreset::defaults().at(0), u"jpg · 2048 × auto px · 72 dpi · quality 85 · Lanczos"_s},
        {ImagePreset::defaults().at(2), u"png · original size · 72 dpi"_s},
        // Presence counts for the size text, at least 1 for the resize.
        {ImagePreset {.format = u"jpg"_s, .width = 0}, u"jpg · 0 × auto px · 72 dpi"_s},
        {ImagePreset {.format = u"WEBP"_s, .height = 900, .quality = 0, .lanczos = false},
            u"webp · auto × 900 px · 72 dpi · quality 0"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.preset.summary(), c.summary);
}

TEST(PDFPresetTexts, QFactorFollowsQualityAndIsWrittenWithThreeDecimals)
{
    // From 50 up the values fit (100 - quality) / 50, so 85 gives 0.3; below 50 they fit 50 /
    // quality. 100 gives 0.02 instead of zero, and the out-of-range 0 and 10^12 get the results of
    // 1 and 100.
    const std::pair<qint64, double> cases[] = {{50, 1.0}, {92, 0.16}, {45, 50.0 / 45}, {100, 0.02}, {85, 0.3},
        {0, 50.0}, {1, 50.0}, {1'000'000'000'000, 0.02}};
    for (const auto& [quality, factor] : cases) {
        PDFPreset preset;
        preset.quality = quality;
        EXPECT_DOUBLE_EQ(preset.qFactor(), factor) << quality;
    }
}

TEST(PDFPresetTexts, SummaryAddsTheOptionsThatAreOn)
{
    PDFPreset grey = PDFPreset::defaults().at(1);
    grey.grayscale = true;
    EXPECT_EQ(PDFPreset::defaults().at(0).summary(), u"110 dpi · quality 92 · JPEGs kept"_s);
    EXPECT_EQ(PDFPreset::defaults().at(1).summary(), u"110 dpi · quality 85"_s);
    EXPECT_EQ(grey.summary(), u"110 dpi · quality 85 · grey"_s);
}
