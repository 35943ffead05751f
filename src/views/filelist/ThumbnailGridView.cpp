/*
 * Shows a panel's rows as icons and keeps the selection in step with the panel in both directions.
 * Values come in through apply, which updates sizes, then rows, then the cursor, because the
 * cursor's row numbers refer to the new rows. User changes go out through userSelected, which
 * settles the cursor and queues one report for the next event loop pass. While the grid changes
 * its own selection or model, m_applying is set so that those changes are not taken for the
 * user's.
 */
#include "views/filelist/ThumbnailGridView.h"

#include "model/filelist/FileTableModel.h"
#include "model/filelist/ThumbnailCache.h"
#include "model/keys/Keymap.h"
#include "views/filelist/ListDrop.h"
#include "views/filelist/ListPane.h"
#include "views/filelist/ThumbnailItemDelegate.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace quon {

ThumbnailGridView::ThumbnailGridView(QWidget* parent)
    : QListView(parent), m_model(new FileTableModel(this)), m_cache(new ThumbnailCache(this)),
      m_delegate(new ThumbnailItemDelegate(*m_cache, this))
{
    setViewMode(IconMode);
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setMovement(Static);
    setUniformItemSizes(true);
    setSpacing(4);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setDragEnabled(true);
    setDragDropMode(DragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    // setModel installs a new selection model, so the connections to selectionModel() below have
    // to come after it.
    setModel(m_model);
    setItemDelegate(m_delegate);
    connect(m_cache, &ThumbnailCache::thumbnailReady, this, [this](int row) { update(m_model->index(row, 0)); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ThumbnailGridView::userSelected);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ThumbnailGridView::userSelected);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { actions().activate(); });
}

const FileTableActions& ThumbnailGridView::actions() const
{
    return m_model->value().actions;
}

bool ThumbnailGridView::panelActive() const
{
    return m_delegate->panelActive();
}

void ThumbnailGridView::apply(const ThumbnailGrid& value)
{
    const FileTable& rows = value.rows;
    m_model->setValue(rows);
    m_zoom = value.zoom;
    if (rows.isActive != m_delegate->panelActive()) {
        m_delegate->setPanelActive(rows.isActive);
        viewport()->update();
    }
    // A new font can change the label height and so the item size, which brings it here even when
    // the picture size stays the same.
    const QSize item = ThumbnailItemDelegate::itemSize(value.size, rows.font);
    if (item != gridSize() || value.size != m_cache->size()) {
        m_cache->setSize(value.size); // new pictures for a new size; the rows stay
        m_delegate->forgetPixmaps();
        m_delegate->setPictureSize(value.size);
        setGridSize(item);
    }
    if (rows.revision != m_renderedRevision || m_renderedFont != rows.font) {
        // The quick path needs an insertion that leads from exactly the rendered revision to this
        // one. With revision 7 rendered, an insertion since 7 into 8 qualifies; with 6 rendered a
        // step was missed and the rows are reloaded in full.
        const bool inserting = rows.insertion.revision == rows.revision && rows.insertion.since == m_renderedRevision
            && m_renderedFont == rows.font;
        m_renderedRevision = rows.revision;
        m_renderedFont = rows.font;
        setFont(rows.font);
        if (!inserting || !reloadInserting())
            reloadKeepingSelection();
    }
    // A cursor request is carried out once per token. Without this check, each later value with
    // the same request would undo what the user has selected since.
    if (rows.cursor.token != m_appliedCursor) {
        m_appliedCursor = rows.cursor.token;
        FileTableActions::Rows wanted = rows.cursor.rows;
        wanted.insert(rows.cursor.index);
        select(wanted, rows.cursor.index, true);
    }
    setVisible(!rows.hidden);
    ListPane::takeFocus(this, rows.isActive, rows.previewFocused, rows.hidden);
}

bool ThumbnailGridView::reloadInserting()
{
    // Inserting rows makes the selection model emit signals of its own; the flag keeps
    // userSelected from reporting them.
    m_applying = true;
    const bool inserted = m_model->reloadInserting();
    m_applying = false;
    if (!inserted)
        return false;
    // The selection moved with its rows; the pictures are kept by name.
    if (m_model->isRow(m_cursor))
        m_cursor = m_model->value().insertion.shifted(m_cursor);
    QStringList shown;
    shown.reserve(m_model->shown().size());
    for (const FileEntry& entry : m_model->shown())
        shown.append(entry.name);
    m_cache->insertShown(shown);
    return true;
}

