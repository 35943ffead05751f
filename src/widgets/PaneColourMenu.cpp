/*
 * Builds the background colour submenu and carries each choice to a setter. The two public item
 * builders work out the current colour, the default's colour and whether the default is checked,
 * then hand these with a callback to the private one, which does not know where the colour is
 * stored. Calling the callback without a colour means going back to the default. The callbacks
 * hold the settings by reference, so the settings must outlive the menus and the colour panel's
 * use of them.
 */
#include "widgets/PaneColourMenu.h"

#include "model/settings/ColorText.h"
#include "model/settings/Theme.h"
#include "widgets/ColourPanelTarget.h"
#include "widgets/PaneEnvironment.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPalette>

namespace quon {

namespace {

// The menu owns the action and is also the context of the connection, so `run` is not called once
// the menu is gone.
QAction* addChoice(QMenu* menu, const QString& title, const QIcon& icon, bool checked, std::function<void()> run)
{
    QAction* action = menu->addAction(icon, title);
    action->setCheckable(true);
    action->setChecked(checked);
    QObject::connect(action, &QAction::triggered, menu, std::move(run));
    return action;
}

// A theme fixed to dark or light answers by itself; the system theme leaves the switch and asks
// for the appearance.
bool isDarkTerminal(const AppSettings& settings)
{
    switch (settings.theme()) {
    case AppSettings::Theme::dark:
        return true;
    case AppSettings::Theme::light:
        return false;
    case AppSettings::Theme::system:
        break;
    }
    return settings.appearanceIsDark();
}

} // namespace

QColor PaneColourMenu::terminalDefault()
{
    return QColor::fromRgbF(0.042f, 0.0f, 0.45f, 1.0f);
}

// The first group takes the theme's list colour, the second the palette's Base, and sqlResults the
// palette's Window. The palette is the application's, so one set on a single pane has no effect
// here.
QColor PaneColourMenu::themeDefault(const AppSettings& settings, AppSettings::PaneKind kind)
{
    switch (kind) {
    case AppSettings::PaneKind::filesLeft:
    case AppSettings::PaneKind::filesRight:
    case AppSettings::PaneKind::sqlNavigator:
        return Theme::listBackground().resolve(settings.currentAppearanceIsDark());
    case AppSettings::PaneKind::previewLeft:
    case AppSettings::PaneKind::previewRight:
    case AppSettings::PaneKind::sqlEditor:
        return QApplication::palette().color(QPalette::Base);
    case AppSettings::PaneKind::sqlResults:
        break;
    }
    return QApplication::palette().color(QPalette::Window);
}

QMenu* PaneColourMenu::item(AppSettings& settings, AppSettings::PaneKind kind, QWidget* parent)
{
    const std::optional<QColor> current = settings.paneBackground(kind);
    return item(
        current, themeDefault(settings, kind), !current,
        [&settings, kind](const std::optional<QColor>& colour) { settings.setPaneBackground(kind, colour); }, parent);
}

QMenu* PaneColourMenu::terminalItem(AppSettings& settings, QWidget* parent)
{
    const bool dark = isDarkTerminal(settings);
    const QColor current = settings.terminalColor(
        dark ? AppSettings::TerminalColor::darkBackground : AppSettings::TerminalColor::lightBackground);
    // terminalColor() gives a colour whether or not the user chose one, so this flag decides if it
    // counts as a choice.
    const bool stored = settings.terminalColoursChanged();
    // While nothing is stored, no preset carries the check mark.
    return item(
        stored ? std::optional(current) : std::nullopt, std::nullopt, !stored,
        [&settings](const std::optional<QColor>& colour) {
            if (colour)
                settings.setTerminalBackground(*colour);
            else
                settings.resetTerminalColorsOfTheme();
        },
        parent);
}

QMenu* PaneColourMenu::item(const std::optional<QColor>& current, const std::optional<QColor>& theme,
    bool defaultChecked, Set set, QWidget* parent)
{
    //: Right-click submenu over a pane
    auto* menu = new QMenu(QCoreApplication::translate("PaneColourMenu", "Background Colour"), parent);
    // The terminal passes no theme colour, which gives its entry the title "Default" and the
    // swatch of terminalDefault().
    const QString defaultTitle = theme
        //: Background colour: the theme's own
        ? QCoreApplication::translate("PaneColourMenu", "Theme")
        : /*: Background colour: the standard one */ QCoreApplication::translate("PaneColourMenu", "Default");
    addChoice(
        menu, defaultTitle, swatch(theme.value_or(terminalDefault())), defaultChecked, [set] { set(std::nullopt); });
    menu->addSeparator();
    // Compared as hex text because QColor's own comparison also looks at the colour model and
    // 16-bit channels, so colours that look alike could count as different.
    const QString currentHex = current ? ColorText::hexString(*current) : QString();
    for (const AppSettings::PaneColour& preset : AppSettings::paneColours()) {
        const QColor colour = preset.color;
        addChoice(menu, preset.title(), swatch(colour), current && ColorText::hexString(colour) == currentHex,
            [set, colour] { set(colour); });
    }
    menu->addSeparator();
    // The panel starts on the current colour, else the theme's, else black, which is the case for
    // a terminal with nothing stored.
    const QColor start = current.value_or(theme.value_or(Qt::black));
    //: Background colour: pick any in the colour panel
    QAction* other = menu->addAction(QCoreApplication::translate("PaneColourMenu", "Other…"));
    QObject::connect(other, &QAction::triggered, menu, [set, start] { ColourPanelTarget::shared().open(start, set); });
    return menu;
}

void PaneColourMenu::append(QMenu* item, QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    // Avoids a doubled line when the menu already ends in a separator.
    if (!actions.isEmpty() && !actions.last()->isSeparator())
        menu->addSeparator();
    menu->addMenu(item);
}

QMenu* PaneColourMenu::forPane(QMenu* menu, QWidget* widget)
{
    const std::optional<AppSettings::PaneKind> kind = PaneEnvironment::paneKind(widget);
    // Tested before a menu is made, so that outside a pane a null `menu` comes back null rather
    // than as an empty menu.
    if (!kind)
        return menu;
    if (!menu)
        menu = new QMenu(widget);
    // The submenu is made with `menu` as its parent because QMenu::addMenu does not take
    // ownership.
    append(item(AppSettings::shared(), *kind, menu), menu);
    return menu;
}

void PaneColourMenu::openPanel(AppSettings& settings, AppSettings::PaneKind kind)
{
    const QColor colour = settings.paneBackground(kind).value_or(themeDefault(settings, kind));
    ColourPanelTarget::shared().open(
        colour, [&settings, kind](const std::optional<QColor>& chosen) { settings.setPaneBackground(kind, chosen); });
}

QIcon PaneColourMenu::swatch(const QColor& colour)
{
    // 28 pixels at a ratio of 2 give a drawing area of 14 by 14 points.
    QPixmap picture(28, 28);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor outline(Qt::gray);
    outline.setAlphaF(0.6f);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(colour);
    // The rectangle runs from 0.5 to 13.5, so the 1-point outline centred on its edge covers 0 to
    // 14 and is not cut off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
    return QIcon(picture);
}

} // namespace quon
