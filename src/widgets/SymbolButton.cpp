/*
 * Paints a button with one symbol in one of two looks, chosen by the constructor. The preview look
 * leaves the face to PreviewToolButtonFace and draws the symbol in the colour it returns; the
 * toolbar look layers a rounded fill, an optional badge and the symbol. In both, a symbol colour
 * given to setBadge() goes before the style's own.
 */
#include "widgets/SymbolButton.h"

#include "model/settings/PreviewToolButtonStyle.h"
#include "model/settings/ToolbarButtonStyle.h"
#include "widgets/PreviewToolButtonFace.h"

#include <QPainter>
#include <QPainterPath>

namespace quon {

SymbolButton::SymbolButton(Symbol symbol, QSize frame, int symbolPixels, QWidget* parent)
    : HoverButton(parent), m_symbol(symbol), m_frame(frame), m_symbolPixels(symbolPixels),
      m_margins(ToolbarButtonStyle::margins())
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

SymbolButton::SymbolButton(Symbol symbol, QWidget* parent) : SymbolButton(symbol, QSize(18, 18), 14, parent)
{
    // Set in the body because a delegating constructor cannot initialise members itself; this
    // replaces the toolbar margins the other constructor stored.
    m_margins = PreviewToolButtonStyle::margins();
    m_previewLook = true;
}

void SymbolButton::setSymbol(Symbol symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolButton::setBadge(std::optional<QColor> fill, std::optional<QColor> symbolColour)
{
    m_badge = std::move(fill);
    m_symbolColour = std::move(symbolColour);
    update();
}

void SymbolButton::setMargins(QMargins margins)
{
    m_margins = margins;
    // The margins are part of the size hint, so the layout has to ask again; symbol and badge
    // changes only need a repaint.
    updateGeometry();
}

QSize SymbolButton::sizeHint() const
{
    // An 18 by 18 frame with margins of 4 on each side gives 26 by 26.
    return m_frame.grownBy(m_margins);
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_previewLook) {
        const QColor colour
            = PreviewToolButtonFace::paint(painter, *this, {isDown(), isHovering(), isOn(), isEnabled()});
        const QRectF box(QRectF(rect()).center() - QPointF(m_symbolPixels / 2.0, m_symbolPixels / 2.0),
            QSizeF(m_symbolPixels, m_symbolPixels));
        Symbols::paint(painter, box, m_symbol, m_symbolColour.value_or(colour));
        return;
    }
    // A checked button keeps the pressed look after the mouse is released.
    const bool pressed = isDown() || isChecked();
    if (const auto fill = ToolbarButtonStyle::backgroundColor(pressed, isHovering(), isEnabled())) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 5, 5);
        painter.fillPath(shape, fill->resolve(palette()));
    }
    // Centred in the widget instead of offset by the margins, so the frame stays in the middle
    // even if the widget is not at its hinted size.
    const QRectF frame(QRectF(rect()).center() - QPointF(m_frame.width() / 2.0, m_frame.height() / 2.0), m_frame);
    if (m_badge) {
        QPainterPath badge;
        badge.addRoundedRect(frame, 5, 5);
        painter.fillPath(badge, *m_badge);
    }
    const QColor colour
        = m_symbolColour.value_or(ToolbarButtonStyle::textColor(pressed, isHovering(), isEnabled()).resolve(palette()));
    const qreal side = m_symbolPixels;
    const QRectF box(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    Symbols::paint(painter, box, m_symbol, colour);
}

} // namespace quon
