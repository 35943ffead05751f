/*
 * Measures the other shown columns, takes the leftover width and resizes the name section only
 * when the result differs.
 */
#include "views/filelist/NameColumnFit.h"

#include "model/filelist/FileTableModel.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableHeader.h"

#include <QFontMetrics>

namespace quon::NameColumnFit {

int width(int available, int others, const QFont& font)
{
    // This floor wins when the others crowd the view: of 1000 pixels with 900 taken, 100 remain,
    // yet the column gets 250, or more if twelve Ms plus 28 are wider.
    const int least = std::max(available / 4, QFontMetrics(font).horizontalAdvance(QString(12, u'M')) + 28);
    return std::max(available - others, least);
}

void apply(FileListTableView& table)
{
    const int name = table.fileModel()->column(QStringLiteral("name"));
    const int available = table.viewport()->width();
    if (name < 0 || available <= 0)
        return;
    int others = 0;
    for (int column = 0; column < table.fileModel()->columnCount(); ++column) {
        if (column != name && !table.isColumnHidden(column))
            others += table.columnWidth(column);
    }
    const int fitted = width(available, others, table.font());
    if (table.columnWidth(name) != fitted)
        table.header()->resizeSection(name, fitted);
}

} // namespace quon::NameColumnFit
