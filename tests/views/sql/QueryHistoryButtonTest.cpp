// The history button and its popup driven as a person does: clicks on the
// button, typing in the search, the switch, the row's copy button and menu.
#include "views/sql/QueryHistoryButton.h"

#include "model/sql/QueryHistory.h"
#include "model/sql/QueryHistoryList.h"
#include "views/sql/QueryHistoryDelegate.h"
#include "views/sql/QueryHistoryPopup.h"

#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/ViewInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

using Kind = SQLLogEntry::Kind;

// Every entry gets the same time and duration, so entries differ just in what the caller passes
// and the pictures taken of them stay the same from run to run. The error is left out unless
// given, which stands for a statement that went through.
SQLLogEntry sent(const QString& sql, Kind kind, const QString& connection, std::optional<QString> database,
    std::optional<QString> outcome, std::optional<QString> error = std::nullopt)
{
    return SQLLogEntry(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)), kind, connection, std::move(database), sql,
        0.0421, std::move(outcome), std::move(error));
}

// A window with the button, over a history of one statement of each kind, oldest first.
struct HistoryWindow {
    // The history is declared first because members are destroyed in reverse order: the window
    // goes first and takes its child button with it, and the history that the button was built
    // over goes last.
    QueryHistory history;
    QWidget window;
    QueryHistoryButton* button = new QueryHistoryButton(history, &window);

    HistoryWindow()
    {
        // The popup lists newest first and hides catalog reads at the start, so these four give
        // row 0 "select 1", row 1 the UPDATE and row 2 the count. The row numbers used in the
        // tests depend on this order.
        history.append(sent(u"SELECT count(*) FROM orders"_s, Kind::browse, u"Production"_s, u"shop"_s, u"1 row"_s));
        history.append(sent(u"select table_name\nfrom information_schema.tables"_s, Kind::catalog, u"Production"_s,
            u"shop"_s, u"12 rows"_s));
        history.append(sent(u"UPDATE stock SET n = n - 1\nWHERE id = 7;"_s, Kind::change, u"staging"_s, std::nullopt,
            u"1 row affected"_s, u"deadlock detected (40P01)"_s));
        history.append(sent(u"select 1"_s, Kind::editor, u"local"_s, std::nullopt, u"1 row"_s));
        window.resize(760, 80);
        button->move(300, 10);
        window.show();
        // Clicks and global positions need a window that is really on screen. EXPECT is used
        // because a fatal ASSERT cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Clicks the button and hands back whatever popup it then reports, which is null if the click
    // opened none. Callers check for null before they go on.
    QueryHistoryPopup* open()
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QueryHistoryPopup* popup = button->popup();
        if (popup)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
        return popup;
    }
};

// Finds the first child of a type. A line edit is matched by type alone, because its text is
// whatever has been typed so far; other widgets are matched by their exact text. Returns null when
// nothing fits.
template<typename Widget> Widget* child(QWidget* popup, const QString& text = {})
{
    for (Widget* each : popup->findChildren<Widget*>()) {
        if constexpr (std::is_same_v<Widget, QLineEdit>)
            return each;
        else if (each->text() == text)
            return each;
    }
    return nullptr;
}

// Reads the list model and not the painted view, so the result is what passes the search and the
// switch, in the order of the rows, whether or not a row is scrolled into sight.
QStringList listed(QueryHistoryPopup* popup)
{
    QStringList shown;
    for (int row = 0; row < popup->list().rowCount(); ++row)
        shown.append(popup->list().entry(row).sql);
    return shown;
}

// The body is a stack of pages. A label on top is a message and its text is returned; any other
// page counts as the list itself.
QString bodyText(QueryHistoryPopup* popup)
{
    auto* body = popup->findChild<QStackedWidget*>();
    auto* label = qobject_cast<QLabel*>(body->currentWidget());
    return label ? label->text() : u"list"_s;
}

