/*
 * Resolves a colour pair by a dark flag or by a palette; the flag alone brings no window colour,
 * so Appearance's light palette supplies it.
 */
#include "model/settings/ThemeColor.h"

#include "model/settings/Appearance.h"

namespace quon {

QColor ThemeColor::resolve(bool isDark) const
{
    if (isDark)
        return dark;
    return lightIsWindow ? Appearance::lightPalette().color(QPalette::Window) : light;
}

QColor ThemeColor::resolve(const QPalette& palette) const
{
    if (Appearance::isDark(palette))
        return dark;
    return lightIsWindow ? palette.color(QPalette::Window) : light;
}

} // namespace quon
