// The result grid driven as a person does: double-clicks, keys, header clicks
// and context menus over real rows, and what its owner hears back.
#include "views/sql/ResultGrid.h"

#include "model/sql/ResultGridModel.h"
#include "widgets/PaneEnvironment.h"

#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/ViewInput.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

using Edit = std::tuple<int, int, std::optional<QString>>;

// Five rows whose id is the row number plus one, with the values a grid can stumble over: NULLs, a
// line break, a tab, 2048 bytes and a real number in a text column. The tests refer to these cells
// by row and column.
SQLResult people()
{
    SQLResult result;
    result.columns = {{u"id"_s, u"int4"_s}, {u"name"_s, u"text"_s}, {u"note"_s, u"text"_s}};
    result.rows = {
        {SQLValue::integer(1), SQLValue::text(u"Ada"_s), SQLValue()},
        {SQLValue::integer(2), SQLValue::text(u"line one\nline two"_s), SQLValue::text(u"tab\there"_s)},
        {SQLValue::integer(3), SQLValue(), SQLValue()},
        {SQLValue::integer(4), SQLValue::text(u"Grace"_s), SQLValue::bytes(QByteArray(2048, 'b'))},
        {SQLValue::integer(5), SQLValue::text(u"Edsger"_s), SQLValue::real(2.5)},
    };
    return result;
}

// A grid in a results pane, as an owner wires it: every callback records.
struct GridPane {
    QWidget pane;
    ResultGrid* grid;
    // The owner's side of the content. Tests change this copy and hand it over again; the grid is
    // not told of a change until setContent is called.
    ResultGrid::Content content;
    QStringList sorts;
    QList<Edit> edits;
    QList<QList<int>> deletes;
    QList<bool> stales;

    explicit GridPane(const std::optional<QColor>& colour = std::nullopt) : grid(new ResultGrid(&pane))
    {
        PaneEnvironment::setPaneKind(&pane, AppSettings::PaneKind::sqlResults);
        PaneEnvironment::setPaneBackground(&pane, colour);
        (new QVBoxLayout(&pane))->addWidget(grid);
        pane.layout()->setContentsMargins(0, 0, 0, 0);
        grid->onSort = [this](const QString& column) { sorts << column; };
        // Column 0, the id, refuses edits and the other two accept them.
        grid->canEdit = [](int, int column) { return column > 0; };
        grid->onEdit = [this](int row, int column, const std::optional<QString>& text) {
            edits << Edit {row, column, text};
        };
        grid->onDelete = [this](const QList<int>& rows) { deletes << rows; };
        grid->onStale = [this](bool committed) { stales << committed; };
        content.result = people();
        // The number that tells one reading of the rows from the next; reRead raises it.
        content.revision = 1;
        content.font = QFont(u"monospace"_s, 12);
        grid->setContent(content);
        pane.resize(640, 260);
        pane.show();
        // Lets the layout settle, since the positions that clicks are sent to are worked out from
        // it.
        QApplication::processEvents();
    }

