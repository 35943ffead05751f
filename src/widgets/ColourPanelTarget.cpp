/*
 * Lets one colour dialog serve many callers: open replaces the stored callback, and changed passes
 * each new colour to it.
 */
#include "widgets/ColourPanelTarget.h"

#include <QColorDialog>

namespace quon {

ColourPanelTarget& ColourPanelTarget::shared()
{
    static ColourPanelTarget* target = new ColourPanelTarget;
    return *target;
}

void ColourPanelTarget::open(const QColor& colour, Set set)
{
    m_set = std::move(set);
    if (!m_panel) {
        m_panel = new QColorDialog;
        // Closing deletes the dialog and the QPointer turns null, so the next open builds and
        // connects a new one.
        m_panel->setAttribute(Qt::WA_DeleteOnClose);
        m_panel->setOptions(QColorDialog::NoButtons);
        connect(m_panel, &QColorDialog::currentColorChanged, this, &ColourPanelTarget::changed);
    }
    // Setting the colour must not reach the earlier choice.
    const QSignalBlocker quiet(m_panel);
    m_panel->setCurrentColor(colour);
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
}

void ColourPanelTarget::changed(const QColor& colour)
{
    m_set(colour.toRgb());
}

} // namespace quon
