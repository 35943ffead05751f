#pragma once

#include "model/filelist/FileTable.h"

#include <QObject>
#include <optional>

class QMenu;

namespace quon {

class FileListTableView;

// Keeps a file table in step with the values its owner makes: reloads the rows
// only on a new revision, keeps the cursor on the same entry across a reload,
// applies each cursor request once, follows the column settings, and reports
// the cursor and selection (once per turn of the event loop) and the user's
// header clicks and resizes through the actions.
class FileTableBridge final : public QObject {
    Q_OBJECT

public:
    // Makes the table for the first value; the bridge lives as long as the table.
    explicit FileTableBridge(const FileTable& value, QWidget* parent = nullptr);

    FileListTableView* view() const { return m_view; }
    void update(const FileTable& value);

    // The column menu: a check per column the menu offers; the name stays on.
    void fillColumnMenu(QMenu& menu) const;

private:
    struct Anchor {
        QString cursor;
        QSet<QString> names;
        int offset = 0;
    };

    void makeColumns(const FileTable& value);
    void applyColumnLayout();
    void applyBackground();
    void applyFont();
    // The header's indicator follows the panel's sort column and direction.
    void applySortIndicator();
    std::optional<Anchor> anchor() const;
    void reload();
    // Takes in the rows of a known insertion; false when the rows shown do not fit it.
    bool insertKeepingPlace();
    void restore(const Anchor& anchor);
    void applyCursorRequest();
    void select(const FileTable::Rows& rows, int cursor);
    void scheduleReport();
    void report();
    void sortClicked(int column, Qt::SortOrder order);
    void sectionResized(int column);
    void fitNameColumn();
    bool eventFilter(QObject* watched, QEvent* event) override;

    FileListTableView* m_view;
    int m_renderedRevision = -1;
    std::optional<QFont> m_renderedFont;
    bool m_renderedShortSizes = false;
    int m_appliedCursor = -1;
    std::optional<QColor> m_renderedBackground;
    bool m_applying = false;
    bool m_reportPending = false;
};

} // namespace quon
