#include "views/window/PDFPageField.h"

#include "model/preview/PDFPager.h"
#include "model/settings/ThemeColor.h"
#include "widgets/ViewStyle.h"

#include <QPainter>

namespace quon {

namespace {

constexpr qreal borderRadius = 3;
// Stands out 3:1 from the bar in both appearances.
const ThemeColor border {QColor(0x6E, 0x6E, 0x6E), QColor(0x8A, 0x8A, 0x8A)};

} // namespace

PDFPageField::PDFPageField(PDFPager& pager, std::function<void()> done, QWidget* parent)
    : QLineEdit(parent), m_pager(&pager), m_done(std::move(done))
{
    setFont(ViewStyle::font(12));
    setAlignment(Qt::AlignCenter);
    setFixedWidth(44);
    // Taken by a click only: the focus the preview pulls in goes to the document, not here.
    setFocusPolicy(Qt::ClickFocus);
    //: Preview tool bar: the PDF page number field
    setToolTip(tr("Page number; type one and press Return to go there"));
    connect(this, &QLineEdit::returnPressed, this, &PDFPageField::enter);
    showCurrent();
}

std::optional<int> PDFPageField::page(const QString& typed)
{
    QString digits;
    for (const QChar c : typed)
        if (c.isNumber())
            digits += c;
    bool ok = false;
    // Only ASCII digits read as a number: other scripts' digits and other number characters move nowhere.
    const int number = digits.toInt(&ok, 10);
    return ok && !digits.isEmpty() ? std::optional<int>(number) : std::nullopt;
}

void PDFPageField::follow()
{
    if (!hasFocus())
        showCurrent();
}

void PDFPageField::enter()
{
    if (const std::optional<int> number = page(text()); number && m_pager)
        m_pager->go(*number);
    showCurrent();
    if (m_done)
        m_done();
}

void PDFPageField::showCurrent()
{
    const QString current = m_pager ? QString::number(m_pager->current()) : QString();
    if (text() != current)
        setText(current);
}

void PDFPageField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    showCurrent();
}

// The style's frame all but vanishes on the dark bar: the field draws its own edge,
// leaving the style's focus frame while it has the keyboard.
void PDFPageField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border.resolve(palette()), 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), borderRadius, borderRadius);
}

} // namespace quon