void ThumbnailGridView::reloadKeepingSelection()
{
    // The old rows are copied before the reload replaces them, since the selection and the cursor
    // are carried over by name and not by row number.
    const QList<FileEntry> before = m_model->shown();
    QSet<QString> names;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (const FileEntry* entry = m_model->entry(index.row()))
            names.insert(entry->name);
    const std::optional<QString> cursorName
        = m_model->isRow(m_cursor) ? std::optional(before.at(m_cursor).name) : std::nullopt;

    QStringList shown, shownBefore;
    for (const FileEntry& entry : m_model->value().entries)
        shown.append(entry.name);
    for (const FileEntry& entry : before)
        shownBefore.append(entry.name);
    // When only details of the entries changed and the names are the same in the same order, the
    // pixmaps already made stay in use.
    if (shown != shownBefore)
        m_delegate->forgetPixmaps(); // the cache forgets its pictures too
    m_cache->setShown(shown);
    m_applying = true;
    m_model->reload();
    m_applying = false;

    FileTableActions::Rows rows;
    int cursor = -1;
    for (int row = 0; row < shown.size(); ++row) {
        if (names.contains(shown.at(row)))
            rows.insert(row);
        if (cursor < 0 && cursorName == shown.at(row))
            cursor = row;
    }
    // The cursor's entry is gone, so the cursor keeps its place as far as the list allows: at row
    // 9 with six rows left it lands on 5. An empty list gives 0, and select then does nothing.
    if (cursor < 0)
        cursor = std::clamp(m_cursor, 0, std::max(int(shown.size()) - 1, 0));
    rows.insert(cursor);
    select(rows, cursor, false);
}

// Rows outside the model are skipped and the cursor is clamped into it. With no rows at all the
// method returns early, and m_cursor keeps its old value.
void ThumbnailGridView::select(const FileTableActions::Rows& rows, int cursor, bool scroll)
{
    const int count = m_model->rowCount();
    if (count == 0)
        return;
    m_cursor = std::clamp(cursor, 0, count - 1);
    QItemSelection selection;
    for (int row : rows)
        if (m_model->isRow(row))
            selection.select(m_model->index(row, 0), m_model->index(row, 0));
    m_applying = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Select adds the cursor row to the selection just made, so the cursor is selected even if
    // `rows` left it out. ClearAndSelect here would drop the other rows.
    selectionModel()->setCurrentIndex(m_model->index(m_cursor, 0), QItemSelectionModel::Select);
    m_applying = false;
    if (scroll)
        scrollTo(m_model->index(m_cursor, 0));
}

void ThumbnailGridView::moveCursorTo(int row)
{
    if (!m_model->isRow(row))
        return;
    select({row}, row, true);
    report();
}

// Settles the cursor after a change by the user. The current item wins if it is selected;
// otherwise, as when it was just deselected, the topmost selected row takes over.
void ThumbnailGridView::userSelected()
{
    if (m_applying)
        return;
    const QModelIndex current = currentIndex();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (current.isValid() && selectionModel()->isSelected(current)) {
        m_cursor = current.row();
    } else if (!selected.isEmpty()) {
        m_cursor = std::min_element(selected.begin(), selected.end(), [](const auto& a, const auto& b) {
            return a.row() < b.row();
        })->row();
    } else if (m_model->isRow(m_cursor)) {
        select({m_cursor}, m_cursor, false); // the selection is never empty
    }
    scheduleReport();
}

// One click can change both the selection and the current item, and so arrive here twice. The
// pending flag folds such bursts into a single report, which reads the selection as it stands when
// the timer fires.
void ThumbnailGridView::scheduleReport()
{
    if (m_reportPending)
        return;
    m_reportPending = true;
    QTimer::singleShot(0, this, [this] {
        m_reportPending = false;
        report();
    });
}

void ThumbnailGridView::report()
{
    if (!m_model->isRow(m_cursor))
        return;
    FileTableActions::Rows rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.insert(index.row());
    const FileTableModel* model = m_model;
    actions().report(m_cursor, rows, [model](int row) { return model->entry(row)->name; });
}

