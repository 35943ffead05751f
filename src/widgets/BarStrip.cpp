/*
 * Paints a fixed-height strip in theme colours resolved against the current palette, around a row
 * that others fill. A palette change calls restyle, where a subclass can use colour to refresh its
 * labels.
 */
#include "widgets/BarStrip.h"

#include "model/settings/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace quon {

BarStrip::BarStrip(int height, int inset, int spacing, QWidget* parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setFixedHeight(height);
    // The single pixel on top keeps the items off the border line; setLineAtBottom moves it to the
    // other edge.
    m_row->setContentsMargins(inset, 1, inset, 0);
    m_row->setSpacing(spacing);
}

void BarStrip::setLineAtBottom()
{
    m_lineAtBottom = true;
    m_row->setContentsMargins(m_row->contentsMargins().left(), 0, m_row->contentsMargins().right(), 1);
    update();
}

void BarStrip::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::Polish)
        restyle();
}

void BarStrip::colour(QWidget* label, const std::optional<QColor>& colour)
{
    // Only WindowText is set on this fresh palette, so the label goes on inheriting its other
    // roles.
    QPalette own;
    own.setColor(QPalette::WindowText, colour.value_or(Theme::toolbarText().resolve(palette())));
    label->setPalette(own);
}

void BarStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::toolbarBackground().resolve(palette()));
    painter.fillRect(0, m_lineAtBottom ? height() - 1 : 0, width(), 1, Theme::toolbarBorder().resolve(palette()));
}

} // namespace quon
