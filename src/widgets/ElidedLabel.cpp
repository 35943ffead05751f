/*
 * Draws one line of text, shortened afresh at each paint to the width at hand. Measuring and
 * drawing both use the text with its control pictures, so the size hint fits what is drawn.
 */
#include "widgets/ElidedLabel.h"

#include "core/base/ControlPictures.h"

#include <QPainter>
#include <cmath>

namespace quon {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QFrame(parent), m_mode(mode)
{
    // With Ignored, a long text cannot widen the layout; a caller that wants the full width
    // counted sets another policy, as ActivityBanner does.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(ControlPictures::shown(m_text), m_mode, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Rounded up: a width rounded down would shorten the text it was measured for.
    const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(ControlPictures::shown(m_text))));
    return {text + margins.left() + margins.right(), fontMetrics().height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the label as far as it needs.
    return {0, sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

} // namespace quon