// The count label is recognised by its ending, with "query" for one and "queries" otherwise. The
// message "No queries yet." ends in a full stop and so is not mistaken for it. Empty when no label
// fits.
QString countText(QueryHistoryPopup* popup)
{
    for (QLabel* label : popup->findChildren<QLabel*>())
        if (label->text().endsWith(u"queries"_s) || label->text().endsWith(u"query"_s))
            return label->text();
    return {};
}

} // namespace

TEST(QueryHistoryButton, EachClickOpensOrClosesAFreshPopup)
{
    HistoryWindow shown;
    QueryHistoryPopup* popup = shown.open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->size(), QSize(680, 460));
    // The popup's top edge must be at or below the button's bottom edge, compared in global
    // coordinates because the popup is a window of its own.
    EXPECT_GE(popup->geometry().top(), shown.button->mapToGlobal(QPoint(0, shown.button->height())).y());
    // Just the UPDATE contains "stock". The text is left in the field on purpose, so that the
    // reopened popup can be seen to start without it.
    QTest::keyClicks(child<QLineEdit>(popup), u"stock"_s);
    EXPECT_EQ(listed(popup).size(), 1);

    // The click closes the popup and does not reach the button to open it again.
    QTest::mouseClick(shown.button, Qt::LeftButton);
    // Queued events run first, so a popup reopened by a late event would be caught by the two
    // checks below.
    QApplication::processEvents();
    EXPECT_EQ(shown.button->popup(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    popup = shown.open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(child<QLineEdit>(popup)->text(), u""_s) << "the search starts afresh";
    // Four statements less the hidden catalog read.
    EXPECT_EQ(listed(popup).size(), 3);
    popup->close();
}

TEST(QueryHistoryButton, SearchAndCatalogSwitchListAndCountWhatPasses)
{
    HistoryWindow shown;
    QueryHistoryPopup* popup = shown.open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(countText(popup), u"3 queries"_s) << "catalog reads are not counted while hidden";

    QTest::mouseClick(child<QCheckBox>(popup, u"Catalog"_s), Qt::LeftButton);
    EXPECT_EQ(countText(popup), u"4 queries"_s);
    // Case does not matter to the search: the upper-case word finds the lower-case statements as
    // well and leaves out the UPDATE.
    QTest::keyClicks(child<QLineEdit>(popup), u"SELECT"_s);
    EXPECT_EQ(listed(popup),
        (QStringList {
            u"select 1"_s, u"select table_name\nfrom information_schema.tables"_s, u"SELECT count(*) FROM orders"_s}));
    // Keys add to what the field already holds, so the search is now "SELECT 1", which fits
    // "select 1" alone. The "x" after it makes "SELECT 1x", which fits nothing.
    QTest::keyClicks(child<QLineEdit>(popup), u" 1"_s);
    EXPECT_EQ(countText(popup), u"1 query"_s);
    QTest::keyClicks(child<QLineEdit>(popup), u"x"_s);
    EXPECT_EQ(countText(popup), u"0 queries"_s);
    EXPECT_EQ(bodyText(popup), u"Nothing matches."_s);
    EXPECT_FALSE(child<QPushButton>(popup, u"Copy All"_s)->isEnabled());

    // What arrives while it is open shows at once, and Clear takes what is not listed too.
    child<QLineEdit>(popup)->clear();
    // With the search emptied and the catalog switch still on, nothing is filtered and the newest
    // entry must land in row 0.
    shown.history.append(sent(u"select 2"_s, Kind::editor, u"local"_s, std::nullopt, u"1 row"_s));
    EXPECT_EQ(listed(popup).first(), u"select 2"_s);
    // The search leaves one of the five statements listed, so an empty history afterwards shows
    // that the other four went too.
    QTest::keyClicks(child<QLineEdit>(popup), u"update"_s);
    QTest::mouseClick(child<QPushButton>(popup, u"Clear"_s), Qt::LeftButton);
    EXPECT_TRUE(shown.history.isEmpty());
    // "update" is still in the search field, yet the message for an empty history comes before the
    // one for a search without a match.
    EXPECT_EQ(bodyText(popup), u"No queries yet."_s);
    EXPECT_FALSE(child<QPushButton>(popup, u"Clear"_s)->isEnabled());
    popup->close();
}

TEST(QueryHistoryButton, CopiesFromTheRowButtonTheMenuAndCopyAll)
{
    HistoryWindow shown;
    QueryHistoryPopup* popup = shown.open();
    ASSERT_NE(popup, nullptr);
    QListView* view = popup->view();
    QClipboard* clipboard = QApplication::clipboard();
    // Row 1 is the UPDATE, as the catalog read is hidden. The rectangle is in viewport
    // coordinates, which is why the clicks below go to the viewport and not to the view.
    const QRect second = view->visualRect(popup->list().index(1));

    // The copy button is an area within the row and not a child widget, so its place is worked out
    // from the row's rectangle.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QueryHistoryDelegate::copyButtonRect(second).center());
    EXPECT_EQ(clipboard->text(), u"UPDATE stock SET n = n - 1\nWHERE id = 7;"_s);
    EXPECT_EQ(popup->list().copied(), popup->list().entry(1).id);

    // A click on the statement itself selects and copies nothing.
    clipboard->clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(clipboard->text(), u""_s);

    const QPoint first = view->visualRect(popup->list().index(0)).center();
    // This call just reads the entries. A second menu is opened below by a hand-made event, so
    // that its action can be triggered.
    EXPECT_EQ(test::contextMenuEntries(view->viewport(), first), QStringList {u"copyQuery"_s});
    QContextMenuEvent click(QContextMenuEvent::Mouse, first, view->viewport()->mapToGlobal(first));
    QApplication::sendEvent(view->viewport(), &click);
    // The event returns while the menu is still up, so the menu can be picked up here as the
    // active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->actions().first()->trigger();
    // Triggering an action from code does not close the menu, and an open one would take the next
    // click.
    menu->close();
    EXPECT_EQ(clipboard->text(), u"select 1"_s);
    // The menu copied row 0, but the mark is still on row 1, where the row's own button put it.
    EXPECT_EQ(popup->list().copied(), popup->list().entry(1).id) << "the menu leaves the mark alone";

    QTest::mouseClick(child<QPushButton>(popup, u"Copy All"_s), Qt::LeftButton);
    // Copy All runs oldest first, the reverse of the list, with a blank line between statements.
    // Each ends in one semicolon: the UPDATE brought its own and gets no second. The hidden
    // catalog read is left out.
    EXPECT_EQ(
        clipboard->text(), u"SELECT count(*) FROM orders;\n\nUPDATE stock SET n = n - 1\nWHERE id = 7;\n\nselect 1;"_s);
    popup->close();
}

TEST(QueryHistoryButton, Screenshots)
{
    HistoryWindow shown;
    // A statement 1234 characters past the text limit, so that the pictures cover an over-long
    // entry as well.
    shown.history.append(
        sent(QString(QueryHistory::textLimit + 1234, u'x'), Kind::editor, u"local"_s, u"main"_s, u"Done"_s));
    QueryHistoryPopup* popup = shown.open();
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(child<QCheckBox>(popup, u"Catalog"_s), Qt::LeftButton);
    // With the catalog shown and the long statement in row 0, row 2 is the UPDATE, the one entry
    // with an error.
    popup->list().copyMarked(2);
    EXPECT_TRUE(test::saveScreenshots(popup, u"query-history"_s));
    QTest::keyClicks(child<QLineEdit>(popup), u"nowhere"_s);
    EXPECT_TRUE(test::saveScreenshots(popup, u"query-history-nothing"_s));
    popup->close();
    EXPECT_TRUE(test::saveScreenshots(&shown.window, u"query-history-button"_s));
}

} // namespace quon
