// The database preview over real files made by the sqlite3 tool: the list, the
// paged and sorted grid, cell edits and their failures, hostile files.
#include "views/preview/SQLitePreview.h"
#include "model/preview/SQLiteCellRole.h"
#include "model/preview/SQLiteRowsModel.h"

#include "widgets/PaneEnvironment.h"

#include "support/Eventually.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

constexpr auto fixture
    = "CREATE TABLE b(n INTEGER, label TEXT);"
      "CREATE TABLE A(x);"
      "CREATE VIEW aa AS SELECT n FROM b;"
      "CREATE TABLE items(n INTEGER, label TEXT, data BLOB, note TEXT);"
      "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < 1499)"
      " INSERT INTO items SELECT i, 'row ' || i, NULL, CASE WHEN i % 2 THEN NULL ELSE 'x' END FROM k;"
      "UPDATE items SET data = zeroblob(1234) WHERE n = 3;"
      "INSERT INTO b VALUES (5, 'five');";

// The preview pane's stand-in: a pane colour for the view and a size to draw at.
struct SQLiteHost {
    QWidget pane;
    SQLitePreview* view;

    explicit SQLiteHost(const std::optional<QColor>& background = std::nullopt) : view(new SQLitePreview(&pane))
    {
        PaneEnvironment::setPaneBackground(&pane, background);
        (new QVBoxLayout(&pane))->addWidget(view);
        pane.layout()->setContentsMargins(0, 0, 0, 0);
        pane.resize(900, 360);
        pane.show();
    }

