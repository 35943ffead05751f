#include "views/preview/SQLitePreview.h"

#include "core/base/Background.h"
#include "core/base/Deliver.h"
#include "core/base/Outcome.h"
#include "model/base/ErrorText.h"
#include "model/preview/SQLiteTablesModel.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/SQLiteCellDelegate.h"
#include "widgets/PaneBackground.h"
#include "widgets/PaneColourMenu.h"
#include "widgets/PaneEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace quon {

// What the grid shows first of a table, read in one job so that it shows after
// one hand-off to the window.
struct FirstLook {
    QStringList columns;
    std::optional<SQLiteRowsModel::Order> order; // the sort asked for, when a column still has its name
    // A table's first page. A view's is read once its columns show, as its
    // statement may run long and hold the list back.
    std::optional<Outcome<QList<SQLiteBrowser::Row>>> firstPage;
};

// A file as it shows first: its list, the entry selected and that entry's first look.
struct Opened {
    std::shared_ptr<SQLiteBrowser> browser;
    QList<SQLiteBrowser::Table> tables;
    qsizetype selected = 0;
    std::optional<Outcome<FirstLook>> look; // none without tables
};

namespace {

using namespace std::chrono_literals;
using Table = SQLiteBrowser::Table;
using Order = SQLiteRowsModel::Order;
using Rows = QList<SQLiteBrowser::Row>;

// A statement the user waits for: the table list, columns, a page, a write.
constexpr auto shortLimit = 2s;
// A count, which scans the whole table.
constexpr auto countLimit = 30s;
constexpr int dividerPlace = 220;
constexpr int nameWidth = 140;
constexpr int countWidth = 60;
constexpr int narrowestNames = 80;
constexpr int columnWidth = 140;
constexpr int cellPadding = 4;

// The rows of `count` pages from `first` on, in one statement.
Rows pagesOf(SQLiteBrowser& browser, const Table& table, int first, int count, const std::optional<Order>& order)
{
    return browser.rows(table, qint64(first) * SQLiteRowsModel::pageSize, qint64(count) * SQLiteRowsModel::pageSize,
        order ? std::optional(order->column) : std::nullopt, !order || order->ascending);
}

FirstLook firstLook(SQLiteBrowser& browser, const Table& table, const std::optional<Order>& order)
{
    FirstLook look;
    look.columns = browser.columns(table);
    if (order && look.columns.contains(order->column))
        look.order = order;
    if (table.kind == u"table")
        look.firstPage = outcomeOfCall([&] { return pagesOf(browser, table, 0, 1, look.order); });
    return look;
}

// Opens the file and reads its list, keeping the entry named `keep` selected.
Opened openFile(const QString& path, SQLiteBrowser::Mode mode, const std::function<bool()>& stale,
    const std::optional<QString>& keep, const std::optional<Order>& order)
{
    Opened opened {std::make_shared<SQLiteBrowser>(path, mode, shortLimit, stale)};
    opened.tables = opened.browser->tables();
    if (opened.tables.isEmpty())
        return opened;
    const auto kept = std::find_if(
        opened.tables.cbegin(), opened.tables.cend(), [&](const Table& table) { return keep && table.name == *keep; });
    opened.selected = kept == opened.tables.cend() ? 0 : kept - opened.tables.cbegin();
    const Table& selected = opened.tables.at(opened.selected);
    opened.look = outcomeOfCall([&] { return firstLook(*opened.browser, selected, order); });
    return opened;
}

// Stops a statement as soon as another file or mode is shown.
std::function<bool()> staleAfter(const std::shared_ptr<std::atomic<quint64>>& generation)
{
    return [generation, mine = generation->load()] { return generation->load() != mine; };
}

QTableView* makeTable(QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setItemDelegate(new SQLiteCellDelegate(view));
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionsMovable(false);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setAlternatingRowColors(true);
    const QFont font = PreviewTextView::textFont(std::nullopt);
    view->setFont(font);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + cellPadding);
    return view;
}

} // namespace

