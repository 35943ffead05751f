/*
 * Checks that theme colours follow the palette they are resolved with, and that palettes and pane
 * values reach the widgets nested below. The first two tests work on plain colour values; the
 * others build widgets, so they call guiApplication() before creating one. Sample resolves its
 * colours while painting, which lets the screenshot test compare pixels before and after a theme
 * switch. The two pane tests set a value on an outer widget, read it from an inner one, then clear
 * it and read again.
 */
#include "model/settings/Theme.h"
#include "model/settings/Appearance.h"
#include "model/settings/ColorText.h"
#include "model/settings/SettingsStore.h"
#include "support/GuiApplication.h"
#include "support/Screenshot.h"
#include "widgets/AppStyle.h"
#include "widgets/PaneBackground.h"
#include "widgets/PaneEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using quon::Appearance;
using quon::AppSettings;
using quon::Style;
using quon::Theme;

namespace {

QString hex(const QColor& colour)
{
    return quon::ColorText::hexString(colour);
}

// A small list-like widget that paints with palette colours on every paint.
class Sample : public QWidget {
public:
    // The top margin of 40 keeps the child widgets below what paintEvent draws: the path strip
    // covers rows 0 to 17 and the two names sit in rows 20 to 37.
    Sample()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 40, 8, 8);
        layout->addWidget(new QLineEdit(QStringLiteral("~/Projects/quondeck")));
        layout->addWidget(new QCheckBox(QStringLiteral("Show hidden files")));
        layout->addWidget(new QPushButton(QStringLiteral("Copy")));
        resize(260, 170);
    }

protected:
    // Colours are resolved from palette() here and not stored in the constructor, so a repaint
    // after a palette change is enough to show the other scheme.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Theme::listBackground().resolve(palette()));
        p.fillRect(QRect(0, 0, width(), 18), Theme::pathActive().resolve(palette()));
        p.setPen(Theme::pathActiveText().resolve(palette()));
        p.drawText(QRect(6, 0, width(), 18), Qt::AlignVCenter, QStringLiteral("/home/user"));
        p.setPen(Theme::directory().resolve(palette()));
        p.drawText(QRect(6, 20, 120, 18), Qt::AlignVCenter, QStringLiteral("Documents"));
        p.setPen(Theme::marked().resolve(palette()));
        p.drawText(QRect(130, 20, 120, 18), Qt::AlignVCenter, QStringLiteral("notes.txt"));
    }
};

} // namespace