    QTableView& list() const { return *view->tablesView(); }
    QTableView& grid() const { return *view->grid(); }

    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < list().model()->rowCount(); ++row)
            names << list().model()->index(row, 0).data().toString() + u'|'
                    + list().model()->index(row, 1).data().toString();
        return names;
    }

    QString cell(int row, int column) const { return grid().model()->index(row, column).data().toString(); }

    // The cell once its page is read; asks for the page first.
    QString readCell(int row, int column) const
    {
        QString text;
        test::eventually([&] {
            QCoreApplication::processEvents();
            text = cell(row, column);
            return !text.isEmpty();
        });
        return text;
    }

    bool turnedUntil(const std::function<bool()>& condition) const
    {
        return test::eventually([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }

    // Shows the file and selects the table, once its first page is in.
    void showTable(const QString& path, bool editing, const QString& table) const
    {
        view->showFile(path, editing);
        ASSERT_TRUE(turnedUntil([&] { return list().model()->rowCount() > 0; }));
        selectTable(table);
        ASSERT_TRUE(turnedUntil([&] { return !cell(0, 0).isEmpty(); }));
    }

    void selectTable(const QString& name) const
    {
        for (int row = 0; row < list().model()->rowCount(); ++row) {
            if (list().model()->index(row, 0).data().toString() == name)
                list().selectRow(row);
        }
    }

    QPoint cellCentre(int row, int column) const
    {
        const QModelIndex index = grid().model()->index(row, column);
        grid().scrollTo(index);
        return grid().visualRect(index).center();
    }

    // The cell's editor after a double-click on it, if it opens one.
    QLineEdit* doubleClick(int row, int column) const
    {
        const QPoint at = cellCentre(row, column);
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
        // QTest holds the button after a double click until a release: later moves would be drags.
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {}, at);
        return editor();
    }

    // Double-clicks the cell, types `text` over it and presses Return.
    void edit(int row, int column, const QString& text) const
    {
        QLineEdit* field = doubleClick(row, column);
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The open cell editor; closed ones wait hidden for their deletion.
    QLineEdit* editor() const
    {
        for (QLineEdit* field : grid().viewport()->findChildren<QLineEdit*>()) {
            if (field->isVisible())
                return field;
        }
        return nullptr;
    }

    QMenu* menuAt(int row, int column) const
    {
        const QPoint at = cellCentre(row, column);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid().viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid().viewport(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
};

class SQLitePreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        path = test::makeDatabase(dir, u"shop.db"_s, QString::fromUtf8(fixture));
    }
    void TearDown() override { QLocale::setDefault(before); }

    const QLocale before;
    test::TempDir dir;
    QString path;
};

TEST_F(SQLitePreviewTest, ListsTablesBeforeViewsWithCountsAndPagesRowsWhileScrolling)
{
    SQLiteHost host;
    host.view->showFile(path, false);
    ASSERT_TRUE(
        host.turnedUntil([&] { return host.listed().size() == 4 && host.listed().contains(u"items|1,500"_s); }));
    EXPECT_EQ(host.listed(), (QStringList {u"A|0"_s, u"b|1"_s, u"items|1,500"_s, u"aa (view)|"_s}));
    EXPECT_EQ(host.list().horizontalHeader()->sectionSize(0), 140);
    EXPECT_EQ(host.view->sizes().first(), 220);

    host.selectTable(u"items"_s);
    ASSERT_TRUE(host.turnedUntil([&] { return host.grid().model()->rowCount() == 1500; }));
    EXPECT_EQ(host.readCell(0, 1), u"row 0"_s);
    EXPECT_EQ(host.cell(3, 2), u"<BLOB 1,234 bytes>"_s);
    EXPECT_EQ(host.cell(1, 3), u"NULL"_s);
    EXPECT_EQ(host.cell(199, 1), u"row 199"_s); // the first page
    EXPECT_TRUE(host.cell(200, 1).isEmpty()); // the second, not read yet
    host.grid().scrollTo(host.grid().model()->index(1400, 0));
    host.cell(1400, 1); // asks for its page before the grid paints the rows above it
    EXPECT_EQ(host.readCell(1400, 1), u"row 1400"_s);
    EXPECT_EQ(host.readCell(1390, 1), u"row 1390"_s); // shown above it: the page before, read in the same statement
    EXPECT_EQ(host.readCell(200, 1), u"row 200"_s);
    EXPECT_TRUE(host.view->failure().isEmpty());
    EXPECT_TRUE(test::saveScreenshots(&host.pane, u"sqlite-preview"_s));

    // A view shows its rows and its own count, never a count in the list.
    host.selectTable(u"aa (view)"_s);
    ASSERT_TRUE(host.turnedUntil([&] { return host.grid().model()->rowCount() == 1; }));
    EXPECT_EQ(host.readCell(0, 0), u"5"_s);
    EXPECT_EQ(host.listed().last(), u"aa (view)|"_s);
}

// Counts in the hundreds of thousands show whole at the list's first width, never cut to "100,…".
TEST_F(SQLitePreviewTest, ALargeCountShowsWholeAtTheFirstWidth)
{
    const QString large = test::makeDatabase(dir, u"large.db"_s,
        u"CREATE TABLE events(n INTEGER);"
        "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < 1234566)"
        " INSERT INTO events SELECT i FROM k;"_s);
    SQLiteHost host;
    host.view->showFile(large, false);
    ASSERT_TRUE(host.turnedUntil([&] { return host.listed() == QStringList {u"events|1,234,567"_s}; }));
    QTableView& list = host.list();
    EXPECT_GE(list.columnWidth(1), static_cast<QAbstractItemView&>(list).sizeHintForColumn(1)) << "the count is cut";
    EXPECT_LE(list.columnWidth(0) + list.columnWidth(1), list.viewport()->width()) << "the names give way";
    EXPECT_TRUE(test::saveScreenshots(&host.pane, u"sqlite-preview-large-count"_s));
}

TEST_F(SQLitePreviewTest, SortsByAHeaderClickInTheDatabaseAndKeepsTheSortAcrossEditMode)
{
    SQLiteHost host;
    host.showTable(path, false, u"items"_s);
    ASSERT_EQ(host.readCell(0, 0), u"0"_s);
    QHeaderView* header = host.grid().horizontalHeader();
    const QPoint n(header->sectionViewportPosition(0) + 20, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, n);
    EXPECT_EQ(host.readCell(0, 0), u"0"_s);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, n);
    ASSERT_TRUE(host.turnedUntil([&] { return host.cell(0, 0) == u"1499"_s; }));
    EXPECT_EQ(host.readCell(199, 0), u"1300"_s);

    // Edit mode reopens the file on the same table, in the same order: its
    // first page comes with the list, in one hand-off from the worker.
    host.view->showFile(path, true);
    ASSERT_TRUE(host.turnedUntil([&] { return host.list().model()->rowCount() > 0; }));
    EXPECT_EQ(host.cell(0, 0), u"1499"_s);
    EXPECT_EQ(host.list().currentIndex().data().toString(), u"items"_s);
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // Another table starts unsorted.
    host.selectTable(u"b"_s);
    ASSERT_EQ(host.readCell(0, 1), u"five"_s);
    EXPECT_EQ(header->sortIndicatorSection(), -1);
}