SQLitePreview::SQLitePreview(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_tablesView(makeTable(this)), m_grid(makeTable(nullptr)),
      m_failure(new QLabel), m_tables(new SQLiteTablesModel(this)), m_rows(new SQLiteRowsModel(this)),
      m_generation(std::make_shared<std::atomic<quint64>>(0))
{
    m_worker.setMaxThreadCount(1);
    // The worker's thread starts with the view and waits for it from then on:
    // a cursor resting on a database never waits for a thread to start.
    m_worker.setExpiryTimeout(-1);
    m_worker.start([] {});
    setChildrenCollapsible(false);

    m_tablesView->setModel(m_tables);
    m_tablesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tablesView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tablesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tablesView->setShowGrid(false);
    m_tablesView->horizontalHeader()->resizeSection(SQLiteTablesModel::nameColumn, nameWidth);
    m_tablesView->horizontalHeader()->resizeSection(SQLiteTablesModel::countColumn, countWidth);
    connect(m_tablesView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_tablesView->selectionModel()->selectedRows();
        std::optional<Table> table;
        if (!rows.isEmpty())
            table = m_tables->tables().value(rows.first().row());
        if (table != m_current)
            select(table);
    });

    m_grid->setModel(m_rows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->setSortingEnabled(true);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        if (QMenu* menu = gridMenu(position))
            menu->popup(m_grid->viewport()->mapToGlobal(position));
    });
    m_rows->wantPage = [this](int page, quint64 epoch) { readPage(page, epoch); };
    m_rows->write = [this](int row, int column, const std::optional<QString>& value) { write(row, column, value); };

    m_failure->setWordWrap(true);
    m_failure->setContentsMargins(cellPadding, cellPadding, cellPadding, cellPadding);
    m_failure->setForegroundRole(QPalette::PlaceholderText);
    m_failure->hide();
    auto* rows = new QWidget(this);
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_grid);
    column->addWidget(m_failure);

    addWidget(m_tablesView);
    addWidget(rows);
    // The list keeps its width as the pane changes size; the grid takes the change.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
}

SQLitePreview::~SQLitePreview()
{
    ++*m_generation;
    m_worker.clear();
}

template<typename Job, typename Handler> void SQLitePreview::onWorker(Job job, Handler handler)
{
    const quint64 generation = m_generation->load();
    deliver(outcomeOf(inBackground(std::move(job), &m_worker)), this,
        [this, generation, handler = std::move(handler)](auto settled) mutable {
            if (generation == m_generation->load())
                handler(settled.result());
        });
}

QString SQLitePreview::failure() const
{
    return m_failure->isHidden() ? QString() : m_failure->text();
}

void SQLitePreview::showFile(const QString& path, bool editing)
{
    paint();
    if (m_shownPath == path && m_shownEditing == editing)
        return;
    std::optional<QString> keep;
    std::optional<SQLiteRowsModel::Order> order;
    if (m_shownPath == path && m_current) {
        keep = m_current->name;
        order = m_rows->order();
    }
    close();
    m_shownPath = path;
    m_shownEditing = editing;
    const SQLiteBrowser::Mode mode = editing ? SQLiteBrowser::Mode::Writable : SQLiteBrowser::Mode::ReadOnly;
    onWorker([path, mode, stale = staleAfter(m_generation), keep,
                 order] { return openFile(path, mode, stale, keep, order); },
        [this](const Outcome<Opened>& read) {
            // A file that is no database, or can't be read, shows empty.
            if (read.succeeded())
                opened(*read.value);
        });
}

// Forgets the file shown: its statements stop, and its connection closes on the worker.
void SQLitePreview::close()
{
    ++*m_generation;
    m_counting = false;
    m_shownPath.reset();
    releaseInBackground(std::exchange(m_browser, {}), &m_worker);
    m_tables->setTables({});
    setCurrent(std::nullopt);
}

void SQLitePreview::opened(const Opened& opened)
{
    m_browser = opened.browser;
    m_tables->setTables(opened.tables);
    if (!opened.look)
        return;
    {
        const QSignalBlocker quiet(m_tablesView->selectionModel());
        m_tablesView->selectRow(int(opened.selected));
    }
    setCurrent(opened.tables.at(opened.selected));
    showLook(*opened.look);
}

// Starts once the first page is shown: the full scans wait for the grid's first read.
void SQLitePreview::countAll()
{
    if (m_counting)
        return;
    m_counting = true;
    // The selected table first: its count sizes the grid.
    QList<Table> tables;
    for (const Table& table : m_tables->tables()) {
        if (table.kind == u"table")
            tables.insert(table == m_current ? 0 : tables.size(), table);
    }
    if (tables.isEmpty() || !m_shownPath)
        return;
    const QPointer<SQLitePreview> self(this);
    const quint64 generation = m_generation->load();
    // Its own connection: a page read never waits behind a count.
    inBackground([self, generation, tables, path = *m_shownPath, stale = staleAfter(m_generation)] {
        try {
            SQLiteBrowser counter(path, SQLiteBrowser::Mode::ReadOnly, countLimit, stale);
            for (const Table& table : tables) {
                try {
                    const qint64 count = counter.rowCount(table);
                    QMetaObject::invokeMethod(qApp, [self, generation, name = table.name, count] {
                        if (!self || generation != self->m_generation->load())
                            return;
                        self->m_tables->setCount(name, count);
                        self->fitCounts();
                        if (self->m_current && self->m_current->name == name) {
                            self->m_counted = true;
                            self->m_rows->setRows(count);
                        }
                    });
                } catch (const SQLiteBrowser::Failure&) {
                    if (stale())
                        return;
                }
            }
        } catch (const SQLiteBrowser::Failure&) {
        }
    });
}