bool ThumbnailGridView::event(QEvent* event)
{
    // Tab is caught here because QWidget's event handling would use it to move the focus before
    // keyPressEvent saw it.
    if (QKeyEvent* tab = ListPane::tabPress(event)) {
        keyPressEvent(tab);
        return true;
    }
    return QListView::event(event);
}

void ThumbnailGridView::keyPressEvent(QKeyEvent* event)
{
    const auto markAndAdvance = [this] {
        actions().toggleMark(m_cursor);
        // On the last row the mark is toggled and the cursor stays where it is.
        if (m_model->isRow(m_cursor + 1))
            moveCursorTo(m_cursor + 1);
    };
    // The order decides who gets a key: commands first, then the menu key, the cases below,
    // typing, and last the list view's own handling.
    if (ListPane::dispatchCommand(*event, actions(), m_keymap ? *m_keymap : Keymap::shared(), markAndAdvance, [] {}))
        return;
    if (ListPane::isMenuKey(*event)) {
        openMenuAtCursor();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // An Escape that the actions do not use goes on to the typing and default handling.
        if (actions().escape())
            return;
        break;
    case Qt::Key_End:
        // In an empty grid this asks for row -1, which moveCursorTo ignores.
        moveCursorTo(m_model->rowCount() - 1);
        return;
    case Qt::Key_Home:
        moveCursorTo(0);
        return;
    default:
        break;
    }
    if (ListPane::handleTyping(*event, actions()))
        return;
    QListView::keyPressEvent(event);
}

void ThumbnailGridView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    actions().focusGained();
}

void ThumbnailGridView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QListView::mousePressEvent(event);
}

void ThumbnailGridView::wheelEvent(QWheelEvent* event)
{
    // m_zoomTravel lives in the view so that it carries over from one wheel event to the next.
    // Events that are not zooming scroll as usual.
    if (!ListPane::wheelZoom(*event, m_zoomTravel, m_zoom))
        QListView::wheelEvent(event);
}

QMenu* ThumbnailGridView::contextMenu(int row)
{
    setFocus(Qt::MouseFocusReason);
    if (m_model->isRow(row)) {
        // A click inside the selection keeps all of it for the menu; a click on an unselected item
        // selects that item alone.
        if (!selectionModel()->isSelected(m_model->index(row, 0)))
            moveCursorTo(row);
        // The menu is built from the panel's items: the click's selection reaches the panel first.
        report();
    }
    return ListPane::contextMenu(this, actions(), row, {});
}

void ThumbnailGridView::contextMenuEvent(QContextMenuEvent* event)
{
    // The key's event comes with the view's middle as its place.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuAtCursor();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (QMenu* menu = contextMenu(index.isValid() ? index.row() : -1))
        menu->popup(event->globalPos());
}

void ThumbnailGridView::paintEvent(QPaintEvent* event)
{
    // The background goes down first, since the list view then paints its items over it.
    ListPane::paintBackground(this);
    QListView::paintEvent(event);
}

void ThumbnailGridView::openMenuAtCursor()
{
    executeDelayedItemsLayout(); // the menu goes where the item is now, not where it was last drawn
    ListPane::popUpAtCursor(
        this, m_model->isRow(m_cursor) ? m_cursor : -1, [this](int row) { return contextMenu(row); });
}

int ThumbnailGridView::dropRowAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

void ThumbnailGridView::startDrag(Qt::DropActions)
{
    ListDrop::start(this, *m_model, selectedIndexes());
}

void ThumbnailGridView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void ThumbnailGridView::dragMoveEvent(QDragMoveEvent* event)
{
    showDropRow(ListDrop::move(*event, dropRowAt(event->position().toPoint()), *m_model));
}

void ThumbnailGridView::dragLeaveEvent(QDragLeaveEvent*)
{
    showDropRow(-1);
}

void ThumbnailGridView::dropEvent(QDropEvent* event)
{
    // The outline is cleared before the drop is handled, as no leave event follows a drop.
    showDropRow(-1);
    ListDrop::drop(*event, dropRowAt(event->position().toPoint()), *m_model);
}

void ThumbnailGridView::showDropRow(int row)
{
    // Drag moves arrive in quick succession, so the viewport is repainted only when the target row
    // changes.
    if (row == m_delegate->dropRow())
        return;
    m_delegate->setDropRow(row);
    viewport()->update();
}

} // namespace quon