TEST_F(SQLitePreviewTest, InEditModeAChangedCellIsWrittenAndAnUnchangedOneIsNot)
{
    SQLiteHost host;
    host.showTable(path, true, u"items"_s);
    ASSERT_EQ(host.readCell(5, 1), u"row 5"_s);

    host.edit(5, 1, u"renamed"_s);
    ASSERT_TRUE(host.turnedUntil([&] { return host.cell(5, 1) == u"renamed"_s; }));
    EXPECT_EQ(test::sqliteQuery(path, u"SELECT label FROM items WHERE n = 5"_s), u"renamed"_s);

    // 5 typed as 05 differs as text; the column's affinity stores 5 again.
    host.edit(5, 0, u"05"_s);
    ASSERT_TRUE(host.turnedUntil([&] {
        return test::sqliteQuery(path, u"SELECT typeof(n) || n FROM items WHERE rowid = 6"_s) == u"integer5"_s;
    }));

    // A NULL cell offers the placeholder; left empty it stays NULL.
    QLineEdit* field = host.doubleClick(1, 3);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->placeholderText(), u"NULL"_s);
    EXPECT_TRUE(field->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(test::sqliteQuery(path, u"SELECT quote(note) FROM items WHERE n = 1"_s), u"NULL"_s);

    // "Set to NULL" from the cell's menu.
    QMenu* menu = host.menuAt(0, 1);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList {u"Copy Value"_s, u"Set to NULL"_s}));
    menu->actions().at(1)->trigger();
    menu->close();
    ASSERT_TRUE(host.turnedUntil([&] { return host.cell(0, 1) == u"NULL"_s; }));
    EXPECT_EQ(test::sqliteQuery(path, u"SELECT quote(label) FROM items WHERE n = 0"_s), u"NULL"_s);
    EXPECT_TRUE(test::saveScreenshots(&host.pane, u"sqlite-preview-editing"_s));
}

