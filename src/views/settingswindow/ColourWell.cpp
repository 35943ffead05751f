/*
 * Draws a colour as the button's icon and lets a click open a colour dialog for it. An accepted
 * colour goes to the callback only; the swatch changes when the owner calls setColour.
 */
#include "views/settingswindow/ColourWell.h"

#include <QColorDialog>
#include <QPainter>

namespace quon {

namespace {

QIcon swatch(const QColor& colour)
{
    QPixmap picture(QSize(36, 18));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 128, 128, 160), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    return QIcon(picture);
}

} // namespace

ColourWell::ColourWell(std::function<void(const QColor&)> chosen, QWidget* parent)
    : QToolButton(parent), m_chosen(std::move(chosen))
{
    setIconSize(QSize(36, 18));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, &ColourWell::choose);
}

void ColourWell::setColour(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    setIcon(swatch(colour));
}

void ColourWell::choose()
{
    // The pointer clears itself once the closed dialog is deleted, so a second click raises an
    // open dialog and a later one makes a new dialog.
    if (m_dialog) {
        m_dialog->raise();
        return;
    }
    m_dialog = new QColorDialog(m_colour, this);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QColorDialog::colorSelected, this, [this](const QColor& colour) {
        // Whatever opacity the colour came with, the callback gets it with alpha 255.
        QColor opaque = colour.toRgb();
        opaque.setAlpha(255);
        m_chosen(opaque);
    });
    // Returns at once; the callback runs later, from colorSelected.
    m_dialog->open();
}

} // namespace quon
