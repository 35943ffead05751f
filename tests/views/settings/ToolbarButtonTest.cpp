/*
 * Checks the colours of toolbar buttons, first as a pure function of three flags and then as
 * pixels of real buttons. The first test runs a table of flag combinations through
 * ToolbarButtonStyle and needs no widgets. The second lays out an idle, a hovered and a disabled
 * button on a bar, in light and then dark, and compares a pixel of each with the colour that Theme
 * gives for that appearance.
 */
#include "widgets/ToolbarButton.h"
#include "model/settings/Appearance.h"
#include "model/settings/ColorText.h"
#include "model/settings/Theme.h"
#include "model/settings/ToolbarButtonStyle.h"
#include "support/GuiApplication.h"
#include "support/Screenshot.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <gtest/gtest.h>

using quon::Theme;
using quon::ThemeColor;
using quon::ToolbarButton;
using quon::ToolbarButtonStyle;

TEST(ToolbarButtonStyle, PressingWinsAndDisabledButtonsStayClear)
{
    struct Case {
        bool pressed, hovering, enabled;
        const ThemeColor* background; // null: clear
        const ThemeColor* text;
    };
    // The rows fix the precedence. Disabled beats both other flags, so {true, true, false} stays
    // clear with disabled text, and pressed beats hovering, so {true, true, true} takes the
    // pressed background.
    const Case cases[] = {
        {false, false, true, nullptr, &Theme::toolbarText()},
        {false, true, true, &Theme::toolbarHover(), &Theme::toolbarActiveText()},
        {true, false, true, &Theme::toolbarPressed(), &Theme::toolbarActiveText()},
        {true, true, true, &Theme::toolbarPressed(), &Theme::toolbarActiveText()},
        {false, true, false, nullptr, &Theme::toolbarDisabled()},
        {true, true, false, nullptr, &Theme::toolbarDisabled()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressed << c.hovering << c.enabled);
        const auto background = ToolbarButtonStyle::backgroundColor(c.pressed, c.hovering, c.enabled);
        // This must be fatal: if a colour came back where the table has null, the comparison below
        // would read through a null pointer.
        ASSERT_EQ(background.has_value(), c.background != nullptr);
        if (background) {
            EXPECT_EQ(background->dark, c.background->dark);
            EXPECT_EQ(background->light, c.background->light);
        }
        // Addresses are compared, so textColor has to return a reference to Theme's own object. A
        // copy with equal values would fail.
        EXPECT_EQ(&ToolbarButtonStyle::textColor(c.pressed, c.hovering, c.enabled), c.text);
    }
}

TEST(ToolbarButtonStyle, ButtonsDrawTheirStateInBothAppearances)
{
    quon::test::guiApplication();
    for (bool dark : {false, true}) {
        quon::Appearance::apply(dark);
        QWidget bar;
        bar.setAutoFillBackground(true);
        QPalette palette = bar.palette();
        // A clear button shows the bar behind it, so the bar gets the real toolbar colour. The
        // idle and disabled buttons are checked against it below.
        palette.setColor(QPalette::Window, Theme::toolbarBackground().resolve(dark));
        bar.setPalette(palette);
        auto* layout = new QHBoxLayout(&bar);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(2);
        auto* idle = new ToolbarButton(QStringLiteral("Pull"));
        auto* hovered = new ToolbarButton(QStringLiteral("Commit"));
        auto* disabled = new ToolbarButton(QStringLiteral("Push"));
        disabled->setEnabled(false);
        for (ToolbarButton* b : {idle, hovered, disabled})
            layout->addWidget(b);
        bar.show();
        // The enter event is sent by hand, so the hover state does not depend on where the real
        // pointer is. The disabled button gets the same event and must still be drawn clear.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(hovered, &enter);
        QApplication::sendEvent(disabled, &enter);
        EXPECT_TRUE(hovered->isHovering());
        // Four points above and below the line of text, whose height rounds per font.
        EXPECT_EQ(idle->sizeHint().height(), idle->fontMetrics().size(Qt::TextSingleLine, idle->text()).height() + 8);

        const QImage image = bar.grab().toImage();
        image.save(quon::test::screenshotPath(dark ? QStringLiteral("toolbar-dark") : QStringLiteral("toolbar-light")));
        // A button's geometry is relative to the bar, and the image is of the bar, so the position
        // can be used directly. One pixel in from the corner shows the background and not the
        // label.
        const auto at = [&image](const QWidget* w) { return image.pixelColor(w->geometry().topLeft() + QPoint(1, 1)); };
        EXPECT_EQ(at(hovered), Theme::toolbarHover().resolve(dark));
        EXPECT_EQ(at(idle), Theme::toolbarBackground().resolve(dark));
        EXPECT_EQ(at(disabled), Theme::toolbarBackground().resolve(dark));
    }
}
