/*
 * Holds one widget inside a margin and paints that margin as the frame, so the margin set on the
 * layout and the width used in painting have to stay equal: 1, or 2 for root.
 */
#include "views/window/ListBorder.h"

#include "model/settings/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace quon {

ListBorder::ListBorder(QWidget* content, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(content);
}

void ListBorder::setRoot(bool root)
{
    if (m_root == root)
        return;
    m_root = root;
    const int width = root ? 2 : 1;
    layout()->setContentsMargins(width, width, width, width);
    update();
}

void ListBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = m_root ? QColor(0xD7, 0x00, 0x15) : Theme::listBorder().resolve(palette());
    const int width = m_root ? 2 : 1;
    painter.fillRect(rect(), colour);
    // Clearing the inside of the filled rectangle leaves just the rim coloured.
    painter.eraseRect(rect().adjusted(width, width, -width, -width));
}

} // namespace quon
