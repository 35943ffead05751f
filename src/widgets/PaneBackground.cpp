/*
 * Colours a pane through its palette, which its children inherit: an empty palette returns the
 * pane to its parent's, while a colour replaces both Window and Base in a complete light or dark
 * one.
 */
#include "widgets/PaneBackground.h"

#include "model/settings/Appearance.h"
#include "model/settings/ColorText.h"

#include <QWidget>

namespace quon {

void PaneBackground::fill(QWidget* pane, const std::optional<QColor>& colour)
{
    if (!colour) {
        pane->setPalette(QPalette());
        pane->setAutoFillBackground(false);
        return;
    }
    QPalette palette = ColorText::isLight(*colour) ? Appearance::lightPalette() : Appearance::darkPalette();
    palette.setColor(QPalette::Window, *colour);
    palette.setColor(QPalette::Base, *colour);
    pane->setPalette(palette);
    pane->setAutoFillBackground(true);
}

} // namespace quon
