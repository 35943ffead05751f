#pragma once

#include <QMap>
#include <QString>

namespace quon {

// What one panel side remembers of its file list: the sort and the column widths.
struct PanelLayout {
    QString sortColumn = QStringLiteral("name"); // a file-list column id
    bool sortAscending = true;
    QMap<QString, double> columnWidths; // column id to width in points

    bool operator==(const PanelLayout&) const = default;
};

} // namespace quon
