/*
 * Shows a short text in a button of fixed size. PreviewToolButtonFace first paints the background
 * for the current state and returns the label's colour, which becomes the pen for the text.
 */
#include "widgets/PreviewTextButton.h"

#include "model/settings/PreviewToolButtonStyle.h"
#include "widgets/PreviewToolButtonFace.h"
#include "widgets/ViewStyle.h"

#include <QPainter>

namespace quon {

namespace {

constexpr int smallestFrame = 18;

} // namespace

PreviewTextButton::PreviewTextButton(const QString& title, QWidget* parent) : HoverButton(parent)
{
    setText(title);
    setFont(ViewStyle::font(13, QFont::Medium));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PreviewTextButton::sizeHint() const
{
    const QSize label = fontMetrics().size(Qt::TextSingleLine, text());
    // The label is brought up to 18 by 18 before the margins are added, so a very short text still
    // gets a full frame.
    return label.expandedTo({smallestFrame, smallestFrame}).grownBy(PreviewToolButtonStyle::margins());
}

void PreviewTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(PreviewToolButtonFace::paint(painter, *this, {isDown(), isHovering(), isOn(), isEnabled()}));
    painter.drawText(rect().marginsRemoved(PreviewToolButtonStyle::margins()), Qt::AlignCenter, text());
}

} // namespace quon