// The counts show whole: their column grows past its first width to the longest one
// in sight, in the font the list uses, and a wider width stays. The names give way
// so that the list needs no sideways scrolling, down to a width that still reads.
void SQLitePreview::fitCounts()
{
    QHeaderView& header = *m_tablesView->horizontalHeader();
    const int before = header.sectionSize(SQLiteTablesModel::countColumn);
    m_tablesView->resizeColumnToContents(SQLiteTablesModel::countColumn);
    const int counts = std::max(before, header.sectionSize(SQLiteTablesModel::countColumn));
    header.resizeSection(SQLiteTablesModel::countColumn, counts);
    const int room = m_tablesView->viewport()->width() - counts;
    if (m_tablesView->isVisible() && header.sectionSize(SQLiteTablesModel::nameColumn) > room)
        header.resizeSection(SQLiteTablesModel::nameColumn, std::max(room, narrowestNames));
}

void SQLitePreview::select(const std::optional<Table>& table)
{
    setCurrent(table);
    if (!table || !m_browser)
        return;
    const quint64 selection = m_selection;
    onWorker([browser = m_browser, table = *table] { return firstLook(*browser, table, std::nullopt); },
        [this, selection](const Outcome<FirstLook>& look) {
            if (stillSelected(selection))
                showLook(look);
        });
}

void SQLitePreview::setCurrent(const std::optional<Table>& table)
{
    m_current = table;
    ++m_selection;
    m_counted = false;
    showFailure({});
    m_rows->setColumns({}, std::nullopt, false);
}

