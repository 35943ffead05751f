/*
 * Turns keys, wheel, mouse and drags over one panel's rows into cursor moves or calls on the
 * panel's actions. The cursor and selection live in Qt's selection model, and reportSelection()
 * carries them to the panel. A rename opens the delegate's editor; a commit comes back through a
 * callback while the rename flag is still set, and closeEditor() then clears the flag and gives
 * the focus back. Drags are judged by the row under the pointer, and the delegate holds the row to
 * highlight.
 */
#include "views/filelist/FileListTableView.h"

#include "model/filelist/FileTableModel.h"
#include "model/keys/Keymap.h"
#include "views/filelist/FileTableDelegate.h"
#include "views/filelist/FileTableHeader.h"
#include "views/filelist/HeaderCorner.h"
#include "views/filelist/ListDrop.h"
#include "views/filelist/ListPane.h"
#include "views/filelist/PinnedNames.h"
#include "widgets/WheelZoom.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace quon {

FileListTableView::FileListTableView(QWidget* parent)
    : QTableView(parent), m_model(new FileTableModel(this)), m_delegate(new FileTableDelegate(this)),
      m_header(new FileTableHeader(this))
{
    setHorizontalHeader(m_header);
    // The table hides the indicator while it does not sort itself; the panel
    // sorts, and the header shows its column and takes the clicks.
    m_header->setSortIndicatorShown(true);
    setModel(m_model);
    setItemDelegate(m_delegate);
    verticalHeader()->hide();
    // Rows keep the default height, which pageRows() relies on.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    // No click or key opens an editor by itself; beginRename() forces one open.
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab is a key for the panel here and is picked up in event().
    setTabKeyNavigation(false);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setDragEnabled(true);
    setDragDropMode(DragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The delegate's drop row takes the place of Qt's own indicator.
    setDropIndicatorShown(false);
    setAutoScroll(true);
    addScrollBarWidget(new HeaderCorner(this), Qt::AlignTop);
    // A callback, so the header gets the pinned column and width as they are when it asks.
    m_header->pinned = [this] { return std::pair(PinnedNames::column(*this), PinnedNames::width(*this)); };
    m_delegate->committed = [this](int row, const QString& name) { renameCommitted(row, name); };
    // Reads the actions at the time of the click, so a later setActions() takes effect.
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { m_actions.activate(); });
}

const Keymap& FileListTableView::keymap() const
{
    return m_keymap ? *m_keymap : Keymap::shared();
}

bool FileListTableView::panelActive() const
{
    return m_delegate->panelActive();
}

void FileListTableView::setPanelActive(bool active)
{
    if (active == m_delegate->panelActive())
        return;
    m_delegate->setPanelActive(active);
    viewport()->update();
}

int FileListTableView::cursorRow() const
{
    // Qt can keep a current row that is not selected. Such a row is no cursor: current row 4 with
    // an empty selection gives -1.
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isRowSelected(current.row(), {}) ? current.row() : -1;
}

int FileListTableView::pageRows() const
{
    // At 20 pixels a row, a viewport of 210 holds 10 rows and pages by 9; one of 15 pixels still
    // pages by 1. The lower bound on the height keeps the division valid.
    const int height = std::max(verticalHeader()->defaultSectionSize(), 1);
    return std::max(viewport()->height() / height - 1, 1);
}