TEST_F(SQLitePreviewTest, ReadOnlyCellsRefuseEditsAndOfferOnlyCopying)
{
    const QString before = test::sqliteQuery(path, u"SELECT group_concat(label) FROM items"_s);
    SQLiteHost host;
    host.showTable(path, false, u"items"_s);
    ASSERT_EQ(host.readCell(5, 1), u"row 5"_s);
    EXPECT_EQ(host.doubleClick(5, 1), nullptr);
    EXPECT_FALSE(host.grid().model()->setData(host.grid().model()->index(5, 1), u"changed"_s));

    QMenu* menu = host.menuAt(3, 2);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), u"<BLOB 1,234 bytes>"_s);

    // In edit mode a blob is still not edited in place.
    host.view->showFile(path, true);
    ASSERT_TRUE(host.turnedUntil([&] { return !host.cell(3, 2).isEmpty(); }));
    EXPECT_FALSE(host.grid().model()->flags(host.grid().model()->index(3, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(host.grid().model()->flags(host.grid().model()->index(3, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(test::sqliteQuery(path, u"SELECT group_concat(label) FROM items"_s), before);
}

TEST_F(SQLitePreviewTest, AWriteAgainstAnotherProcessesLockShowsTheFailureAndTheStoredValue)
{
    SQLiteHost host;
    host.showTable(path, true, u"items"_s);
    ASSERT_EQ(host.readCell(7, 1), u"row 7"_s);
    test::ExclusiveLock holder(path);
    ASSERT_TRUE(holder.held());

    host.edit(7, 1, u"lost"_s);
    QMessageBox* box = nullptr;
    ASSERT_TRUE(host.turnedUntil([&] {
        box = host.pane.findChild<QMessageBox*>();
        return box && box->isVisible();
    }));
    EXPECT_EQ(box->text(), u"The cell could not be written"_s);
    EXPECT_EQ(box->informativeText(), u"database is locked"_s);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(host.cell(7, 1), u"row 7"_s);
    box->accept();
    holder.release();
    host.grid().model()->setData(host.grid().model()->index(7, 1), u"kept"_s);
    EXPECT_TRUE(host.turnedUntil([&] { return host.cell(7, 1) == u"kept"_s; }));
    EXPECT_TRUE(host.view->failure().isEmpty());
    EXPECT_EQ(test::sqliteQuery(path, u"SELECT label FROM items WHERE n = 7"_s), u"kept"_s);
}

TEST_F(SQLitePreviewTest, AnEndlessViewFailsItsPageWhileTheWindowKeepsAnswering)
{
    const QString hostile = test::makeDatabase(dir, u"endless.db"_s,
        u"CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
        "SELECT i FROM n WHERE i < 0;"_s);
    SQLiteHost host;
    // From before the view can start reading: the view, the only entry, is read as soon as it is listed.
    QElapsedTimer clock;
    clock.start();
    host.view->showFile(hostile, false);
    ASSERT_TRUE(host.turnedUntil([&] { return host.list().model()->rowCount() == 1; }));
    // Turns of the event loop while the view is read: a read on the main thread would
    // leave none between the choice and its failure.
    int beatsWhileReading = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        if (host.view->failure().isEmpty())
            ++beatsWhileReading;
    });
    beat.start(10);
    host.selectTable(u"endless (view)"_s);
    ASSERT_TRUE(host.turnedUntil([&] { return !host.view->failure().isEmpty(); }));
    EXPECT_EQ(host.view->failure(), u"The query took too long and was stopped."_s);
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_GE(beatsWhileReading, 10); // of about 190 on a quiet machine
    EXPECT_EQ(host.grid().model()->rowCount(), 0);
    // Another file is shown at once, whatever still runs on the old one.
    host.view->showFile(path, false);
    EXPECT_TRUE(host.turnedUntil([&] { return host.list().model()->rowCount() == 4; }));
}

TEST_F(SQLitePreviewTest, BrokenFilesShowEmptyAndLeaveTheViewWorking)
{
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QByteArray randomPages = bytes.first(100);
    for (int at = 0; at < 8 * 4096; ++at)
        randomPages.append(char(std::rand()));
    const QList<std::pair<QString, QByteArray>> cases {
        {u"truncated.db"_s, bytes.first(1000)},
        {u"x.db"_s, {}},
        {u"header.db"_s, QByteArray("SQLite format 3")},
        {u"random.db"_s, randomPages},
    };
    SQLiteHost host;
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        host.view->showFile(file.fileName(), false);
        QTest::qWait(300);
        EXPECT_EQ(host.list().model()->rowCount(), 0);
        EXPECT_EQ(host.grid().model()->columnCount(), 0);
    }
    host.view->showFile(path, false);
    EXPECT_TRUE(host.turnedUntil([&] { return host.list().model()->rowCount() == 4; }));
}

TEST_F(SQLitePreviewTest, ThePaneColourFillsBothViewsInALegiblePalette)
{
    for (const auto& [name, colour] :
        {std::pair(u"light"_s, QColor(0xf4, 0xe8, 0xc8)), std::pair(u"dark"_s, QColor(0x1d, 0x2b, 0x3a))}) {
        SQLiteHost host(colour);
        host.showTable(path, false, u"items"_s);
        ASSERT_EQ(host.readCell(0, 1), u"row 0"_s);
        for (const QTableView* view : {&host.list(), &host.grid()}) {
            EXPECT_EQ(view->palette().color(QPalette::Base), colour);
            EXPECT_FALSE(view->alternatingRowColors());
            EXPECT_EQ(view->palette().color(QPalette::Text).lightness() > 128, name == u"dark");
        }
        QApplication::processEvents();
        EXPECT_TRUE(host.pane.grab().save(test::screenshotPath(u"sqlite-preview-colour-"_s + name)));
    }
}

// The style's own drawing of every cell, dimmed as the preview dims its cells.
class StyledCells final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(sqliteDimRole).toBool())
            option->palette.setColor(QPalette::Text, option->palette.color(QPalette::PlaceholderText));
    }
};

