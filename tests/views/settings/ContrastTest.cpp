/*
 * Measures the contrast between colours that are seen together, in the light and the dark theme.
 * Text is checked from the colour values of the palettes and the theme, without drawing anything.
 * The boxes of the commit sheet are checked from pixels of the rendered sheet, since their frame
 * is drawn by the style.
 */
#include "model/panel/PanelModel.h"
#include "model/settings/Appearance.h"
#include "model/settings/Theme.h"
#include "support/GuiApplication.h"
#include "views/git/GitCommitSheet.h"
#include "widgets/AppStyle.h"
#include "widgets/ViewStyle.h"

#include <QCheckBox>
#include <QStyleOptionButton>
#include <cmath>
#include <gtest/gtest.h>

namespace quon {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it: a channel
    // of 0.5 becomes about 0.214.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const auto [dark, light] = std::minmax(luminance(a), luminance(b));
    return (light + 0.05) / (dark + 0.05);
}

TEST(Contrast, TextThatWasHardToReadReachesFourAndAHalfToOneInBothThemes)
{
    test::guiApplication();
    // Black and white are the ends of the scale: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(contrast(Qt::white, Qt::black), 21, 1e-9);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QPalette palette = dark ? Appearance::darkPalette() : Appearance::lightPalette();
        // The text colour comes first in a pair and its ground second.
        const std::pair<const char*, std::pair<QColor, QColor>> pairs[] = {
            {"marked row under the cursor",
                {Theme::markedSelectionText().resolve(dark), Theme::markedSelection().resolve(dark)}},
            {"Delete Permanently button", {Qt::white, ViewStyle::destructiveFill()}},
            {"dimmed explanation line", {palette.color(QPalette::PlaceholderText), palette.color(QPalette::Window)}},
            {"dimmed status line text",
                {palette.color(QPalette::PlaceholderText), Theme::statusBackground().resolve(dark)}},
        };
        for (const auto& [what, colours] : pairs)
            EXPECT_GE(contrast(colours.first, colours.second), 4.5) << what;
    }
}

// A box is a control, not text: WCAG asks 3:1 of its frame against what lies around it.
TEST(Contrast, UntickedBoxesOfTheCommitSheetStandOutFromTheirRowsInBothThemes)
{
    test::guiApplication();
    AppStyle::install();
    Appearance::apply(false);
    GitStatus status;
    status.branch = QStringLiteral("main");
    // A changed file and an untracked one give the sheet two rows, one for each row colour.
    status.changes = {GitChange {QStringLiteral("a.txt"), std::nullopt, u'.', u'M', false},
        GitChange {QStringLiteral("b.txt"), std::nullopt, u'?', u'?', false}};
    GitCommitSheet sheet(GitCommitRequest {QUuid::createUuid(), nullptr,
        GitRepository {QStringLiteral("/r/site"), QStringLiteral("/r/site/.git"), {}}, status, {}});
    // Nothing is chosen, so the boxes show their bare frame and no tick.
    sheet.setChosen({});
    sheet.show();
    const QList<QCheckBox*> boxes = sheet.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2); // on a row of each colour
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        sheet.setPalette(dark ? Appearance::darkPalette() : Appearance::lightPalette());
        // The new palette has to be processed before the sheet is grabbed.
        QApplication::processEvents();
        const QImage image = sheet.grab().toImage();
        for (const QCheckBox* box : boxes) {
            ASSERT_FALSE(box->isChecked());
            QStyleOptionButton option;
            option.initFrom(box);
            // The style gives the indicator's place in the box's own coordinates, so it is mapped
            // to the sheet before the image is read.
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QPoint middleLeft = box->mapTo(&sheet, QPoint(indicator.left(), indicator.center().y()));
            const QColor frame = image.pixelColor(middleLeft);
            // Two pixels left of the frame lies the row itself: a frame at (20, 60) is compared
            // with (18, 60). This needs an image with one pixel for each widget unit.
            const QColor row = image.pixelColor(middleLeft - QPoint(2, 0));
            EXPECT_GE(contrast(frame, row), 3.0) << frame.name().toStdString() << " on " << row.name().toStdString();
        }
    }
}

} // namespace
} // namespace quon