void FileListTableView::moveCursorTo(int row, bool extending)
{
    const int rows = m_model->rowCount();
    // Without rows the range below would be 0 to -1, which std::clamp does not allow.
    if (rows == 0)
        return;
    // With 10 rows, 12 becomes 9 and -3 becomes 0, so callers may overshoot. A missing cursor
    // counts as row 0.
    const int target = std::clamp(row, 0, rows - 1);
    const int current = std::max(cursorRow(), 0);
    const QModelIndex index = m_model->index(target, 0);
    if (extending) {
        const QItemSelection range(
            m_model->index(std::min(target, current), 0), m_model->index(std::max(target, current), 0));
        // Rows are only added. From cursor 3 to 6 this selects 3 to 6, and going back to 4 moves
        // the cursor but leaves all four selected.
        selectionModel()->select(range, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    } else {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    scrollTo(index);
}

void FileListTableView::reportSelection() const
{
    const int cursor = cursorRow();
    // Past this check the cursor row is itself selected, so it is also among the reported rows.
    if (cursor < 0)
        return;
    FileTable::Rows rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.insert(index.row());
    const FileTableModel* model = m_model;
    m_actions.report(cursor, rows, [model](int row) { return model->entry(row)->name; });
}

void FileListTableView::markAndAdvance()
{
    const int row = std::max(cursorRow(), 0);
    m_actions.toggleMark(row);
    // On the last row the clamp keeps the cursor where it is, so a repeated press toggles that row
    // again.
    moveCursorTo(row + 1, false);
}

bool FileListTableView::event(QEvent* event)
{
    // Qt's event handling may spend Tab on moving the focus before keyPressEvent() sees it, so the
    // press is passed on directly.
    if (QKeyEvent* tab = ListPane::tabPress(event)) {
        keyPressEvent(tab);
        return true;
    }
    return QTableView::event(event);
}

void FileListTableView::keyPressEvent(QKeyEvent* event)
{
    // A key the rename field passes on belongs to the rename: its Return, which ends the edit, would
    // otherwise open the row under its old name, or enter the folder that the rename takes away.
    if (state() == EditingState) {
        event->accept();
        return;
    }
    // The order decides who gets a key: commands first, then the menu key, cursor moves, typing
    // and at last Qt's table. A step that handles the key ends the chain.
    if (ListPane::dispatchCommand(
            *event, m_actions, keymap(), [this] { markAndAdvance(); }, [this] { beginRename(); }))
        return;
    if (ListPane::isMenuKey(*event)) {
        openMenuAtCursor();
        return;
    }
    const bool extending = event->modifiers() & Qt::ShiftModifier;
    const int current = std::max(cursorRow(), 0);
    switch (event->key()) {
    case Qt::Key_Home:
        moveCursorTo(0, extending);
        return;
    case Qt::Key_End:
        // An empty table gives -1 here, and moveCursorTo() then does nothing.
        moveCursorTo(m_model->rowCount() - 1, extending);
        return;
    case Qt::Key_PageUp:
        moveCursorTo(current - pageRows(), extending);
        return;
    case Qt::Key_PageDown:
        moveCursorTo(current + pageRows(), extending);
        return;
    case Qt::Key_Escape:
        // An Escape the panel has no use for goes on to the steps below.
        if (m_actions.escape())
            return;
        break;
    default:
        break;
    }
    if (ListPane::handleTyping(*event, m_actions))
        return;
    QTableView::keyPressEvent(event);
}

void FileListTableView::layoutNow()
{
    // The pending layout comes first, since the scroll ranges follow from it.
    executeDelayedItemsLayout();
    updateGeometries();
}

void FileListTableView::paintEvent(QPaintEvent* event)
{
    ListPane::paintBackground(this);
    QTableView::paintEvent(event);
    // Created after the table has finished its own painting, as a widget takes one painter at a
    // time. The pinned names go on top of the cells.
    QPainter painter(viewport());
    PinnedNames::paint(*this, painter);
}

void FileListTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The pinned names stay where they are while the rest moves sideways.
    if (dx != 0) {
        // Qt shifts the pixels already drawn and repaints only the strip that appears, which would
        // carry the pinned names along. Vertical scrolling needs no extra repaint, as the names
        // move with their rows.
        viewport()->update();
        m_header->viewport()->update();
    }
}

void FileListTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    m_actions.focusGained();
}

void FileListTableView::wheelEvent(QWheelEvent* event)
{
    if (ListPane::wheelZoom(*event, m_zoomTravel, m_actions.changeFontSize))
        return;
    // An Alt turn is used up even when it is too small for a step, so the list does not scroll
    // meanwhile. Events without any movement go on to the table.
    if ((event->modifiers() & Qt::AltModifier) && !(event->angleDelta().isNull() && event->pixelDelta().isNull())) {
        if (const int steps = WheelZoom::steps(*event, m_previewZoomTravel))
            m_actions.zoomPreview(PreviewZoom::step(steps));
        return;
    }
    QTableView::wheelEvent(event);
}

void FileListTableView::beginRename()
{
    const int row = cursorRow();
    const int column = m_model->column(QStringLiteral("name"));
    const FileEntry* entry = m_model->entry(row);
    if (!entry || column < 0 || entry->name == u".." || !window()->isVisible())
        return;
    const QModelIndex index = m_model->index(row, column);
    // Set before edit(), so an editor that closes during the call is still treated as a rename.
    m_renaming = true;
    edit(index, AllEditTriggers, nullptr);
    m_renameEditor = m_delegate->editor();
    // Opening can fail; the state is then undone without renameEnded(), as no rename began.
    if (!m_renameEditor || state() != EditingState) {
        m_renaming = false;
        m_renameEditor = nullptr;
        return;
    }
    // The name without its extension: notes.tar of notes.tar.gz; a dot-file or a folder whole.
    const qsizetype dot = entry->name.lastIndexOf(u'.');
    const bool stem = !entry->isDirectory() && dot > 0;
    // For notes.tar.gz the last dot is at 9, so 9 characters are selected; .profile has its dot at
    // 0 and all 8 are.
    m_renameEditor->setSelection(0, int(stem ? dot : entry->name.size()));
}