// Plain cells skip the style's drawing: texts, right-aligned numbers, dimmed NULLs
// and elided texts and numbers must still come out pixel for pixel as the style draws them.
TEST_F(SQLitePreviewTest, PlainCellsLookExactlyAsTheStyleDrawsThem)
{
    const std::optional<QColor> light = QColor(0xf4, 0xe8, 0xc8);
    const std::optional<QColor> dark = QColor(0x1d, 0x2b, 0x3a);
    for (const std::optional<QColor>& colour : {std::optional<QColor>(), light, dark}) {
        SCOPED_TRACE(colour ? colour->name().toStdString() : "no pane colour");
        SQLiteHost host(colour);
        host.showTable(path, false, u"items"_s);
        ASSERT_EQ(host.readCell(3, 2), u"<BLOB 1,234 bytes>"_s); // elided
        ASSERT_TRUE(host.turnedUntil([&] { return host.grid().model()->rowCount() == 1500; }));
        const auto drawnAsStyled = [&] {
            const QImage lean = host.pane.grab().toImage();
            QList<QAbstractItemDelegate*> own;
            for (QTableView* view : {&host.list(), &host.grid()}) {
                own << view->itemDelegate();
                view->setItemDelegate(new StyledCells(view));
            }
            const QImage styled = host.pane.grab().toImage();
            host.list().setItemDelegate(own.at(0));
            host.grid().setItemDelegate(own.at(1));
            return lean == styled;
        };
        EXPECT_TRUE(drawnAsStyled());
        // Narrow columns elide the numbers and the labels further down.
        host.grid().horizontalHeader()->resizeSection(0, 40);
        host.grid().horizontalHeader()->resizeSection(1, 70);
        host.grid().scrollTo(host.grid().model()->index(1490, 0));
        ASSERT_EQ(host.readCell(1490, 1), u"row 1490"_s);
        EXPECT_TRUE(drawnAsStyled());
    }
}

TEST(SQLiteRowsModel, KeepsFiftyPagesDropsThemAllForOneMoreAndIgnoresPagesOfAnOldOrder)
{
    constexpr int size = SQLiteRowsModel::pageSize;
    SQLiteRowsModel model;
    QList<std::pair<int, quint64>> asked;
    model.wantPage = [&](int page, quint64 epoch) { asked.append({page, epoch}); };
    model.setColumns({u"n"_s}, std::nullopt, false);
    model.setRows(qint64(SQLiteRowsModel::pagesKept + 1) * size);
    const auto pageOf = [](int page) {
        SQLiteBrowser::Row row;
        row.values = {SQLiteBrowser::Value {SQLiteBrowser::Value::Kind::Integer, page}};
        return QList<SQLiteBrowser::Row>(size, row);
    };
    for (int page = 0; page <= SQLiteRowsModel::pagesKept; ++page) {
        ASSERT_EQ(model.row(page * size), nullptr);
        ASSERT_EQ(asked.size(), page + 1);
        model.setPage(page, asked.last().second, pageOf(page));
        ASSERT_NE(model.row(page * size + size - 1), nullptr);
    }
    asked.clear();
    EXPECT_EQ(model.row(0), nullptr);
    EXPECT_EQ(model.row((SQLiteRowsModel::pagesKept - 1) * size), nullptr);
    EXPECT_EQ(asked.size(), 2);

    // A page asked for before a sort comes back to nothing.
    const quint64 before = asked.first().second;
    model.sort(0, Qt::DescendingOrder);
    model.setPage(0, before, pageOf(0));
    asked.clear();
    EXPECT_EQ(model.row(0), nullptr);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_NE(asked.first().second, before);
    EXPECT_EQ(model.order(), (SQLiteRowsModel::Order {u"n"_s, false}));
}

} // namespace
} // namespace quon
