#pragma once

#include "model/filelist/ThumbnailGrid.h"

#include <QListView>

namespace quon {

class FileTableModel;
class Keymap;
class ThumbnailCache;
class ThumbnailItemDelegate;

// A panel's rows as a grid of pictures with their names. It drives the panel
// through the same actions as the file table: keys, marks, the context menu,
// drags and drops behave alike. Keeps nothing of the panel but the rows it
// shows and its pictures.
class ThumbnailGridView final : public QListView {
    Q_OBJECT

public:
    explicit ThumbnailGridView(QWidget* parent = nullptr);

    // Brings the grid up to date with a new value of its owner.
    void apply(const ThumbnailGrid& value);

    FileTableModel* fileModel() const { return m_model; }
    ThumbnailCache* cache() const { return m_cache; }
    ThumbnailItemDelegate* delegate() const { return m_delegate; }
    void setKeymap(const Keymap* keymap) { m_keymap = keymap; }
    bool panelActive() const;
    int cursorRow() const { return m_cursor; }
    // Makes `rows` and the cursor the selection; tells nobody.
    void select(const FileTableActions::Rows& rows, int cursor, bool scroll);
    // Selects `row` alone as the cursor, scrolls to it and reports it.
    void moveCursorTo(int row);
    // The context menu over a row (-1: empty space); null when there is none.
    QMenu* contextMenu(int row);
    // The menu key's context menu: the cursor row's, at that row.
    void openMenuAtCursor();

    // Drags over the items; open, so a drag can be replayed without a drag in progress.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    void showDropRow(int row);
    const FileTableActions& actions() const;
    void reloadKeepingSelection();
    // Takes in the rows of a known insertion; false when the rows shown do not fit it.
    bool reloadInserting();
    void userSelected();
    void scheduleReport();
    void report();
    int dropRowAt(const QPoint& pos) const;

    FileTableModel* m_model;
    ThumbnailCache* m_cache;
    ThumbnailItemDelegate* m_delegate;
    const Keymap* m_keymap = nullptr;
    std::function<void(int)> m_zoom = [](int) {};
    int m_renderedRevision = -1;
    std::optional<QFont> m_renderedFont;
    int m_appliedCursor = -1;
    int m_cursor = 0;
    bool m_applying = false;
    bool m_reportPending = false;
    double m_zoomTravel = 0;
};

} // namespace quon
