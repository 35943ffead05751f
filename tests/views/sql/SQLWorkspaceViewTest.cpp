// The workspace pane over a real SQLite file, driven by clicks and keys: the
// placeholders, the pager, the filter field, the no-rows card and a read
// error, with pictures of each in light and dark on a pane colour.
#include "views/sql/SQLWorkspaceView.h"

#include "core/sql/DatabaseSession.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/SQLWorkspace.h"
#include "views/sql/NoRowsBanner.h"
#include "views/sql/SQLContentView.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PaneEnvironment.h"
#include "widgets/SymbolButton.h"

#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

// Members are built in the order they are declared and destroyed in reverse. The folder comes
// first because the settings and the database file live in it, and the view comes after the
// workspace it refers to. gtest makes a new fixture per test, so no page or filter carries over.
class SQLWorkspaceViewTest : public ::testing::Test {
protected:
    test::TempDir dir;
    UserDefaults defaults {dir.file(u"defaults.json"_s)};
    SQLWorkspace workspace {defaults};
    // The recursive query starts at 1 and adds i + 1 while i is below 450, so items gets 450 rows,
    // 'item 1' to 'item 450'. With pages of 200 that makes two full pages and one of 50, enough to
    // try both ends and the middle. The second table stays without rows for the empty card.
    std::shared_ptr<DatabaseSession> notes = std::make_shared<DatabaseSession>(
        ConnectionProfile(QUuid::createUuid(), u"notes"_s, DatabaseDriver::sqlite, {}, std::nullopt, {},
            test::makeDatabase(dir, u"notes.db"_s,
                u"CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT);"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
                "INSERT INTO items SELECT i, 'item ' || i FROM n;"
                "CREATE TABLE empty(id INTEGER PRIMARY KEY);"_s),
            TLSMode::prefer),
        QString());
    SQLWorkspaceView view {workspace};
    SQLContentView& content = *view.content();

    void SetUp() override
    {
        PaneEnvironment::setPaneKind(&view, AppSettings::PaneKind::sqlResults);
        PaneEnvironment::setPaneBackground(&view, QColor(0xF4, 0xEC, 0xD8));
        view.resize(720, 420);
        // The window is really shown because isVisible() on a child, such as the card, is true
        // only while its window is visible too.
        view.show();
        QApplication::processEvents();
    }
    void open(const QString& name)
    {
        TableInfo table;
        table.ref = TableRef {u"main"_s, std::nullopt, name};
        workspace.show(table, notes);
        settle();
    }
    // Waits on two conditions, so an idle workspace whose total is not known yet does not count as
    // settled. On a timeout the ASSERT leaves only this helper, and the calling test goes on with
    // its next line.
    void settle()
    {
        ASSERT_TRUE(test::turnedUntil([this] { return !workspace.contentActivity() && workspace.total(); }));
        QApplication::processEvents();
    }
    // Replaces the field's text by keys and applies it with Return. Call it only while no filter
    // is applied: the check before Return expects the applied filter to be empty, so a second call
    // after a successful one would fail there.
    void filterBy(const QString& text)
    {
        QLineEdit* field = content.filterField();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        EXPECT_EQ(workspace.filter(), text);
        EXPECT_EQ(workspace.appliedFilter(), QString()) << "typing alone reads nothing";
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }
};

TEST_F(SQLWorkspaceViewTest, PlaceholdersAndTitleFollowTheNavigator)
{
    EXPECT_EQ(view.titleLabel()->text(), u"No connection"_s);
    EXPECT_EQ(content.placeholderShown(), u"Open a connection on the left."_s);
    workspace.showContext(notes, u"main"_s);
    EXPECT_EQ(view.titleLabel()->text(), u"notes"_s) << "a file has no database part";
    EXPECT_EQ(
        content.placeholderShown(), u"Put the cursor on a table to see its rows — or write SQL in the SQL tab."_s);
}