TEST(Theme, ColoursResolveByThePaletteInForce)
{
    EXPECT_EQ(hex(Theme::listBackground().resolve(Appearance::darkPalette())), QStringLiteral("#14135E"));
    EXPECT_EQ(hex(Theme::listBackground().resolve(Appearance::lightPalette())), QStringLiteral("#FFFFFF"));
    // This palette is not one of Appearance's own, yet it resolves to the light value. The choice
    // therefore rests on what the palette holds, not on where it came from.
    EXPECT_EQ(hex(Theme::listBackground().resolve(QPalette(Qt::white))), QStringLiteral("#FFFFFF"));
    // These two colours have the same value in both schemes, so the flag passed to resolve must
    // make no difference.
    for (const quon::ThemeColor* fixed : {&Theme::selection(), &Theme::pathActive()})
        EXPECT_EQ(fixed->resolve(true), fixed->resolve(false));
    // Only the Window role changes. Theme::window() gives back that role, #ABCDEF, so it reads the
    // palette itself instead of picking between two fixed values.
    QPalette custom = Appearance::lightPalette();
    custom.setColor(QPalette::Window, QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(hex(Theme::window().resolve(custom)), QStringLiteral("#ABCDEF"));
    EXPECT_EQ(hex(Theme::window().resolve(Appearance::darkPalette())), QStringLiteral("#2D2D2D"));
}

TEST(Theme, SyntaxColoursCoverEveryStyleButPlain)
{
    int entries = 0;
    // has_value() adds 1 for each style with a colour. A style that gains or loses its entry
    // changes the sum, so the 23 below has to change with it.
    for (Style style : quon::allStyles)
        entries += Theme::syntaxColor(style).has_value();
    EXPECT_EQ(entries, 23);
    EXPECT_FALSE(Theme::syntaxColor(Style::plain));
    // These five styles share one pair of colours, so a change to a single one of them shows up
    // here.
    for (Style style : {Style::number, Style::constant, Style::attribute, Style::strong, Style::changed}) {
        EXPECT_EQ(hex(Theme::syntaxColor(style)->dark), QStringLiteral("#D19A66"));
        EXPECT_EQ(hex(Theme::syntaxColor(style)->light), QStringLiteral("#986801"));
    }
}

TEST(Theme, PaneBackgroundFillSwitchesTheSchemeToSuitTheColour)
{
    quon::test::guiApplication();
    // The application starts dark, so the #E0E0E0 expected at the end is known to come from the
    // scheme around the pane once the fill is gone.
    Appearance::apply(true);
    QWidget window;
    auto* pane = new QWidget(&window);
    auto* inside = new QLabel(QStringLiteral("x"), pane);
    // A pale fill inside a dark application must turn the pane's text dark. The label is only a
    // child of the pane, so black text there shows that the palette is inherited and not just set
    // on the pane.
    quon::PaneBackground::fill(pane, *quon::ColorText::fromHex(QStringLiteral("#F6EEDC")));
    EXPECT_TRUE(pane->autoFillBackground());
    EXPECT_EQ(hex(pane->palette().color(QPalette::Window)), QStringLiteral("#F6EEDC"));
    EXPECT_EQ(hex(Theme::listText().resolve(inside->palette())), QStringLiteral("#000000"));
    quon::PaneBackground::fill(pane, std::nullopt);
    EXPECT_FALSE(pane->autoFillBackground());
    EXPECT_EQ(hex(Theme::listText().resolve(inside->palette())), QStringLiteral("#E0E0E0"));
}

TEST(Theme, SwitchingTheThemeRepaintsWithTheOtherPalette)
{
    quon::test::guiApplication();
    quon::AppStyle::install();
    quon::test::SettingsStore store;
    Sample sample;
    sample.show();

    store.settings().setTheme(AppSettings::Theme::light);
    // Pending events are handled before the grab, so that work queued by the theme change is done
    // by the time the picture is taken. The dark half below keeps the same order.
    QApplication::processEvents();
    const QImage light = sample.grab().toImage();
    light.save(quon::test::screenshotPath(QStringLiteral("theme-light")));
    store.settings().setTheme(AppSettings::Theme::dark);
    QApplication::processEvents();
    const QImage dark = sample.grab().toImage();
    dark.save(quon::test::screenshotPath(QStringLiteral("theme-dark")));

    EXPECT_TRUE(qobject_cast<quon::AppStyle*>(QApplication::style()));
    // For the 260 by 170 size set in Sample this is (257, 167). It lies inside the layout's 8
    // pixel margin, where no child covers the list background.
    const QPoint background(sample.width() - 3, sample.height() - 3);
    EXPECT_EQ(hex(light.pixelColor(background)), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(hex(dark.pixelColor(background)), QStringLiteral("#14135E"));
    // The line edit follows the application palette: white base in light, dark base in dark.
    const QWidget* edit = sample.findChild<QLineEdit*>();
    // The point is about six pixels inside the right edge at mid height, clear of the text that
    // starts at the left, so the pixel shows the edit's base colour.
    const QPoint inEdit = edit->geometry().center() + QPoint(edit->width() / 2 - 6, 0);
    EXPECT_EQ(hex(light.pixelColor(inEdit)), hex(Appearance::lightPalette().color(QPalette::Base)));
    EXPECT_EQ(hex(dark.pixelColor(inEdit)), hex(Appearance::darkPalette().color(QPalette::Base)));
}

TEST(Theme, PaneValuesReachTheViewsInsideAPane)
{
    quon::test::guiApplication();
    using quon::PaneEnvironment;
    QWidget host;
    auto* middle = new QWidget(&host);
    auto* view = new QWidget(middle);
    // Nothing is set on the view or its parents yet, so the look-up ends without a value.
    EXPECT_FALSE(PaneEnvironment::paneKind(view));
    PaneEnvironment::setPaneKind(&host, AppSettings::PaneKind::previewRight);
    PaneEnvironment::setPaneBackground(&host, QColor(0x2E, 0x14, 0x40));
    // The values were set on the host, two levels up. The view finds them through its parents,
    // although the middle widget holds none of its own.
    EXPECT_EQ(PaneEnvironment::paneKind(view), AppSettings::PaneKind::previewRight);
    EXPECT_EQ(PaneEnvironment::paneBackground(view), QColor(0x2E, 0x14, 0x40));
    PaneEnvironment::setPaneKind(middle, std::nullopt); // an inner host says: no kind here
    PaneEnvironment::setPaneBackground(middle, std::nullopt);
    // The empty value stored on the middle widget ends the look-up there. Without that it would go
    // on to the host and return previewRight again.
    EXPECT_FALSE(PaneEnvironment::paneKind(view));
    EXPECT_FALSE(PaneEnvironment::paneBackground(view));
    EXPECT_EQ(PaneEnvironment::paneKind(&host), AppSettings::PaneKind::previewRight);
}
