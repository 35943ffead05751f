/*
 * A widget with a ready-made horizontal layout that resolves its theme colours against the current
 * palette at each paint. It keeps the colours by reference and by pointer, so both must outlive
 * it.
 */
#include "widgets/ThemedLine.h"

#include <QPainter>

namespace quon {

ThemedLine::ThemedLine(const ThemeColor& background, const ThemeColor* border, QWidget* parent)
    : QWidget(parent), m_background(background), m_border(border)
{
    // row() casts layout() to this type without a check, so it must stay a QHBoxLayout.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(12);
}

void ThemedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background.resolve(palette()));
    if (m_border)
        painter.fillRect(QRect(0, 0, width(), 1), m_border->resolve(palette()));
}

} // namespace quon
