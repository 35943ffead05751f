/*
 * Carries a FileTable value into the table view, and carries header clicks, column drags and
 * selection changes back through the actions held in that value. The constructor sizes the columns
 * and wires the signals; update() then does the rest for a new value. It stores the value in the
 * model first, because the later steps read it back from there, then brings layout, font and rows
 * in line, and handles the cursor request after the rows it refers to are in place. m_applying is
 * set around many of the program's own changes, and the signal handlers return early while it is
 * set.
 */
#include "views/filelist/FileTableBridge.h"

#include "model/filelist/FileTableModel.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableDelegate.h"
#include "views/filelist/FileTableHeader.h"
#include "views/filelist/ListPane.h"
#include "views/filelist/NameColumnFit.h"
#include "widgets/PaneBackground.h"
#include "widgets/PaneEnvironment.h"

#include <QEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <utility>

namespace quon {

namespace {

// A fixed-format column is never narrower than its widest text in the list font.
double leastWidth(const QString& column, const QFont& font)
{
    // A column without a sample yields 0, so the heading's own width wins in makeColumns().
    const QString sample = FileCellText::widestSample(column);
    if (sample.isEmpty())
        return 0;
    const QFontMetrics metrics(font);
    // Digits can differ in width in a proportional font. If 8 is the widest, a sample like 00:00
    // is measured as 88:88.
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    return metrics.horizontalAdvance(QString(sample).replace(u'0', widest)) + 12;
}

} // namespace

FileTableBridge::FileTableBridge(const FileTable& value, QWidget* parent)
    : QObject(nullptr), m_view(new FileListTableView(parent))
{
    // The view does not exist until the initialiser list has run, so the bridge starts without a
    // parent and becomes the view's child here. Qt then deletes it together with the table.
    setParent(m_view);
    m_view->setActions(value.actions);
    m_view->setPanelActive(value.isActive);
    // This runs before the signals are connected, so the first sizing cannot reach the handlers.
    makeColumns(value);

    FileTableHeader* header = m_view->header();
    // Without a toggle callback the hook stays empty and the header opens no menu. The menu is
    // filled when it opens, from the value the model holds then.
    if (value.toggleColumn)
        header->columnMenu = [this](QMenu& menu) { fillColumnMenu(menu); };
    connect(header, &QHeaderView::sortIndicatorChanged, this, &FileTableBridge::sortClicked);
    connect(header, &QHeaderView::sectionResized, this, &FileTableBridge::sectionResized);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileTableBridge::scheduleReport);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &FileTableBridge::scheduleReport);
    // update() returns early during a live rename, so the stored value is applied again once the
    // rename ends. It is copied because update() hands its argument to setValue() on the very
    // model that owns it.
    connect(m_view, &FileListTableView::renameEnded, this, [this] { update(FileTable(m_view->fileModel()->value())); });
    m_view->viewport()->installEventFilter(this);
}

bool FileTableBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitNameColumn();
    // The base filter returns false, so the viewport still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void FileTableBridge::fitNameColumn()
{
    // The old flag is put back rather than cleared, because makeColumns() calls this with the flag
    // already set.
    const bool applying = std::exchange(m_applying, true);
    NameColumnFit::apply(*m_view);
    m_applying = applying;
}

void FileTableBridge::makeColumns(const FileTable& value)
{
    m_applying = true;
    FileTableModel* model = m_view->fileModel();
    model->setValue(value);
    FileTableHeader* header = m_view->header();
    for (int column = 0; column < value.columns.size(); ++column) {
        const FileTable::ColumnSpec& heading = value.columns.at(column);
        const auto remembered = value.columnWidths.constFind(heading.id);
        // A remembered width counts if it is above 0 and no more than widestRemembered; it is then
        // used even below the least width. Otherwise the larger of the two defaults wins: a
        // heading width of 60 and a least width of 74 give 74.
        const double width = remembered != value.columnWidths.constEnd() && *remembered > 0
                && *remembered <= FileTable::widestRemembered
            ? *remembered
            : std::max(heading.width, leastWidth(heading.id, value.font));
        header->resizeSection(column, int(width));
    }
    fitNameColumn();
    m_applying = false;
    applySortIndicator();
}

