/*
 * Serves a file list to Qt's views from two copies of the rows: those of the last value given, and
 * those the views have been told of. A new value comes in through setValue, and reload or
 * reloadInserting then takes its entries over under the signals Qt requires. Row counts and
 * entries go by the shown copy, so between these two steps the views keep the old rows. Titles,
 * marks and the owner's callbacks are read from the newest value at once.
 */
#include "model/filelist/FileTableModel.h"

#include "core/base/ControlPictures.h"
#include "core/base/FileName.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <set>

namespace quon {

FileTableModel::FileTableModel(QObject* parent) : QAbstractTableModel(parent) { }

// The columns and the value change inside one reset, as Qt's views must be told when the column
// count changes. With the same column ids in the same order no signal is sent, and the new entries
// wait for a reload.
void FileTableModel::setValue(const FileTable& value)
{
    QStringList columns;
    for (const FileTable::ColumnSpec& heading : value.columns)
        columns.append(heading.id);
    const bool columnsChanged = columns != m_columns;
    if (columnsChanged)
        beginResetModel();
    m_value = value;
    m_ownerAlone = columns.contains(QStringLiteral("group"));
    if (columnsChanged) {
        m_columns = columns;
        endResetModel();
    }
}

void FileTableModel::reload()
{
    beginResetModel();
    m_shown = m_value.entries;
    endResetModel();
}

// False leaves the model untouched, and the new entries then need reload. The insertion has to
// belong to the value's revision and the counts have to add up: 10 shown rows and 2 inserted ones
// fit 12 entries, not 13.
bool FileTableModel::reloadInserting()
{
    const RowInsertion& insertion = m_value.insertion;
    if (insertion.revision != m_value.revision
        || m_shown.size() + qsizetype(insertion.rows.size()) != m_value.entries.size())
        return false;
    const std::vector<std::pair<int, int>> runs = insertion.runs();
    if (runs.size() == 1) {
        beginInsertRows({}, runs.front().first, runs.front().second);
        m_shown = m_value.entries;
        endInsertRows();
        return true;
    }
    // Rows spread over the list: one change of layout rather than a signal per run.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& kept : before)
        after.append(index(insertion.shifted(kept.row()), kept.column()));
    m_shown = m_value.entries;
    changePersistentIndexList(before, after);
    emit layoutChanged();
    return true;
}

void FileTableModel::refreshTexts()
{
    if (!m_shown.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_shown.size()) - 1, int(m_columns.size()) - 1));
}

QString FileTableModel::columnID(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : QString();
}

int FileTableModel::column(const QString& id) const
{
    return int(m_columns.indexOf(id));
}

QString FileTableModel::text(int row, const QString& column)
{
    const FileEntry* e = entry(row);
    if (!e)
        return {};
    // The shown rows may outnumber the value's entries until the next reload, so the row is
    // checked against both lists: with 10 rows shown and 8 new entries, row 9 skips the callback.
    if (m_value.cellText && row < m_value.entries.size())
        if (std::optional<QString> own = m_value.cellText(row, column))
            return *own;
    if (column == u"name")
        return e->name;
    return m_texts.text(*e, column, m_value.shortSizes, m_value.directorySize, m_ownerAlone);
}

QString FileTableModel::shownText(int row, const QString& column)
{
    return ControlPictures::shown(text(row, column));
}

QString FileTableModel::fittedText(int row, const QString& column, const QFontMetrics& metrics, int width)
{
    const QString full = shownText(row, column);
    if (metrics.horizontalAdvance(full) <= width)
        return full;
    // Other texts lose their middle, which keeps both ends of a name in view. A size 90 pixels
    // wide in a column of 60 gives way to its short form if that takes 60 or less.
    if (column != u"size")
        return metrics.elidedText(full, Qt::ElideMiddle, width);
    const QString brief = shownText(row, QStringLiteral("shortSize"));
    // Digits are never cut: a size that does not fit even short shows as "…".
    return metrics.horizontalAdvance(brief) <= width ? brief : QStringLiteral("…");
}

QIcon FileTableModel::icon(int row) const
{
    if (m_value.rowIcon)
        if (std::optional<QIcon> own = m_value.rowIcon(row))
            return *own;
    return {};
}

bool FileTableModel::isMarked(int row) const
{
    const FileEntry* e = entry(row);
    return e && e->name != u".." && m_value.isMarked(e->name);
}

std::optional<GitMark> FileTableModel::gitMark(int row) const
{
    const FileEntry* e = entry(row);
    if (!e || e->name == u".." || !m_value.gitMark)
        return std::nullopt;
    return m_value.gitMark(e->name);
}

int FileTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int FileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, so it ends here too.
    const FileEntry* e = entry(index.row());
    if (!e)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return const_cast<FileTableModel*>(this)->shownText(index.row(), columnID(index.column()));
    // An editor gets the real characters, not the pictures that DisplayRole puts in for control
    // characters, so that these do not end up in an edited name.
    case Qt::EditRole:
        return const_cast<FileTableModel*>(this)->text(index.row(), columnID(index.column()));
    case Qt::ToolTipRole:
        return ControlPictures::shown(e->name);
    case Qt::TextAlignmentRole:
        return int(FileCellText::alignment(columnID(index.column())));
    default:
        return {};
    }
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QString id = columnID(section);
    if (const auto own = m_value.columnTitles.constFind(id); own != m_value.columnTitles.constEnd())
        return *own;
    const auto heading = std::find_if(
        m_value.columns.begin(), m_value.columns.end(), [&](const FileTable::ColumnSpec& s) { return s.id == id; });
    return heading == m_value.columns.end() ? id : heading->title;
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const
{
    const FileEntry* e = entry(index.row());
    // An invalid index stands for the space outside the rows, which has to accept drops for the
    // list itself to be a target.
    if (!e)
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (e->isDirectory())
        flags |= Qt::ItemIsDropEnabled;
    if (columnID(index.column()) == u"name" && e->name != u"..")
        flags |= Qt::ItemIsEditable;
    return flags;
}

QMimeData* FileTableModel::mimeData(const QModelIndexList& indexes) const
{
    // A selection can hold several cells of one row; the set merges them and sorts by row, so four
    // cells of row 3 give one URL.
    std::set<int> rows;
    for (const QModelIndex& index : indexes)
        rows.insert(index.row());
    QList<QUrl> urls;
    for (int row : rows)
        if (const std::optional<QString> path = m_value.actions.pathForRow(row))
            urls.append(QUrl::fromEncoded(FileName::fileUri(*path)));
    // With null, Qt's views start no drag.
    if (urls.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

QStringList FileTableModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

Qt::DropActions FileTableModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions FileTableModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

} // namespace quon
