/*
 * Maps a button's three flags to theme colours, testing enabled first so that pressing or hovering
 * cannot light up a disabled button.
 */
#include "model/settings/ToolbarButtonStyle.h"

#include "model/settings/Theme.h"

#include <QFontDatabase>

namespace quon {

QFont ToolbarButtonStyle::font()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Changes the size alone; the family and weight remain those of the system font.
    font.setPointSizeF(11);
    return font;
}

std::optional<ThemeColor> ToolbarButtonStyle::backgroundColor(bool pressed, bool hovering, bool enabled)
{
    if (enabled && pressed)
        return Theme::toolbarPressed();
    if (enabled && hovering)
        return Theme::toolbarHover();
    return std::nullopt;
}

const ThemeColor& ToolbarButtonStyle::textColor(bool pressed, bool hovering, bool enabled)
{
    if (!enabled)
        return Theme::toolbarDisabled();
    return pressed || hovering ? Theme::toolbarActiveText() : Theme::toolbarText();
}

} // namespace quon