void FileTableBridge::applySortIndicator()
{
    const FileTable& value = m_view->fileModel()->value();
    FileTableHeader* header = m_view->header();
    const int column = m_view->fileModel()->column(value.sortColumn);
    const Qt::SortOrder order = value.sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
    // Nothing is set when the header already shows this column and direction, as after a user's
    // click that the panel has accepted.
    if (header->sortIndicatorSection() == column && header->sortIndicatorOrder() == order)
        return;
    // setSortIndicator() emits sortIndicatorChanged, which is connected to sortClicked(). Without
    // the flag, the panel's own sort would come back to it as a user's click.
    const QScopedValueRollback applying(m_applying, true);
    header->setSortIndicator(column, order);
}

void FileTableBridge::update(const FileTable& value)
{
    FileListTableView* view = m_view;
    view->fileModel()->setValue(value);
    applyBackground();
    view->setActions(value.actions);
    view->setPanelActive(value.isActive);
    // A live rename is not disturbed while the rows stay; new rows end it.
    if (view->isRenaming()) {
        // Value, background, actions and active state are already taken over here; the remaining
        // steps wait for renameEnded.
        if (m_renderedRevision == value.revision && view->renameIsLive())
            return;
        view->cancelRename();
    }
    applyColumnLayout();
    applySortIndicator();
    applyFont();
    // A change in how sizes are written leaves the revision as it was, so the rendered revision is
    // reset to force the row step below.
    if (m_renderedShortSizes != value.shortSizes) {
        m_renderedShortSizes = value.shortSizes;
        m_renderedRevision = -1;
    }
    if (value.revision != m_renderedRevision) {
        // An insertion can be used if it leads from the revision on screen to the new one. With
        // revision 7 shown, an insertion since 7 to revision 8 fits; with 6 shown, the rows are
        // reloaded in full.
        const bool inserting
            = value.insertion.revision == value.revision && value.insertion.since == m_renderedRevision;
        // The anchor has to be taken before the reload, as it describes the cursor, selection and
        // scroll position by the rows shown until then.
        const std::optional<Anchor> kept = inserting ? std::nullopt : anchor();
        m_renderedRevision = value.revision;
        if (!inserting || !insertKeepingPlace()) {
            reload();
            if (kept)
                restore(*kept);
        }
    }
    // The request's row numbers refer to the new rows, so it follows the reload. Where restore()
    // has found the old cursor entry, it has marked the token as applied and this call does
    // nothing.
    applyCursorRequest();
    view->setVisible(!value.hidden);
    ListPane::takeFocus(view, value.isActive, value.previewFocused, value.hidden);
}

void FileTableBridge::applyBackground()
{
    const std::optional<QColor> colour = PaneEnvironment::paneBackground(m_view);
    if (colour == m_renderedBackground)
        return;
    m_renderedBackground = colour;
    PaneBackground::fill(m_view, colour);
}

void FileTableBridge::applyFont()
{
    const QFont& font = m_view->fileModel()->value().font;
    // m_renderedFont is empty at first, so the first update sets the font and row height.
    if (m_renderedFont == font)
        return;
    m_renderedFont = font;
    m_view->setFont(font);
    m_view->verticalHeader()->setDefaultSectionSize(FileTableDelegate::rowHeight(font));
}

