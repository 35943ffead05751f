/*
 * Draws a text button whose look follows four states: pressed, hovered, on and enabled. Changes to
 * hover or on are stored and request a repaint, and painting hands all four to the shared style.
 */
#include "app/chrome/PreviewTextButton.h"

#include "app/settings/PreviewToolButtonStyle.h"
#include "app/widgets/ViewStyle.h"

#include <QPainter>

namespace quon {

namespace {

constexpr int smallestFrame = 18;

} // namespace

PreviewTextButton::PreviewTextButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setFont(ViewStyle::font(13, QFont::Medium));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PreviewTextButton::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
}

QSize PreviewTextButton::sizeHint() const
{
    // The minimum applies to the label before the margins are added: a 10 by 16 label counts as 18
    // by 18, a 30 by 16 one as 30 by 18.
    const QSize label = fontMetrics().size(Qt::TextSingleLine, text());
    return label.expandedTo({smallestFrame, smallestFrame}).grownBy(PreviewToolButtonStyle::margins());
}

void PreviewTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The style's result becomes the text pen, so this call must precede drawText.
    painter.setPen(PreviewToolButtonStyle::paint(painter, *this, {isDown(), m_hovering, m_on, isEnabled()}));
    painter.drawText(rect().marginsRemoved(PreviewToolButtonStyle::margins()), Qt::AlignCenter, text());
}

void PreviewTextButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PreviewTextButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace quon
