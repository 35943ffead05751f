#pragma once

#include "model/filelist/FileCellText.h"
#include "model/filelist/FileTable.h"

#include <QAbstractTableModel>
#include <QFontMetrics>

namespace quon {

// The rows of a file table (and of the thumbnail grid over the same panel) as
// Qt's views read them. Holds the last value it was given; its rows change only
// when a new revision is loaded, so Qt's views keep their state otherwise.
class FileTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FileTableModel(QObject* parent = nullptr);

    const FileTable& value() const { return m_value; }
    // Takes a new value; the rows are not touched.
    void setValue(const FileTable& value);
    // Shows the value's rows: a reset of every view over the model.
    void reload();
    // Shows the value's rows by inserting the new ones into those shown, when
    // the value says how: the views keep their rows, selection and current row.
    bool reloadInserting();
    const QList<FileEntry>& shown() const { return m_shown; }
    bool isRow(int row) const { return row >= 0 && row < m_shown.size(); }
    const FileEntry* entry(int row) const { return isRow(row) ? &m_shown.at(row) : nullptr; }
    QString columnID(int column) const;
    int column(const QString& id) const;
    // Texts of every row in a column again, as after a new short-size setting.
    void refreshTexts();

    FileCellText& texts() { return m_texts; }
    QString text(int row, const QString& column);
    // The text as drawn: control characters in names show as their pictures.
    QString shownText(int row, const QString& column);
    // The cell text that fits `width` in `metrics`: a size too wide for its
    // column falls back to its short form rather than losing digits.
    QString fittedText(int row, const QString& column, const QFontMetrics& metrics, int width);
    QIcon icon(int row) const;
    bool isMarked(int row) const;
    std::optional<GitMark> gitMark(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Drag out: the local paths of the dragged rows; rows without one stay behind.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

private:
    FileTable m_value;
    QList<FileEntry> m_shown;
    QStringList m_columns;
    bool m_ownerAlone = false;
    mutable FileCellText m_texts;
};

} // namespace quon
