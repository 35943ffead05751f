/*
 * Shows the center's running operations as a scrollable column of rows. Each runningChanged signal
 * leads to rebuild(), which lays the column out anew but reuses existing rows. The layout itself
 * is the only record of the rows; rows() reads them back from it.
 */
#include "views/ops/OperationsView.h"

#include "model/ops/OperationCenter.h"
#include "views/ops/OperationRow.h"

#include <QFrame>
#include <QVBoxLayout>
#include <algorithm>

namespace quon {

OperationsView::OperationsView(OperationCenter& center, QWidget* parent)
    : QScrollArea(parent), m_center(center), m_list(new QWidget), m_layout(new QVBoxLayout(m_list))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setWidget(m_list);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedWidth(width);
    connect(&center, &OperationCenter::runningChanged, this, &OperationsView::rebuild);
    rebuild();
}

QList<OperationRow*> OperationsView::rows() const
{
    QList<OperationRow*> found;
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto* row = qobject_cast<OperationRow*>(m_layout->itemAt(i)->widget()))
            found.append(row);
    return found;
}

QSize OperationsView::sizeHint() const
{
    // Counts the center's operations, not the rows, so the result holds even before rebuild() has
    // run. None gives 96 as for one, three give 288, and five give 480, cut to 400.
    const auto count = std::max<qsizetype>(m_center.running().size(), 1);
    return {width, int(std::clamp<qsizetype>(count * rowHeight, rowHeight, tallest))};
}

// Keeps the rows of operations that still run, so their state survives.
void OperationsView::rebuild()
{
    QHash<RunningOperation*, OperationRow*> kept;
    for (OperationRow* row : rows())
        kept.insert(row->operation().get(), row);
    // takeAt() removes only the layout item; the row widgets stay alive as children of m_list,
    // while dividers are deleted and made afresh.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (auto* divider = qobject_cast<QFrame*>(item->widget()))
            delete divider;
        delete item;
    }
    const auto& running = m_center.running();
    for (qsizetype i = 0; i < running.size(); ++i) {
        OperationRow* row = kept.take(running[i].get());
        if (!row)
            row = new OperationRow(running[i], m_list);
        m_layout->addWidget(row);
        if (i + 1 < running.size()) {
            auto* divider = new QFrame(m_list);
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Sunken);
            m_layout->addWidget(divider);
        }
    }
    m_layout->addStretch();
    // Whatever was not taken out of the map above belongs to operations no longer running.
    qDeleteAll(kept);
    updateGeometry();
}

} // namespace quon