    // Stands for the owner running the query again. The raised revision marks the rows as newly
    // read even when they are equal to the old ones, which is what makes an open edit, menu or
    // question stale.
    void reRead()
    {
        ++content.revision;
        grid->setContent(content);
    }
    // Rows and columns are those of the model, so the point follows a column the user has dragged
    // elsewhere. It is in viewport coordinates.
    QPoint at(int row, int column) const { return grid->visualRect(grid->model()->index(row, column)).center(); }
    QString shown(int row, int column) const { return grid->model()->index(row, column).data().toString(); }
    // A first click, then the second as QTest sends it, and the release it leaves held.
    void doubleClick(int row, int column) const
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at(row, column));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at(row, column));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at(row, column));
    }
    // An open field is a child of the viewport. One that has closed can still be found here until
    // its deferred deletion has run.
    QLineEdit* editor() const { return grid->viewport()->findChild<QLineEdit*>(); }
    int width(int column) const { return grid->horizontalHeader()->sectionSize(column); }
    // Clicks 8 pixels in from the section's left edge, which keeps clear of the border where a
    // drag would resize. The column is the model's, wherever it now stands.
    void clickHeader(int column) const
    {
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            {header->sectionViewportPosition(column) + 8, header->height() / 2});
    }
    // The menu a right click on a cell would open, its entries by object name.
    std::unique_ptr<QMenu> menu(int row, int column) const
    {
        // The caller owns the menu, and its actions die with it. Used as a temporary, it lives to
        // the end of the full statement, long enough to trigger an action or read its text.
        return std::unique_ptr<QMenu>(grid->menuAt(at(row, column)));
    }
    QList<int> selected() const
    {
        QList<int> rows;
        // The selection model promises no order for its rows, hence the sort below before anything
        // is compared.
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Clears first and then adds row by row, so the selection ends up as exactly the given rows,
    // even when they are not next to each other.
    void select(const QList<int>& rows) const
    {
        grid->clearSelection();
        for (const int row : rows)
            grid->selectionModel()->select(
                grid->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// Looks an entry up by object name, because the visible text changes with the number of rows. Null
// when the menu has no such entry.
QAction* action(const QMenu& menu, const QString& name)
{
    for (QAction* entry : menu.actions())
        if (entry->objectName() == name)
            return entry;
    return nullptr;
}

// Each case opens a field in a fresh pane, types, may have the rows read again, and ends with a
// key. What the owner heard must match both lists exactly, so an empty list means that the
// callback stayed silent.
TEST(ResultGrid, AnInlineEditReportsOnlyARealChangeToTheRowsShown)
{
    struct Case {
        const char* what;
        int row;
        int column;
        QString typed;
        bool reRead; // the rows are read again while the field is open
        Qt::Key end;
        QList<Edit> edits;
        // What onStale was told: true when the user tried to commit a change, false when the edit
        // was given up. In both cases onEdit stays silent.
        QList<bool> stales;
    };
    const Case cases[] = {
        {"Return commits the two-line text", 1, 1, u"!"_s, false, Qt::Key_Return, {{1, 1, u"line one\nline two!"_s}},
            {}},
        {"Tab commits too", 0, 1, u"!"_s, false, Qt::Key_Tab, {{0, 1, u"Ada!"_s}}, {}},
        {"Return on the text as it was", 0, 1, {}, false, Qt::Key_Return, {}, {}},
        {"an emptied NULL stays NULL", 0, 2, {}, false, Qt::Key_Return, {}, {}},
        {"typing into a NULL", 0, 2, u"x"_s, false, Qt::Key_Enter, {{0, 2, u"x"_s}}, {}},
        {"Escape", 0, 1, u"!"_s, false, Qt::Key_Escape, {}, {}},
        {"re-read, then Return", 0, 1, u"!"_s, true, Qt::Key_Return, {}, {true}},
        {"re-read, then Escape", 0, 1, u"!"_s, true, Qt::Key_Escape, {}, {false}},
    };
    for (const Case& c : cases) {
        GridPane host;
        host.doubleClick(c.row, c.column);
        QLineEdit* field = host.editor();
        ASSERT_TRUE(field) << c.what;
        if (c.row == 1)
            EXPECT_EQ(field->text(), u"line one\nline two"_s) << "an edit starts from the real text";
        // Moves the cursor to the end and drops the selection, so the typed text is added and does
        // not replace the old: "Ada" and "!" give "Ada!".
        field->end(false);
        QTest::keyClicks(field, c.typed);
        // The field was opened over revision 1 and now closes over revision 2, so its row number
        // may no longer mean the same row.
        if (c.reRead)
            host.reRead();
        // The key closes the field and with it ends the use of this pointer.
        QTest::keyClick(field, c.end);
        QApplication::processEvents();
        EXPECT_EQ(host.edits, c.edits) << c.what;
        EXPECT_EQ(host.stales, c.stales) << c.what;
        EXPECT_FALSE(host.grid->isEditingCell()) << c.what;
        // A closed field is deleted later, and processEvents outside a running event loop does not
        // carry out such deletions. Without this line the old field would be found below. Tab
        // matters most here, since a Qt view by default goes on to edit the next cell.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(host.editor()) << c.what << ": no other field opens";
    }
}

TEST(ResultGrid, OnlyADoubleClickOnAnEditableCellOpensAField)
{
    GridPane host;
    host.doubleClick(2, 0);
    EXPECT_FALSE(host.editor()) << "canEdit refuses the id column";
    // The current cell is one that canEdit accepts, so if F2 opens nothing it is because of the
    // key and not the column.
    host.grid->setCurrentIndex(host.grid->model()->index(0, 1));
    QTest::keyClick(host.grid, Qt::Key_F2);
    EXPECT_FALSE(host.editor()) << "no key starts an edit";
    // An unset callback means that editing is off for the whole grid, not that every cell is
    // allowed.
    host.grid->canEdit = nullptr;
    host.doubleClick(0, 1);
    EXPECT_FALSE(host.editor()) << "without canEdit nothing edits";
}

TEST(ResultGrid, RowsReadWhileAFieldIsOpenWaitForItToClose)
{
    GridPane host;
    host.doubleClick(0, 1);
    ASSERT_TRUE(host.editor());
    // The rows are taken out as a plain list to change one value and then put back, so the owner
    // holds new rows while the grid still has the old.
    QList<QList<SQLValue>> renamed = host.content.result.rows.toList();
    renamed[0][1] = SQLValue::text(u"Ada Lovelace"_s);
    host.content.result.rows = renamed;
    host.reRead();
    QApplication::processEvents();
    ASSERT_TRUE(host.editor()) << "a reset would have closed the field";
    EXPECT_EQ(host.editor()->text(), u"Ada"_s);
    // The model must still answer with the old name, not just the field: new rows are held back as
    // long as the field is open.
    EXPECT_EQ(host.grid->gridModel().value(0, 1)->display(), u"Ada"_s);
    QTest::keyClick(host.editor(), Qt::Key_Escape);
    // Giving up the edit still reports false, because the rows changed underneath it. The held
    // rows are then shown without another setContent.
    EXPECT_EQ(host.stales, QList<bool> {false});
    EXPECT_EQ(host.shown(0, 1), u"Ada Lovelace"_s) << "the held rows show once the field closes";
}

TEST(ResultGrid, ColumnWidthsAreMeasuredOnceAndFollowTheUserAndTheFont)
{
    GridPane host;
    const QFont font = host.content.font;
    const SQLResult& result = host.content.result;
    // A new grid takes the starting width for every column, measured from the title, the rows and
    // the font.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(host.width(column), ResultGrid::startingWidth(result.columns[column], result.rows, column, font));
    EXPECT_EQ(host.width(0), 60) << "a two-letter title over short numbers";

    // New rows, same columns: the user's widths and order stay.
    host.grid->horizontalHeader()->resizeSection(1, 250);
    // Moves the last column to the front on screen. The model's column numbers do not change, so
    // the note column keeps number 2 and is now found at visual place 0.
    host.grid->horizontalHeader()->moveSection(2, 0);
    // An 80-character name would widen the column if it were measured again, so a width still at
    // 250 shows that it was not.
    host.content.result.rows.append({SQLValue::integer(6), SQLValue::text(u"x"_s.repeated(80)), SQLValue()});
    host.reRead();
    EXPECT_EQ(host.width(1), 250);
    EXPECT_EQ(host.grid->horizontalHeader()->logicalIndex(0), 2);
    EXPECT_EQ(host.grid->model()->rowCount(), 6);

    // A font of 15 points after 12 widens by 1.25; back down to 8, never below 40.
    host.grid->horizontalHeader()->resizeSection(0, 48);
    host.content.font.setPointSize(15);
    // The revision stays the same: a new font is taken up without the rows being read again. 250 ×
    // 15 / 12 = 312.5 is rounded to 313, and 48 becomes 60.
    host.grid->setContent(host.content);
    EXPECT_EQ(host.width(1), 313);
    EXPECT_EQ(host.width(0), 60);
    host.content.font.setPointSize(8);
    host.grid->setContent(host.content);
    // 60 × 8 / 15 = 32 would be too narrow, so the lower bound of 40 applies.
    EXPECT_EQ(host.width(0), 40);

    // Other columns are measured anew.
    host.content.result.columns[1].name = u"label"_s;
    // One changed title is enough for the columns to count as different. The user's width for it
    // is dropped and the column is measured in the current 8 point font.
    host.reRead();
    EXPECT_EQ(host.width(1),
        ResultGrid::startingWidth(host.content.result.columns[1], host.content.result.rows, 1, host.content.font));
}

TEST(ResultGrid, AHeaderClickReportsTheColumnAndTheIndicatorFollowsTheOwner)
{
    GridPane host;
    QHeaderView* header = host.grid->horizontalHeader();
    host.clickHeader(1);
    EXPECT_EQ(host.sorts, QStringList {u"name"_s});
    // A click just reports the column's name. The indicator is drawn from sortedBy in the content,
    // so it cannot claim an order that the rows do not have; -1 means no column.
    EXPECT_EQ(header->sortIndicatorSection(), -1) << "the owner has not sorted";

    host.content.sortedBy = ResultGrid::Sort {u"note"_s, false};
    host.grid->setContent(host.content);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // A column the user dragged elsewhere still names its own column.
    header->moveSection(0, 2);
    // The id column now stands last on screen. Its click must report "id", not the name of the
    // column that took its old place.
    host.clickHeader(0);
    EXPECT_EQ(host.sorts, (QStringList {u"name"_s, u"id"_s}));
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(host.edits, QList<Edit> {}) << "sorting reports nothing else";

    // A sort by a column that the result does not have shows no indicator at all.
    host.content.sortedBy = ResultGrid::Sort {u"gone"_s, true};
    host.grid->setContent(host.content);
    EXPECT_EQ(header->sortIndicatorSection(), -1);

    GridPane unsorted;
    // The callback is removed after the constructor has already set the content, so the content is
    // set once more before the click.
    unsorted.grid->onSort = nullptr;
    unsorted.reRead();
    unsorted.clickHeader(1);
    EXPECT_EQ(unsorted.grid->horizontalHeader()->sortIndicatorSection(), -1);
    EXPECT_TRUE(unsorted.sorts.isEmpty());
}

TEST(ResultGrid, ContextMenuOffersWhatTheCallbacksAllow)
{
    const QString colour = u"Background Colour"_s;
    struct Case {
        const char* what;
        bool canEdit;
        bool onDelete;
        bool extras;
        int column;
        QStringList entries;
    };
    // Setting NULL needs canEdit to accept the cell. Deleting needs that and onDelete as well: the
    // id cell has onDelete set and still offers no deletion. Copying and the pane colour are
    // offered in every case.
    const Case cases[] = {
        {"editable cell", true, true, false, 1, {u"copyValue"_s, u"copyRows"_s, u"setNull"_s, u"deleteRows"_s, colour}},
        {"id cell canEdit refuses", true, true, false, 0, {u"copyValue"_s, u"copyRows"_s, colour}},
        {"no onDelete", true, false, false, 1, {u"copyValue"_s, u"copyRows"_s, u"setNull"_s, colour}},
        {"no canEdit", false, true, false, 1, {u"copyValue"_s, u"copyRows"_s, colour}},
        {"extra entries first", false, false, true, 1, {u"extra"_s, u"copyValue"_s, u"copyRows"_s, colour}},
    };
    for (const Case& c : cases) {
        GridPane host;
        // The pane comes with its callbacks set, so a case takes away what it does not want.
        if (!c.canEdit)
            host.grid->canEdit = nullptr;
        if (!c.onDelete)
            host.grid->onDelete = nullptr;
        QList<QList<int>> asked;
        if (c.extras)
            host.grid->rowMenu = [&asked](const QList<int>& rows) {
                asked << rows;
                // The entry is titled "Open" but listed under the object name "extra", so the
                // expected order does not depend on the title.
                return QList<ResultGrid::MenuEntry> {{u"Open"_s, [] {}}};
            };
        QStringList entries = test::contextMenuEntries(host.grid->viewport(), host.at(1, c.column));
        // Blank entries are dropped, so the names and their order are what is compared.
        entries.removeAll(QString());
        EXPECT_EQ(entries, c.entries) << c.what;
        EXPECT_EQ(host.selected(), QList<int> {1}) << c.what << ": the clicked row alone is selected";
        if (c.extras)
            EXPECT_EQ(asked, QList<QList<int>> {{1}});
    }

    GridPane host;
    // A point near the lower left corner, below the five rows. Without a cell under it there is
    // nothing to copy or edit, and the pane colour is what remains.
    QStringList beside = test::contextMenuEntries(host.grid->viewport(), {5, host.grid->viewport()->height() - 5});
    EXPECT_EQ(beside, QStringList {colour}) << "beside the rows";
    host.select({0, 2, 4});
    auto menu = host.menu(2, 1);
    EXPECT_EQ(host.selected(), (QList<int> {0, 2, 4})) << "a right click inside the selection keeps it";
    EXPECT_EQ(action(*menu, u"deleteRows"_s)->text(), u"Delete 3 Rows…"_s);
    // Row 3 lies outside the selection, so the right click selects it alone and the text turns to
    // the singular.
    EXPECT_EQ(action(*host.menu(3, 1), u"deleteRows"_s)->text(), u"Delete Row…"_s);
}

TEST(ResultGrid, CopiesTakeTheModelColumnsAndFullValues)
{
    GridPane host;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto copyValue = [&](int row, int column) {
        // A known text goes in first. Otherwise an empty clipboard after copying NULL could just
        // mean that nothing was written.
        clipboard->setText(u"before"_s);
        action(*host.menu(row, column), u"copyValue"_s)->trigger();
        return clipboard->text();
    };
    EXPECT_EQ(copyValue(1, 1), u"line one\nline two"_s);
    EXPECT_EQ(copyValue(0, 2), QString()) << "NULL copies as empty";
    host.grid->horizontalHeader()->moveSection(2, 0);
    EXPECT_EQ(copyValue(1, 2), u"tab\there"_s) << "the dragged column keeps its model column";

    // Selected in the order 2, 0 and with the note column dragged to the front, yet the copy has
    // rows from the top and columns as in the model. NULLs leave empty fields, so row 2 reads "3",
    // tab, tab.
    host.select({2, 0});
    action(*host.menu(0, 1), u"copyRows"_s)->trigger();
    EXPECT_EQ(clipboard->text(), u"id\tname\tnote\n1\tAda\t\n3\t\t"_s);
}

TEST(ResultGrid, SetNullReportsAgainstTheRowsTheMenuShowed)
{
    GridPane host;
    // NULL is reported as a missing value, which keeps it apart from an empty string.
    action(*host.menu(1, 2), u"setNull"_s)->trigger();
    EXPECT_EQ(host.edits, QList<Edit> {(Edit {1, 2, std::nullopt})});
    // The menu is kept open across the new reading. Its action belongs to the rows it was opened
    // over, so it reports stale with true and the number of edits stays at one.
    const auto menu = host.menu(1, 2);
    host.reRead();
    action(*menu, u"setNull"_s)->trigger();
    EXPECT_EQ(host.stales, QList<bool> {true});
    EXPECT_EQ(host.edits.size(), 1);
}

// The question on show; one answered before may wait for its deletion.
QMessageBox* deleteQuestion(const GridPane& host)
{
    for (QMessageBox* question : host.pane.findChildren<QMessageBox*>(u"deleteRowsQuestion"_s))
        if (question->isVisible())
            return question;
    return nullptr;
}

// Found by role and not by text, so the wording of the button can change.
QAbstractButton* deleteButton(const QMessageBox& question)
{
    for (QAbstractButton* button : question.buttons())
        if (question.buttonRole(button) == QMessageBox::DestructiveRole)
            return button;
    return nullptr;
}

TEST(ResultGrid, DeleteAsksOverTheWindowWithCancelFirst)
{
    GridPane host;
    // The right click on row 1 falls inside this selection and keeps it, so the question is about
    // three rows.
    host.select({0, 1, 3});
    action(*host.menu(1, 1), u"deleteRows"_s)->trigger();
    // Triggering the action returns while the question is still open, so it can be looked up among
    // the pane's children and answered from here.
    QMessageBox* question = deleteQuestion(host);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), u"Delete 3 rows?"_s);
    EXPECT_EQ(question->informativeText(), u"DELETE on the server, by primary key. There is no undo."_s);
    EXPECT_EQ(question->windowModality(), Qt::WindowModal);
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Cancel));
    EXPECT_TRUE(test::saveScreenshots(question, u"sql-grid-delete-question"_s));
    QTest::keyClick(question, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(host.deletes.isEmpty()) << "Return takes the default, Cancel";

    // Asks again from the menu and returns the question. EXPECT is used because a fatal ASSERT
    // cannot be used in a function that returns a value.
    const auto confirm = [&](int row) {
        action(*host.menu(row, 1), u"deleteRows"_s)->trigger();
        QMessageBox* asked = deleteQuestion(host);
        EXPECT_TRUE(asked && asked->isVisible());
        return asked;
    };
    // Cancelling left the selection alone, so asking from row 1 is again about rows 0, 1 and 3.
    QMessageBox* again = confirm(1);
    QTest::mouseClick(deleteButton(*again), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(host.deletes, QList<QList<int>> {(QList<int> {0, 1, 3})});

    host.select({4});
    QMessageBox* late = confirm(4);
    EXPECT_EQ(late->text(), u"Delete this row?"_s);
    // The rows are read again while the question waits. Row 4 may now be another record, so a yes
    // must report stale and delete nothing; the one deletion recorded is the earlier one.
    host.reRead();
    QTest::mouseClick(deleteButton(*late), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(host.stales, QList<bool> {true});
    EXPECT_EQ(host.deletes.size(), 1);
}

TEST(ResultGrid, AMillionRowsAndHugeValuesShowBounded)
{
    GridPane host;
    SQLResult big;
    big.columns = {{u"n"_s, u"int4"_s}, {u"label"_s, u"text"_s}, {u"at"_s, u"timestamptz"_s}};
    big.rows = SQLRows(3);
    // Twenty million characters in a single cell. Measuring, drawing or showing a tooltip must not
    // work through the whole of it.
    const QString huge = u"h"_s.repeated(20'000'000);
    big.rows.append({SQLValue::integer(0), SQLValue::text(huge), SQLValue()});
    for (int row = 1; row < 1'000'000; ++row)
        big.rows.append({SQLValue::integer(row), SQLValue::text(u"row "_s + QString::number(row)),
            SQLValue::text(u"2024-01-01 00:00:00+00"_s)});
    host.content.result = big;
    host.reRead();
    EXPECT_EQ(host.grid->model()->rowCount(), 1'000'000);
    EXPECT_EQ(host.width(1), 420) << "a 20 MB value counts as 60 characters, capped";
    // The cell shows 501 characters and the tooltip 2000, however long the value is.
    EXPECT_EQ(host.shown(0, 1).size(), 501);
    EXPECT_EQ(host.grid->model()->index(0, 1).data(Qt::ToolTipRole).toString().size(), 2000);
    host.grid->scrollToBottom();
    // Grabbing the viewport forces a real paint at the far end of the rows.
    host.grid->viewport()->grab();
    // Two pixels above the lower edge must hit the last row once the grid is scrolled down.
    EXPECT_EQ(host.grid->rowAt(host.grid->viewport()->height() - 2), 999'999);
    EXPECT_EQ(host.shown(999'999, 1), u"row 999999"_s);
    // The owner's content, the grid and this local result must all refer to the same storage; a
    // deep copy would double the memory for a million rows.
    EXPECT_TRUE(host.grid->gridModel().rows().isSharedWith(big.rows))
        << "drawn from the owner's rows, never a copy of them";
}

TEST(ResultGrid, APaneColourTurnsTheStripesOff)
{
    GridPane plain;
    EXPECT_TRUE(plain.grid->alternatingRowColors());
    const QColor navy(0x14, 0x13, 0x5E);
    GridPane coloured(navy);
    EXPECT_FALSE(coloured.grid->alternatingRowColors());
    // The pane's colour becomes the grid's base colour, and stripes would cover every other row of
    // it.
    EXPECT_EQ(coloured.grid->palette().color(QPalette::Base), navy);
}

TEST(ResultGrid, Screenshots)
{
    for (const auto& [name, colour] : {std::pair {u"sql-grid"_s, std::optional<QColor>()},
             std::pair {u"sql-grid-pane-colour"_s, std::optional(QColor(0xF4, 0xEC, 0xD8))}}) {
        GridPane host(colour);
        // This just sets the indicator. The rows stay in the order of their ids, since the grid
        // leaves sorting to its owner.
        host.content.sortedBy = ResultGrid::Sort {u"name"_s, true};
        host.grid->setContent(host.content);
        host.select({1});
        EXPECT_TRUE(test::saveScreenshots(&host.pane, name));
    }
}

} // namespace
} // namespace quon
