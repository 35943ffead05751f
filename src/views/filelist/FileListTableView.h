#pragma once

#include "model/filelist/FileTableActions.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>

namespace quon {

class FileTableDelegate;
class FileTableHeader;
class FileTableModel;
class Keymap;

// The keyboard-driven table of one panel's rows. The cursor is Qt's current
// row, the selection Qt's selected rows; marks are the model's. Whatever it
// wants done to the panel goes through its actions.
class FileListTableView final : public QTableView {
    Q_OBJECT

public:
    explicit FileListTableView(QWidget* parent = nullptr);

    FileTableModel* fileModel() const { return m_model; }
    FileTableDelegate* delegate() const { return m_delegate; }
    FileTableHeader* header() const { return m_header; }

    const FileTableActions& actions() const { return m_actions; }
    void setActions(const FileTableActions& actions) { m_actions = actions; }
    // The key map the keys are looked up in; the program's own unless set.
    void setKeymap(const Keymap* keymap) { m_keymap = keymap; }
    const Keymap& keymap() const;

    bool panelActive() const;
    // The selection colour of the active or the other panel; repaints on a change.
    void setPanelActive(bool active);

    // The selected (cursor) row, -1 for none.
    int cursorRow() const;
    // Moves the cursor, clamped to the rows, selecting only it or extending the
    // selection to it, and scrolls it into view.
    void moveCursorTo(int row, bool extending);
    // Rows in a page: the visible rows minus one, at least one.
    int pageRows() const;
    // Tells the panel where the cursor and the selection are now; nothing
    // without a cursor.
    void reportSelection() const;

    // Inline rename of the cursor row; nothing for "..", no row or no window.
    void beginRename();
    void cancelRename();
    bool isRenaming() const { return m_renaming; }
    bool renameIsLive() const;
    QLineEdit* renameEditor() const { return m_renameEditor; }

    // The context menu over a row (-1: empty space); null when there is none.
    QMenu* contextMenu(int row);
    // The menu key's context menu: the cursor row's, at that row.
    void openMenuAtCursor();

    // The row a drop at `pos` lands on, -1 between rows or below them.
    int dropRowAt(const QPoint& pos) const;

    // Lays the rows out at once, so positions and scroll ranges are current.
    void layoutNow();

    // Drags over the rows; open, so a drag can be replayed without a drag in progress.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    // An inline rename ended, committed or not.
    void renameEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void markAndAdvance();
    void renameCommitted(int row, const QString& name);
    void showDropRow(int row);

    FileTableModel* m_model;
    FileTableDelegate* m_delegate;
    FileTableHeader* m_header;
    FileTableActions m_actions;
    const Keymap* m_keymap = nullptr;
    bool m_renaming = false;
    QPointer<QLineEdit> m_renameEditor;
    double m_zoomTravel = 0;
    double m_previewZoomTravel = 0;
};

} // namespace quon
