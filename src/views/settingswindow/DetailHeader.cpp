/*
 * Sets a semibold title, 1.35 times the label font's size, over a word-wrapped explanation in the
 * palette's placeholder colour.
 */
#include "views/settingswindow/DetailHeader.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quon {

DetailHeader::DetailHeader(const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent), m_title(new QLabel(title)), m_text(new QLabel(text))
{
    QFont heading = m_title->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.35);
    heading.setWeight(QFont::DemiBold);
    m_title->setFont(heading);
    // Plain text shows angle brackets and ampersands as they are, where the label would otherwise
    // guess at markup.
    m_title->setTextFormat(Qt::PlainText);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setForegroundRole(QPalette::PlaceholderText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_title);
    column->addWidget(m_text);
}

} // namespace quon
