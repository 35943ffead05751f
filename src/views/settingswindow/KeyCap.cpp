#include "views/settingswindow/KeyCap.h"

#include "widgets/PlainButton.h"
#include "widgets/SymbolButton.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>

namespace quon {

namespace {

constexpr qreal corner = 4;

} // namespace

KeyCap::KeyCap(const QString& text, QWidget* parent)
    : QWidget(parent), m_key(new PlainButton(text)), m_remove(new SymbolButton(Symbol::xmark, QSize(9, 9), 7))
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(font().pointSizeF());
    m_key->setFont(mono);
    // The cross sits close to its key, not in a tool bar button's frame.
    m_remove->setMargins(QMargins(1, 0, 0, 0));
    //: Tooltip of a key in the keyboard settings
    m_key->setToolTip(tr("Click, then press the new key"));
    //: Tooltip of the cross beside a key in the keyboard settings
    m_remove->setToolTip(tr("Remove this key"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(7, 2, 7, 2);
    row->setSpacing(3);
    row->addWidget(m_key, 0, Qt::AlignVCenter);
    row->addWidget(m_remove, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QAbstractButton& KeyCap::key() const
{
    return *m_key;
}

QAbstractButton& KeyCap::remove() const
{
    return *m_remove;
}

void KeyCap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::WindowText);
    QColor edge = fill;
    fill.setAlphaF(0.08);
    edge.setAlphaF(0.18);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
}

WaitingPill::WaitingPill(QWidget* parent) : QAbstractButton(parent)
{
    //: Shown in the keyboard settings while a key is being recorded
    setText(tr("Press the keys…"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize WaitingPill::sizeHint() const
{
    const QSize label = fontMetrics().size(Qt::TextSingleLine, text());
    return label + QSize(16, 4);
}

void WaitingPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(rect(), corner, corner);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace quon
