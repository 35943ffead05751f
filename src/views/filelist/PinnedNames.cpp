/*
 * Repaints the visible rows' name cells over the left edge of the viewport, using the table's own
 * delegate so they look like the real ones. The strip's width decides everything: at zero nothing
 * is drawn.
 */
#include "views/filelist/PinnedNames.h"

#include "model/filelist/FileTableModel.h"
#include "model/settings/Theme.h"
#include "views/filelist/FileListTableView.h"
#include "widgets/PaneEnvironment.h"

#include <QPainter>
#include <QScrollBar>

namespace quon::PinnedNames {

int column(const FileListTableView& table)
{
    const int name = table.fileModel()->column(QStringLiteral("name"));
    return name >= 0 && !table.isColumnHidden(name) ? name : -1;
}

int width(const FileListTableView& table)
{
    const int name = column(table);
    if (name < 0 || table.horizontalScrollBar()->value() == 0)
        return 0;
    // A 300 pixel column in a 500 pixel viewport is pinned at 250, which leaves the other half for
    // the scrolled columns.
    return std::min(table.columnWidth(name), table.viewport()->width() / 2);
}

void paint(const FileListTableView& table, QPainter& painter)
{
    const int pinned = width(table);
    if (pinned == 0)
        return;
    const int name = column(table);
    const QWidget* viewport = table.viewport();
    // The strip is filled first, or the columns scrolled beneath would show through the names.
    painter.fillRect(QRect(0, 0, pinned, viewport->height()),
        PaneEnvironment::paneBackground(&table).value_or(Theme::listBackground().resolve(table.palette())));
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.font = table.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.widget = &table;
    const int first = std::max(table.rowAt(0), 0);
    const int last = table.rowAt(viewport->height() - 1);
    // rowAt gives -1 when the rows end above the bottom edge, so the last row is used. With no
    // rows the end is -1 and the loop does not run.
    const int end = last < 0 ? table.fileModel()->rowCount() - 1 : last;
    for (int row = first; row <= end; ++row) {
        const QModelIndex index = table.fileModel()->index(row, name);
        option.rect = QRect(0, table.rowViewportPosition(row), pinned, table.rowHeight(row));
        option.state = QStyle::State_Enabled;
        if (table.selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        table.itemDelegate()->paint(&painter, option, index);
    }
    painter.fillRect(QRect(pinned - 1, 0, 1, viewport->height()), Theme::listBorder().resolve(table.palette()));
}

} // namespace quon::PinnedNames
