/*
 * Draws two small widgets by hand: a button made of text with an optional dot, and a symbol of
 * fixed size. The button's size hint and painting rely on the same dot constants and side margins,
 * so they must change together. Theme colours are resolved from the widget's palette at each paint
 * and are not cached.
 */
#include "widgets/PlainButton.h"

#include "model/settings/Theme.h"

#include <QPainter>

namespace quon {

namespace {

constexpr int dotSize = 7;
constexpr int dotGap = 4;

} // namespace

PlainButton::PlainButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PlainButton::setColour(std::optional<QColor> colour)
{
    m_colour = std::move(colour);
    update();
}

void PlainButton::setDot(std::optional<QColor> colour)
{
    m_dot = std::move(colour);
    // The dot changes the size hint, so the layout must be told; a new text colour needs only a
    // repaint.
    updateGeometry();
    update();
}

QSize PlainButton::sizeHint() const
{
    const QSize label = fontMetrics().size(Qt::TextSingleLine, text());
    // A dot moves the text 7 + 4 = 11 to the right. The extra 2 in width is the 1 that painting
    // leaves free on each side.
    return {label.width() + (m_dot ? dotSize + dotGap : 0) + 2, label.height() + 2};
}

QSize PlainButton::minimumSizeHint() const
{
    // A layout may squeeze a long label down to 60, where it is elided, while a shorter one keeps
    // its full width.
    return {std::min(sizeHint().width(), 60), sizeHint().height()};
}

void PlainButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRect area = rect().adjusted(1, 0, -1, 0);
    if (m_dot) {
        const int y = area.center().y() - dotSize / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? *m_dot : Theme::toolbarDisabled().resolve(palette()));
        painter.drawEllipse(QRect(area.left(), y, dotSize, dotSize));
        area.setLeft(area.left() + dotSize + dotGap);
    }
    QColor colour = m_colour.value_or(Theme::toolbarText().resolve(palette()));
    // Disabled wins over the button's own colour too, and only an enabled button darkens while
    // pressed.
    if (!isEnabled())
        colour = Theme::toolbarDisabled().resolve(palette());
    else if (isDown())
        colour = colour.darker(130);
    painter.setPen(colour);
    QFont font = this->font();
    font.setUnderline(underMouse() && isEnabled());
    painter.setFont(font);
    painter.drawText(
        area, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(font).elidedText(text(), Qt::ElideMiddle, area.width()));
}

SymbolImage::SymbolImage(Symbol symbol, int pixels, QWidget* parent) : QWidget(parent), m_symbol(symbol)
{
    setFixedSize(pixels, pixels);
}

void SymbolImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Symbols::paint(painter, QRectF(rect()), m_symbol, Theme::toolbarText().resolve(palette()));
}

} // namespace quon