void FileListTableView::cancelRename()
{
    if (!m_renaming)
        return;
    // Cleared before closeEditor(), which then finds no rename running: it neither moves the focus
    // nor emits renameEnded().
    m_renaming = false;
    if (m_renameEditor)
        closeEditor(m_renameEditor, QAbstractItemDelegate::RevertModelCache);
    m_renameEditor = nullptr;
}

bool FileListTableView::renameIsLive() const
{
    // Stricter than isRenaming(): the editor must also still exist and have the keyboard focus.
    return m_renaming && m_renameEditor && state() == EditingState && m_renameEditor->hasFocus();
}

void FileListTableView::renameCommitted(int row, const QString& name)
{
    const FileEntry* entry = m_model->entry(row);
    // A commit after a cancel finds the flag cleared and is dropped, and an unchanged name asks
    // nothing of the panel.
    if (m_renaming && entry && name != entry->name)
        m_actions.rename(row, name);
}

void FileListTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Remembered and cleared before the base call, so a nested close finds no rename and the
    // signal is emitted once. The table has asked for the focus back by then.
    const bool wasRenaming = m_renaming;
    m_renaming = false;
    m_renameEditor = nullptr;
    QTableView::closeEditor(editor, hint);
    if (wasRenaming) {
        setFocus(Qt::OtherFocusReason);
        emit renameEnded();
    }
}

QMenu* FileListTableView::contextMenu(int row)
{
    setFocus(Qt::MouseFocusReason);
    if (m_model->isRow(row)) {
        // A click inside the selection keeps it: with rows 2 to 4 selected, row 3 opens the menu
        // for all three, while row 7 becomes the only one.
        if (!selectionModel()->isRowSelected(row, {}))
            moveCursorTo(row, false);
        // The menu is built from the panel's items: the click's selection reaches the panel first,
        // not on the next turn of the event loop.
        reportSelection();
    }
    // The menu's rename entry may be chosen after the view is gone.
    QPointer<FileListTableView> self(this);
    return ListPane::contextMenu(this, m_actions, row, [self] {
        if (self)
            self->beginRename();
    });
}

void FileListTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // The key's event comes with the view's middle as its place.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuAtCursor();
        return;
    }
    const int row = rowAt(event->pos().y());
    if (QMenu* menu = contextMenu(m_model->isRow(row) ? row : -1))
        menu->popup(event->globalPos());
}

void FileListTableView::openMenuAtCursor()
{
    layoutNow(); // the menu goes where the row is now, not where it was last drawn
    ListPane::popUpAtCursor(
        this, m_model->isRow(cursorRow()) ? cursorRow() : -1, [this](int row) { return contextMenu(row); });
}

int FileListTableView::dropRowAt(const QPoint& pos) const
{
    const int row = rowAt(pos.y());
    if (!m_model->isRow(row))
        return -1;
    // Near a row's edge the drop falls between rows: the list's folder.
    const int top = rowViewportPosition(row);
    const int bottom = top + rowHeight(row);
    // A row from 40 to 60 takes drops at 42 to 57; the two pixels at either edge, 40 and 41, 58
    // and 59, give -1.
    return pos.y() - top < 2 || bottom - pos.y() <= 2 ? -1 : row;
}

void FileListTableView::startDrag(Qt::DropActions)
{
    ListDrop::start(this, *m_model, selectedIndexes());
}

void FileListTableView::showDropRow(int row)
{
    // Move events come in quick succession, so only a change of row repaints.
    if (row == m_delegate->dropRow())
        return;
    m_delegate->setDropRow(row);
    viewport()->update();
}

void FileListTableView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void FileListTableView::dragMoveEvent(QDragMoveEvent* event)
{
    // The highlighted row is the one ListDrop::move() returns, which need not be the row under the
    // pointer.
    showDropRow(ListDrop::move(*event, dropRowAt(event->position().toPoint()), *m_model));
}

void FileListTableView::dragLeaveEvent(QDragLeaveEvent*)
{
    showDropRow(-1);
}

void FileListTableView::dropEvent(QDropEvent* event)
{
    // No leave event follows a drop, so the highlight is cleared here.
    showDropRow(-1);
    // The row comes from the drop's own position, so the drop does not depend on an earlier move
    // event.
    ListDrop::drop(*event, dropRowAt(event->position().toPoint()), *m_model);
}

} // namespace quon
