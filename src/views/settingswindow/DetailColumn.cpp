/*
 * Stacks blocks in a scrolling vertical layout whose last item is a stretch, which takes up the
 * spare height so that the blocks stay together at the top.
 */
#include "views/settingswindow/DetailColumn.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quon {

namespace {

// The column scrolls rather than squeeze its blocks below the height they ask for.
class Blocks final : public QWidget {
public:
    QSize minimumSizeHint() const override { return {QWidget::minimumSizeHint().width(), sizeHint().height()}; }
};

} // namespace

DetailColumn::DetailColumn(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new Blocks;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 4, 0);
    m_column->setSpacing(18);
    m_column->addStretch(1);
    setWidget(content);
}

void DetailColumn::add(QWidget* block)
{
    // The last index is the stretch's: with two blocks in place count() is 3, and the third goes
    // in at 2, before it.
    m_column->insertWidget(m_column->count() - 1, block);
}

void DetailColumn::add(QLayout* block)
{
    m_column->insertLayout(m_column->count() - 1, block);
}

void DetailColumn::replace(QWidget* old, QWidget* block)
{
    // replaceWidget hands over the old widget's layout item but leaves the widget alive, so each
    // is deleted on its own.
    delete m_column->replaceWidget(old, block);
    delete old;
}

QLabel* DetailColumn::heading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 15.0 / 13.0);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace quon
