// Panel layouts and the hidden file-list columns of AppSettings.
#include "model/settings/AppSettings.h"
#include "model/settings/FileTableColumns.h"
#include "model/settings/UserDefaults.h"

#include <algorithm>

namespace quon {

namespace {

const QString hiddenColumnsKey = QStringLiteral("hiddenColumns");
const QString shortSizesKey = QStringLiteral("shortSizes");
const QString sizeColumn = QStringLiteral("size");
const QString shortSizeColumn = QStringLiteral("shortSize");

// Loading and saving both build their keys here, as the side's raw value, a dot and the name, so
// the two cannot drift apart.
QString sideKey(PanelSide side, const char* name)
{
    return rawValue(side) + u'.' + QString::fromUtf8(name);
}

QVariantMap variantMap(const QMap<QString, double>& widths)
{
    QVariantMap map;
    for (auto it = widths.begin(); it != widths.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

// Each field falls back on its own: a side with a stored column but no stored direction keeps its
// column and takes the older direction. Without either key the sort is by name, ascending. Widths
// have no older key and start empty.
void AppSettings::loadLayouts()
{
    // The older side-less keys stand in for sides that have no keys of their own.
    const std::optional<QString> olderColumn = m_defaults.text(QStringLiteral("sortColumn"));
    const bool olderAscending = m_defaults.flagObject(QStringLiteral("sortAscending")).value_or(true);
    for (PanelSide side : allPanelSides) {
        PanelLayout layout;
        layout.sortColumn
            = m_defaults.text(sideKey(side, "sortColumn")).value_or(olderColumn.value_or(QStringLiteral("name")));
        // The optional tells a missing flag from a stored false, so a side saved as descending is
        // not overruled by the older key.
        layout.sortAscending = m_defaults.flagObject(sideKey(side, "sortAscending")).value_or(olderAscending);
        layout.columnWidths = m_defaults.numberMap(sideKey(side, "columnWidths")).value_or(QMap<QString, double>());
        m_layouts.insert(side, layout);
    }
}

void AppSettings::loadHiddenColumns()
{
    // A stored list replaces the defaults completely, so columns missing from it are shown even if
    // they are hidden by default.
    if (const std::optional<QStringList> hidden = m_defaults.textList(hiddenColumnsKey)) {
        m_hiddenColumns = QSet<QString>(hidden->begin(), hidden->end());
        return;
    }
    m_hiddenColumns = FileTableColumns::defaultHiddenColumns();
    // Reached only while no list is stored: the flag then swaps which of the two size columns is
    // hidden.
    if (m_defaults.flag(shortSizesKey)) {
        m_hiddenColumns.remove(shortSizeColumn);
        m_hiddenColumns.insert(sizeColumn);
    }
}

PanelLayout AppSettings::layout(PanelSide side) const
{
    return m_layouts.value(side, PanelLayout());
}

// Changes a copy of the whole layout, so the side's column widths survive a new sort. The map is
// updated before the signal, so directly connected slots already read the new layout, while the
// stored keys are written after it.
void AppSettings::rememberSort(EntrySort sort, bool ascending, PanelSide side)
{
    PanelLayout layout = this->layout(side);
    layout.sortColumn = FileTableColumns::columnID(sort, FileTableColumns::columns(), {});
    layout.sortAscending = ascending;
    m_layouts.insert(side, layout);
    emit layoutsChanged();
    m_defaults.set(sideKey(side, "sortColumn"), layout.sortColumn);
    m_defaults.set(sideKey(side, "sortAscending"), ascending);
}

void AppSettings::rememberColumnWidths(const QMap<QString, double>& widths, PanelSide side)
{
    PanelLayout layout = this->layout(side);
    // Unchanged widths end here, with no signal and no write.
    if (layout.columnWidths == widths)
        return;
    layout.columnWidths = widths;
    m_layouts.insert(side, layout);
    emit layoutsChanged();
    m_defaults.set(sideKey(side, "columnWidths"), variantMap(widths));
}

void AppSettings::setHiddenColumns(const QSet<QString>& columns)
{
    update(m_hiddenColumns, columns, &AppSettings::hiddenColumnsChanged);
    // A QSet has no fixed iteration order; sorting makes equal sets store as equal lists.
    QStringList sorted(columns.begin(), columns.end());
    std::sort(sorted.begin(), sorted.end());
    m_defaults.set(hiddenColumnsKey, sorted);
}

// The name column can never be hidden through here.
void AppSettings::toggleColumn(const QString& id)
{
    if (id == QLatin1String("name"))
        return;
    QSet<QString> columns = m_hiddenColumns;
    // remove() reports whether the id was there, so one call both tests and shows the column; a
    // false result means it was visible and is now hidden.
    if (!columns.remove(id))
        columns.insert(id);
    setHiddenColumns(columns);
}

// Derived from the hidden set, not from the stored flag. With both size columns shown, or both
// hidden, the answer is false.
bool AppSettings::shortSizes() const
{
    return m_hiddenColumns.contains(sizeColumn) && !m_hiddenColumns.contains(shortSizeColumn);
}

void AppSettings::setShortSizes(bool shortSizes)
{
    if (shortSizes == this->shortSizes())
        return;
    // Passing true hides "size" and shows "shortSize", and false does the reverse, so exactly one
    // of the two is visible afterwards.
    QSet<QString> columns = m_hiddenColumns;
    columns.remove(shortSizes ? shortSizeColumn : sizeColumn);
    columns.insert(shortSizes ? sizeColumn : shortSizeColumn);
    setHiddenColumns(columns);
    // loadHiddenColumns reads this flag only when no column list is stored, so the list stays the
    // authority.
    m_defaults.set(shortSizesKey, shortSizes);
}

} // namespace quon