void FileTableBridge::applyColumnLayout()
{
    const FileTable& value = m_view->fileModel()->value();
    FileTableHeader* header = m_view->header();
    const QSet<QString> hidden = FileTableColumns::shownHidden(value.hiddenColumns, value.columns);
    for (int column = 0; column < value.columns.size(); ++column) {
        const bool hide = hidden.contains(value.columns.at(column).id);
        if (header->isSectionHidden(column) != hide)
            header->setSectionHidden(column, hide);
    }
    // Places are settled from left to right, and moveSection() takes visual positions, not column
    // numbers. With A B C on screen and the order C A B, place 0 moves C from 2 to 0 and the other
    // two already fit. An id without a column is skipped.
    for (int place = 0; place < value.columnOrder.size() && place < value.columns.size(); ++place) {
        const int column = m_view->fileModel()->column(value.columnOrder.at(place));
        if (column >= 0 && header->visualIndex(column) != place)
            header->moveSection(header->visualIndex(column), place);
    }
    fitNameColumn();
    header->viewport()->update();
}

std::optional<FileTableBridge::Anchor> FileTableBridge::anchor() const
{
    const FileTable& value = m_view->fileModel()->value();
    // A new request that does not keep the place will set the cursor itself, so there is nothing
    // to hold on to.
    if (value.cursor.token != m_appliedCursor && !value.cursor.keepsPlace)
        return std::nullopt;
    const FileTableModel* model = m_view->fileModel();
    const FileEntry* cursor = model->entry(m_view->cursorRow());
    if (!cursor)
        return std::nullopt;
    // Entries are remembered by name because row numbers may change with the reload. The offset is
    // the cursor row's distance from the viewport's top, negative when it lies above.
    Anchor anchor {cursor->name, {}, m_view->rowViewportPosition(m_view->cursorRow())};
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        if (const FileEntry* entry = model->entry(index.row()))
            anchor.names.insert(entry->name);
    return anchor;
}

void FileTableBridge::reload()
{
    m_applying = true;
    m_view->fileModel()->reload();
    m_applying = false;
}

bool FileTableBridge::insertKeepingPlace()
{
    // An empty table has no row at the top edge and gives -1; the insertion then needs no
    // scrolling.
    const int top = m_view->rowAt(0);
    const int offset = top < 0 ? 0 : m_view->rowViewportPosition(top);
    m_applying = true;
    const bool inserted = m_view->fileModel()->reloadInserting();
    m_applying = false;
    if (!inserted || top < 0)
        return inserted;
    // The rows in sight stay in sight: new rows above them push the scroll position down.
    m_view->layoutNow();
    // The bar's maximum is read after the layout, so that it counts the new rows.
    QScrollBar* bar = m_view->verticalScrollBar();
    const int moved = m_view->fileModel()->value().insertion.shifted(top);
    // With rows 20 high and row 10 cut off by 5 at the top, the offset is -5. If the row becomes
    // 13, the bar goes to 260 + 5 = 265 and the row sits where it was.
    bar->setValue(std::clamp(m_view->verticalHeader()->sectionPosition(moved) - offset, 0, bar->maximum()));
    return true;
}

void FileTableBridge::restore(const Anchor& anchor)
{
    const FileTableModel* model = m_view->fileModel();
    const QList<FileEntry>& shown = model->shown();
    const auto found
        = std::find_if(shown.begin(), shown.end(), [&](const FileEntry& entry) { return entry.name == anchor.cursor; });
    // When the cursor's entry is gone, the token stays untouched, so a pending request can still
    // be applied.
    if (found == shown.end())
        return;
    const int row = int(found - shown.begin());
    m_appliedCursor = model->value().cursor.token;
    FileTable::Rows rows;
    for (int other = 0; other < shown.size(); ++other)
        if (anchor.names.contains(shown.at(other).name))
            rows.insert(other);
    // The guard holds back the scheduled report; report() is called directly at the end instead,
    // since the row numbers may have changed.
    m_applying = true;
    select(rows, row);
    m_applying = false;
    m_view->layoutNow();
    QScrollBar* bar = m_view->verticalScrollBar();
    // A cursor that stood 100 below the top and is now row 30, with rows 20 high, gives 600 - 100
    // = 500, kept within the bar's range.
    const int wanted = std::clamp(m_view->verticalHeader()->sectionPosition(row) - anchor.offset, 0, bar->maximum());
    if (std::abs(wanted - bar->value()) > 0)
        bar->setValue(wanted);
    report();
}

