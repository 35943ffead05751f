/*
 * Offers the theme opposite to the one in force. A click only writes the setting; symbol and
 * tooltip follow the palette change, not the click, so they show what is really displayed.
 */
#include "views/chrome/ThemeToggle.h"

#include "model/settings/AppSettings.h"
#include "model/settings/Appearance.h"

#include <QEvent>

namespace quon {

ThemeToggle::ThemeToggle(AppSettings& settings, QWidget* parent)
    : SymbolButton(Symbol::moon, QSize(22, 22), 16, parent), m_settings(settings)
{
    connect(this, &QAbstractButton::clicked, this,
        [this] { m_settings.setTheme(showsDark() ? AppSettings::Theme::light : AppSettings::Theme::dark); });
    // Construction need not bring a palette change, so the starting moon and the missing tooltip
    // are corrected here.
    refresh();
}

bool ThemeToggle::showsDark() const
{
    return Appearance::isDark(palette());
}

void ThemeToggle::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        refresh();
    SymbolButton::changeEvent(event);
}

void ThemeToggle::refresh()
{
    const bool dark = showsDark();
    setSymbol(dark ? Symbol::sun : Symbol::moon);
    setToolTip(dark ?
                    //: Tooltip of the tab strip's theme button
            tr("Switch to the light theme")
                    :
                    //: Tooltip of the tab strip's theme button
            tr("Switch to the dark theme"));
}

} // namespace quon