TEST_F(SQLWorkspaceViewTest, ThePagerPagesByClicks)
{
    open(u"items"_s);
    EXPECT_EQ(view.titleLabel()->text(), u"notes › items"_s);
    EXPECT_EQ(content.placeholderShown(), QString());
    EXPECT_EQ(content.pagerText(), u"1–200 of 450"_s);
    EXPECT_EQ(content.grid()->model()->rowCount(), 200);
    // One click and what must hold after it: backward is the enabled state of the first and
    // previous buttons, forward that of next and last.
    struct Step {
        SymbolButton* button;
        QString pager;
        bool backward;
        bool forward;
    };
    // The order matters, as a click starts from the page the one before it left: from row 1 to
    // 201, on to 401, back to 201 and to 1. The last page starts at 401 because 400 rows fill the
    // two pages before it.
    const Step steps[] = {
        {content.nextButton(), u"201–400 of 450"_s, true, true},
        {content.lastButton(), u"401–450 of 450"_s, true, false},
        {content.previousButton(), u"201–400 of 450"_s, true, true},
        {content.firstButton(), u"1–200 of 450"_s, false, true},
    };
    EXPECT_FALSE(content.firstButton()->isEnabled());
    EXPECT_FALSE(content.previousButton()->isEnabled());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pager.toStdString());
        click(step.button);
        settle();
        EXPECT_EQ(content.pagerText(), step.pager);
        EXPECT_EQ(content.firstButton()->isEnabled(), step.backward);
        EXPECT_EQ(content.previousButton()->isEnabled(), step.backward);
        EXPECT_EQ(content.nextButton()->isEnabled(), step.forward);
        EXPECT_EQ(content.lastButton()->isEnabled(), step.forward);
    }
    // Returns to the middle page, so the picture has all four buttons enabled.
    click(content.nextButton());
    settle();
    EXPECT_TRUE(test::saveScreenshots(&view, u"sql-content-pager"_s));
}

TEST_F(SQLWorkspaceViewTest, AFilterThatFindsNothingShowsTheCardUntilCleared)
{
    open(u"items"_s);
    filterBy(u"name LIKE 'nothing%'"_s);
    NoRowsBanner* card = content.noRowsBanner();
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->headline(), u"No rows match the filter"_s);
    ASSERT_TRUE(card->clearButton()->isVisible());
    // With a total of zero the range starts at 0 instead of 1.
    EXPECT_EQ(content.pagerText(), u"0–0 of 0"_s);
    EXPECT_TRUE(test::saveScreenshots(&view, u"sql-content-no-rows"_s));

    click(card->clearButton());
    settle();
    EXPECT_EQ(content.filterField()->text(), QString());
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(content.pagerText(), u"1–200 of 450"_s);

    // The same card for another cause: with no filter set the headline differs and there is
    // nothing to clear.
    open(u"empty"_s);
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->headline(), u"The table is empty"_s);
    EXPECT_FALSE(card->clearButton()->isVisible());
}

TEST_F(SQLWorkspaceViewTest, AReadErrorShowsInThePagerAndHidesTheCard)
{
    open(u"items"_s);
    QLineEdit* field = content.filterField();
    QTest::keyClicks(field, u"no_such_column = 1"_s);
    QTest::keyClick(field, Qt::Key_Return);
    // Waits only for the reading to end; settle() would also ask for a total, which this failed
    // read is not expected to give.
    ASSERT_TRUE(test::turnedUntil([this] { return !workspace.contentActivity(); }));
    QApplication::processEvents();
    // Looks for the column's name alone, so the test does not depend on the rest of SQLite's
    // wording.
    EXPECT_TRUE(content.errorShown().contains(u"no_such_column"_s)) << content.errorShown().toStdString();
    EXPECT_FALSE(content.noRowsBanner()->isVisible());
    // The 200 rows read before the filter must not stay in the grid beside the error.
    EXPECT_EQ(content.grid()->model()->rowCount(), 0);
    EXPECT_TRUE(test::saveScreenshots(&view, u"sql-content-error"_s));
}

} // namespace
} // namespace quon
