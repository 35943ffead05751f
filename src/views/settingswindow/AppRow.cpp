/*
 * Builds application rows and keeps them in the vertical layout that rowList hands out. Between
 * two rows that layout also holds a plain widget with a divider, so its item count isn't the
 * number of rows: addRow inserts the dividers, rowsIn skips them and clearRows removes both.
 */
#include "views/settingswindow/AppRow.h"

#include "views/settingswindow/BoxedList.h"
#include "views/settingswindow/RowControls.h"
#include "widgets/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quon {

QColor AppRow::missingColour()
{
    return QColor(0xd7, 0x3a, 0x2f);
}

AppRow::AppRow(const QIcon& icon, QWidget* title, QWidget* detail, RowControls* controls, QWidget* parent)
    : QWidget(parent), m_controls(controls)
{
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(20, 20));
    picture->setFixedSize(20, 20);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    lines->addWidget(title);
    lines->addWidget(detail);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    row->addWidget(picture, 0, Qt::AlignVCenter);
    row->addLayout(lines, 1);
    row->addWidget(controls, 0, Qt::AlignVCenter);
}

ElidedLabel* AppRow::detailLine(const QString& text, bool missing)
{
    auto* line = new ElidedLabel(Qt::ElideMiddle);
    QFont small = line->font();
    small.setPointSizeF(small.pointSizeF() * 12.0 / 13.0);
    line->setFont(small);
    showDetail(*line, text, missing);
    return line;
}

void AppRow::showDetail(ElidedLabel& line, const QString& text, bool missing)
{
    line.setText(text);
    line.setToolTip(text);
    // Drops the red of an earlier call, so a line whose target is found again returns to the
    // inherited colours.
    line.setPalette(QPalette());
    if (!missing) {
        line.setForegroundRole(QPalette::PlaceholderText);
        return;
    }
    QPalette red = line.palette();
    red.setColor(QPalette::WindowText, missingColour());
    line.setPalette(red);
    line.setForegroundRole(QPalette::WindowText);
}

// `rows` is set here and belongs to the content widget, so it lives no longer than the list.
// Filling or clearing it doesn't switch the empty text; that takes BoxedList::setEmpty.
BoxedList* rowList(const QString& emptyText, QVBoxLayout*& rows)
{
    auto* content = new QWidget;
    rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    return new BoxedList(emptyText, content);
}

QList<QWidget*> rowsIn(const QVBoxLayout& rows)
{
    QList<QWidget*> found;
    // Three rows make five items; the cast drops the two dividers, which are no AppRow.
    for (int i = 0; i < rows.count(); ++i)
        if (auto* row = qobject_cast<AppRow*>(rows.itemAt(i)->widget()))
            found.append(row);
    return found;
}

void clearRows(QVBoxLayout& rows)
{
    while (QLayoutItem* item = rows.takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Taking the item leaves the widget a child of the content, so it would stay visible
            // until its deferred deletion.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void addRow(QVBoxLayout& rows, QWidget* row)
{
    if (rows.count() > 0) {
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Sunken);
        auto* indented = new QWidget;
        auto* line = new QHBoxLayout(indented);
        // 36 is the row's left margin of 8, the icon's 20 and the spacing of 8, so the divider
        // starts where the text does.
        line->setContentsMargins(36, 0, 0, 0);
        line->addWidget(divider);
        rows.addWidget(indented);
    }
    rows.addWidget(row);
}

} // namespace quon