void SQLitePreview::showLook(const Outcome<FirstLook>& look)
{
    if (!look.succeeded()) {
        showFailure(ErrorText::describe(look.failure));
        countAll();
        return;
    }
    const std::optional<Order>& order = look.value->order;
    m_rows->setColumns(look.value->columns, order, m_shownEditing && m_current->editable());
    {
        // The header shows the kept sort without sorting again.
        const QSignalBlocker quiet(m_grid->horizontalHeader());
        m_grid->horizontalHeader()->setSortIndicator(
            m_rows->sortColumn(), order && !order->ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    m_grid->horizontalHeader()->viewport()->update();
    if (const std::optional<qint64> count = m_tables->count(m_current->name)) {
        m_counted = true;
        m_rows->setRows(*count);
    } else if (m_current->kind != u"table") {
        countSelected(); // the count of all tables leaves views out
    }
    // The first page shows before the count is in.
    if (look.value->firstPage)
        showPages(0, 1, m_rows->epoch(), *look.value->firstPage);
    else
        m_rows->row(0);
}

void SQLitePreview::countSelected()
{
    if (!m_shownPath || !m_current)
        return;
    const quint64 selection = m_selection;
    const quint64 generation = m_generation->load();
    deliver(inBackground([path = *m_shownPath, table = *m_current, stale = staleAfter(m_generation)] {
        try {
            return std::optional(SQLiteBrowser(path, SQLiteBrowser::Mode::ReadOnly, countLimit, stale).rowCount(table));
        } catch (const SQLiteBrowser::Failure&) {
            return std::optional<qint64>();
        }
    }),
        this, [this, selection, generation](const QFuture<std::optional<qint64>>& counted) {
            if (generation != m_generation->load() || !stillSelected(selection) || m_counted || !counted.result())
                return;
            m_counted = true;
            m_rows->setRows(*counted.result());
        });
}

// The pages the grid shows beside the one asked for come in the same statement:
// a jump far down shows the end of one page and the start of the next, and an
// OFFSET read takes as long as the rows it skips.
void SQLitePreview::readPage(int page, quint64 epoch)
{
    if (!m_browser || !m_current)
        return;
    int first = page;
    int last = page;
    const int top = m_grid->rowAt(0);
    const int bottom = m_grid->rowAt(m_grid->viewport()->height() - 1);
    const int firstShown = top / SQLiteRowsModel::pageSize;
    const int lastShown = (bottom >= 0 ? bottom : m_rows->rowCount() - 1) / SQLiteRowsModel::pageSize;
    // A page asked for off the screen (a copy, a write) is read alone.
    if (top >= 0 && page >= firstShown && page <= lastShown) {
        while (first > firstShown && m_rows->claim(first - 1))
            --first;
        while (last < lastShown && m_rows->claim(last + 1))
            ++last;
    }
    const int count = last - first + 1;
    const quint64 selection = m_selection;
    onWorker([browser = m_browser, table = *m_current, first, count,
                 order = m_rows->order()] { return pagesOf(*browser, table, first, count, order); },
        [this, selection, first, count, epoch](const Outcome<Rows>& read) {
            if (stillSelected(selection))
                showPages(first, count, epoch, read);
        });
}

void SQLitePreview::showPages(int first, int count, quint64 epoch, const Outcome<Rows>& read)
{
    countAll();
    if (!read.succeeded()) {
        showFailure(ErrorText::describe(read.failure));
        for (int page = first; page < first + count; ++page)
            m_rows->pageFailed(page, epoch);
        return;
    }
    showFailure({});
    const Rows& rows = *read.value;
    // Until the count is in, the grid has the rows read so far.
    if (!m_counted && !rows.isEmpty())
        m_rows->setRows(std::max<qint64>(m_rows->rowCount(), qint64(first) * SQLiteRowsModel::pageSize + rows.size()));
    for (int page = first; page < first + count; ++page)
        m_rows->setPage(
            page, epoch, rows.mid(qsizetype(page - first) * SQLiteRowsModel::pageSize, SQLiteRowsModel::pageSize));
}

void SQLitePreview::write(int row, int column, const std::optional<QString>& value)
{
    const SQLiteBrowser::Row* written = m_rows->row(row);
    if (!m_browser || !m_current || !written || !written->rowid || column < 0 || column >= m_rows->columns().size())
        return;
    const quint64 selection = m_selection;
    onWorker([browser = m_browser, table = *m_current, rowid = *written->rowid, name = m_rows->columns().at(column),
                 value] { browser->update(table, rowid, name, value); },
        [this, selection, row](const Outcome<void>& done) {
            if (!done.succeeded()) {
                auto* box = new QMessageBox(QMessageBox::Warning, QString(),
                    //: Alert after a database cell's edit failed; SQLite's reason follows.
                    tr("The cell could not be written"), QMessageBox::Ok, window());
                box->setInformativeText(ErrorText::describe(done.failure));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setWindowModality(Qt::WindowModal);
                box->open();
            }
            // The cell shows what the file holds now.
            if (stillSelected(selection))
                m_rows->reloadRow(row);
        });
}

void SQLitePreview::copyValue(int row, int column)
{
    const SQLiteBrowser::Row* copied = m_rows->row(row);
    const SQLiteBrowser::Value* value = m_rows->value(m_rows->index(row, column));
    if (!copied || !value)
        return;
    if (!value->cut || !copied->rowid || !m_browser || !m_current) {
        QApplication::clipboard()->setText(value->display());
        return;
    }
    // A text shown cut is read whole again.
    onWorker([browser = m_browser, table = *m_current, rowid = *copied->rowid,
                 name = m_rows->columns().at(column)] { return browser->text(table, rowid, name); },
        [this](const Outcome<QString>& read) {
            if (read.succeeded())
                QApplication::clipboard()->setText(*read.value);
            else
                showFailure(ErrorText::describe(read.failure));
        });
}

void SQLitePreview::showFailure(const QString& text)
{
    m_failure->setText(text);
    m_failure->setVisible(!text.isEmpty());
}

QMenu* SQLitePreview::gridMenu(const QPoint& position)
{
    auto* menu = new QMenu(m_grid);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QModelIndex index = m_grid->indexAt(position);
    const SQLiteBrowser::Value* value = m_rows->value(index);
    if (value) {
        const int row = index.row();
        const int column = index.column();
        //: Context menu of a database cell: puts the cell's value on the clipboard.
        menu->addAction(tr("Copy Value"), this, [this, row, column] { copyValue(row, column); });
        if (m_rows->editable() && value->kind != SQLiteBrowser::Value::Kind::Null && m_rows->row(row)->rowid)
            //: Context menu of a database cell in edit mode: stores NULL in the cell.
            menu->addAction(tr("Set to NULL"), this, [this, row, column] { write(row, column, std::nullopt); });
    }
    PaneColourMenu::forPane(menu, this);
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

// The pane colour fills both views, in the light or dark palette that keeps their text legible on it.
void SQLitePreview::paint()
{
    const std::optional<QColor> colour = PaneEnvironment::paneBackground(this);
    if (m_painted == colour)
        return;
    m_painted = colour;
    for (QTableView* view : {m_tablesView, m_grid}) {
        PaneBackground::fill(view, colour);
        view->setAlternatingRowColors(!colour);
    }
}

void SQLitePreview::showEvent(QShowEvent* event)
{
    QSplitter::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        setSizes({dividerPlace, std::max(width() - dividerPlace - handleWidth(), 1)});
    }
}

// Out of sight the file is let go: a later look opens it again.
void SQLitePreview::hideEvent(QHideEvent* event)
{
    QSplitter::hideEvent(event);
    if (!event->spontaneous())
        close();
}

} // namespace quon
