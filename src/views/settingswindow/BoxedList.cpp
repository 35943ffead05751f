/*
 * Stacks a centred text and the rows' widget in one column and shows one of the two, on a rounded
 * box it paints itself. The list doesn't watch its content: whoever adds or removes rows has to
 * call setEmpty.
 */
#include "views/settingswindow/BoxedList.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quon {

BoxedList::BoxedList(const QString& emptyText, QWidget* content, QWidget* parent)
    : QFrame(parent), m_empty(new QLabel(emptyText)), m_content(content)
{
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    m_empty->setMinimumHeight(44);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(m_empty);
    column->addWidget(m_content);
    setEmpty(false);
}

void BoxedList::setEmpty(bool empty)
{
    m_empty->setVisible(empty);
    m_content->setVisible(!empty);
}

bool BoxedList::isEmpty() const
{
    // isHidden tells what setEmpty asked for; isVisible would also be false while the window isn't
    // shown yet.
    return !m_empty->isHidden();
}

void BoxedList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel inwards puts the 1 pixel pen on whole pixels: at a width of 100 the outline
    // runs from 0.5 to 99.5.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(shape, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(shape);
}

} // namespace quon