void FileTableBridge::applyCursorRequest()
{
    const FileTableModel* model = m_view->fileModel();
    const CursorRequest& request = model->value().cursor;
    if (request.token == m_appliedCursor)
        return;
    // The token is marked before the row is checked, so a request for a row that does not exist is
    // dropped, not tried again later.
    m_appliedCursor = request.token;
    if (!model->isRow(request.index))
        return;
    FileTable::Rows selected;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        selected.insert(index.row());
    FileTable::Rows wanted = request.rows;
    // select() selects the cursor row too, so it has to be part of the comparison.
    wanted.insert(request.index);
    if (m_view->cursorRow() == request.index && selected == wanted)
        return;
    select(request.rows, request.index);
    m_view->scrollTo(model->index(request.index, 0));
}

void FileTableBridge::select(const FileTable::Rows& rows, int cursor)
{
    const FileTableModel* model = m_view->fileModel();
    QItemSelection selection;
    // The cursor row is left out here because setCurrentIndex() below adds it. That call must come
    // second: the first one clears the old selection.
    for (int row : rows)
        if (row != cursor && model->isRow(row))
            selection.select(model->index(row, 0), model->index(row, 0));
    QItemSelectionModel* selectionModel = m_view->selectionModel();
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel->setCurrentIndex(model->index(cursor, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void FileTableBridge::scheduleReport()
{
    if (m_applying || m_reportPending)
        return;
    m_reportPending = true;
    // One selection change can emit both connected signals; the zero timer gathers them into one
    // report after the current event. With this as its context, the timer does not fire into a
    // deleted bridge.
    QTimer::singleShot(0, this, [this] {
        m_reportPending = false;
        report();
    });
}

void FileTableBridge::report()
{
    m_view->reportSelection();
}

void FileTableBridge::sortClicked(int column, Qt::SortOrder order)
{
    if (m_applying)
        return;
    const FileTable& value = m_view->fileModel()->value();
    const std::optional<EntrySort> sort
        = FileTableColumns::sortEntryKey(m_view->fileModel()->columnID(column), value.columns);
    if (sort)
        value.actions.sort(*sort, order == Qt::AscendingOrder);
}

void FileTableBridge::sectionResized(int column)
{
    // Resizes made by the program, such as fitting the name column, are not the user's choice and
    // are not sent on.
    if (m_applying || !m_view->header()->isUserResizing())
        return;
    // The name takes what the column the user sized gives or takes.
    if (m_view->fileModel()->columnID(column) != u"name")
        fitNameColumn();
    // The widths are read after the fit, so the name's new width is among them. A hidden section
    // measures 0, which makeColumns() does not accept as a remembered width.
    QMap<QString, double> widths;
    const FileTableModel* model = m_view->fileModel();
    for (int column = 0; column < model->columnCount(); ++column)
        widths.insert(model->columnID(column), m_view->header()->sectionSize(column));
    model->value().actions.columnsResized(widths);
}

void FileTableBridge::fillColumnMenu(QMenu& menu) const
{
    const FileTable& value = m_view->fileModel()->value();
    for (const FileTable::ColumnSpec& heading : value.columns) {
        if (!heading.inMenu)
            continue;
        QAction* item = menu.addAction(heading.menuTitle);
        item->setCheckable(true);
        item->setChecked(!value.hiddenColumns.contains(heading.id));
        if (heading.id == u"name") {
            item->setEnabled(false);
            continue;
        }
        // Id and callback are copied into the lambda, so the action does not depend on the model's
        // value staying the same while the menu is open.
        const QString id = heading.id;
        const auto toggle = value.toggleColumn;
        connect(item, &QAction::triggered, &menu, [toggle, id] { toggle(id); });
    }
}

} // namespace quon
