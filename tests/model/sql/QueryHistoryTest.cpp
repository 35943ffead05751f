/*
 * Checks the statement history and the list that shows it: how many entries stay, how long or
 * password-bearing statements are stored, how scripts are joined, what a search lets through and
 * what reaches the clipboard. Most tests build entries with one helper, append them to a local
 * history and read them back newest first, directly or through a list built on that history.
 * Entries can also come in through a sink, which only posts them, so those tests must deliver
 * posted events before they look. The install test works on the process-wide sink and shared
 * history and has to empty both when it ends.
 */
#include "model/sql/QueryHistory.h"
#include "model/sql/QueryHistoryList.h"
#include "support/PrintQString.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <thread>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = SQLLogEntry::Kind;

SQLLogEntry logged(const QString& sql, Kind kind = Kind::editor, const QString& connection = u"local"_s,
    std::optional<QString> database = std::nullopt)
{
    return SQLLogEntry(
        QDateTime::currentDateTime(), kind, connection, std::move(database), sql, 0.012, u"1 row"_s, std::nullopt);
}

// Reads through the list, not the history, so one comparison covers both the filter and the
// newest-first order.
QStringList statements(const QueryHistoryList& list)
{
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row)
        shown.append(list.entry(row).sql);
    return shown;
}

// The count is the length past the limit in UTF-16 units. For limit - 1 units, a pair and "xyz"
// that is limit - 1 + 2 + 3 - limit = 4, although the pair itself is kept whole.
QString cutNote(qsizetype count)
{
    return u"\n-- … %1 more characters, not kept in the history"_s.arg(count);
}

} // namespace

TEST(QueryHistory, KeepsTheNewest2000AndTheListingFollows)
{
    QueryHistory history;
    QueryHistoryList all(history);
    QueryHistoryList firstOnly(history);
    firstOnly.setSearch(u"statement 0;"_s);
    for (int n = 0; n < QueryHistory::entryLimit; ++n)
        history.append(logged(u"statement %1;"_s.arg(n)));
    // The history is now exactly full, and its oldest entry, "statement 0;", is the one row this
    // list lets through.
    ASSERT_EQ(firstOnly.rowCount(), 1);

    // One entry past the limit pushes out the oldest. The filtered list gains nothing from the new
    // text and must lose its only row.
    history.append(logged(u"statement 2000;"_s));

    ASSERT_EQ(history.size(), QueryHistory::entryLimit);
    EXPECT_EQ(history.entry(0).sql, u"statement 2000;"_s);
    EXPECT_EQ(history.entry(QueryHistory::entryLimit - 1).sql, u"statement 1;"_s);
    EXPECT_EQ(all.rowCount(), QueryHistory::entryLimit);
    EXPECT_EQ(all.entry(0).sql, u"statement 2000;"_s);
    EXPECT_EQ(all.entry(all.rowCount() - 1).sql, u"statement 1;"_s);
    EXPECT_EQ(firstOnly.rowCount(), 0);
}

TEST(QueryHistory, CutsLongStatementsAtTheLimitWithANote)
{
    // One unit short of the limit, so that each case decides what lies on the boundary itself.
    const QString units(QueryHistory::textLimit - 1, u'a');
    const QString pair = u"\U0001F600"_s; // two UTF-16 units
    const struct {
        const char* what;
        QString sql;
        QString kept;
    } cases[] = {
        {"exactly the limit", units + u'b', units + u'b'},
        {"one unit over", units + u"bc"_s, units + u'b' + cutNote(1)},
        {"a pair across the limit", units + pair + u"xyz"_s, units + pair + cutNote(4)},
        {"a pair ending at the limit", units.left(units.size() - 1) + pair + u'x',
            units.left(units.size() - 1) + pair + cutNote(1)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Kind, connection and database differ from the helper's defaults, so a cut that rebuilt
        // the entry without them would show.
        const SQLLogEntry entry = logged(test.sql, Kind::change, u"prod"_s, u"shop"_s);
        const SQLLogEntry kept = QueryHistory::trimmed(entry);
        EXPECT_EQ(kept.sql, test.kept);
        EXPECT_EQ(kept.id == entry.id, test.sql == test.kept) << "a cut entry is a new one";
        EXPECT_EQ(kept.kind, entry.kind);
        EXPECT_EQ(kept.database, entry.database);
        EXPECT_EQ(kept.outcome, entry.outcome);
        EXPECT_EQ(kept.date, entry.date);
    }
}

TEST(QueryHistory, KeepsOnlyTheFirstWordOfAStatementThatMayHoldAPassword)
{
    // The first word keeps its case and loses the blanks before it, and a comment ends it just as
    // a blank does. Text that opens with a quote has no first word, so only the note is left. The
    // word "passwd" does not trigger the rule.
    const struct {
        QString sql;
        QString kept;
    } cases[] = {
        {u"ALTER USER bob IDENTIFIED BY 'hunter2'"_s, u"ALTER\n-- password statement not kept"_s},
        {u"  set password for bob = 'hunter2'"_s, u"set\n-- password statement not kept"_s},
        {u"select/**/password('hunter2')"_s, u"select\n-- password statement not kept"_s},
        {u"'hunter2' identified"_s, u"-- password statement not kept"_s},
        {u"select passwd from users"_s, u"select passwd from users"_s},
    };
    QueryHistory history;
    for (const auto& test : cases) {
        history.append(logged(test.sql));
        EXPECT_EQ(history.entry(0).sql, test.kept);
    }
}

TEST(QueryHistory, ScriptsOldestFirstEachEndingInOneSemicolon)
{
    const QString cut = QueryHistory::trimmed(logged(QString(QueryHistory::textLimit + 3, u'x'))).sql;
    // Each entry is trimmed before it gets its semicolon: "delete from t;  \n" already ends in one
    // and gets no second. Blank statements are not skipped but become a lone ";".
    const QList<SQLLogEntry> newestFirst {
        logged(cut),
        logged(u"   "_s),
        logged(u""_s),
        logged(u"delete from t;  \n"_s),
        logged(u"\n select 1"_s),
    };
    EXPECT_EQ(QueryHistory::script(newestFirst), u"select 1;\n\ndelete from t;\n\n;\n\n;\n\n"_s + cut + u';');
    EXPECT_TRUE(cut.endsWith(u"not kept in the history"_s));
    EXPECT_EQ(QueryHistory::script({}), u""_s);
}

TEST(QueryHistory, ListsWhatTheSearchAndTheCatalogSwitchLetThrough)
{
    QueryHistory history;
    history.append(logged(u"SELECT * FROM orders"_s, Kind::browse, u"Production"_s, u"shop"_s));
    history.append(logged(u"update stock set n = 1"_s, Kind::change, u"staging"_s, u"shop"_s));
    history.append(logged(u"select table_name from information_schema.tables"_s, Kind::catalog, u"Production"_s));
    history.append(logged(u"select  2"_s, Kind::editor, u"local"_s));
    QueryHistoryList list(history);
    // The search ignores case and looks at the connection name too: "DUCTION" finds the entries of
    // "Production". Two blanks match only "select  2", the one text that holds two in a row.
    const struct {
        QString search;
        bool catalog;
        QStringList shown;
    } cases[] = {
        {u""_s, false, {u"select  2"_s, u"update stock set n = 1"_s, u"SELECT * FROM orders"_s}},
        {u""_s, true,
            {u"select  2"_s, u"select table_name from information_schema.tables"_s, u"update stock set n = 1"_s,
                u"SELECT * FROM orders"_s}},
        {u"select"_s, false, {u"select  2"_s, u"SELECT * FROM orders"_s}},
        {u"DUCTION"_s, true, {u"select table_name from information_schema.tables"_s, u"SELECT * FROM orders"_s}},
        {u"shop"_s, false, {}}, // the database is not searched
        {u"  "_s, false, {u"select  2"_s}}, // blanks are text
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.search.toStdString() + (test.catalog ? " with catalog" : ""));
        list.setSearch(test.search);
        list.setShowsCatalog(test.catalog);
        EXPECT_EQ(statements(list), test.shown);
    }

    // The script takes just the rows shown, in reverse: the catalog entry and the update are left
    // out.
    list.setSearch(u"select"_s);
    list.setShowsCatalog(false);
    EXPECT_EQ(list.script(), u"SELECT * FROM orders;\n\nselect  2;"_s);
    // Clearing empties the whole history, including the two entries the filter hides at this
    // moment.
    list.clearHistory();
    EXPECT_TRUE(history.isEmpty());
    EXPECT_EQ(list.rowCount(), 0);
    history.append(logged(u"select 3"_s));
    EXPECT_EQ(statements(list), QStringList {u"select 3"_s}) << "the search stays after Clear";
}

TEST(QueryHistory, CopiesStatementsAndMarksOnlyTheRowButtonsCopy)
{
    QueryHistory history;
    history.append(logged(u"select 1"_s));
    history.append(logged(u"select 2"_s));
    QueryHistoryList list(history);
    QClipboard* clipboard = QGuiApplication::clipboard();

    list.copyMarked(1);
    EXPECT_EQ(clipboard->text(), u"select 1"_s);
    // The mark is the entry's id, not its row, and a plain copy of another row leaves it where it
    // was.
    EXPECT_EQ(list.copied(), history.entry(1).id);
    list.copy(0);
    EXPECT_EQ(clipboard->text(), u"select 2"_s);
    EXPECT_EQ(list.copied(), history.entry(1).id);
    list.copyAll();
    EXPECT_EQ(clipboard->text(), u"select 1;\n\nselect 2;"_s);
}

TEST(QueryHistory, TheSinkPostsFromAnyThreadAndOutlivesTheHistory)
{
    auto history = std::make_unique<QueryHistory>();
    const SQLLog::Sink sink = history->sink();
    // The thread is joined before the check, so the entry has been posted for certain but no event
    // has been delivered yet.
    std::thread([&] { sink(logged(u"select 1"_s)); }).join();
    EXPECT_TRUE(history->isEmpty()) << "appended on the main thread, not the caller's";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(history->size(), 1);

    std::thread([&] { sink(logged(u"select 2"_s)); }).join();
    history.reset(); // the posted entry goes with it
    // The history is gone by now, so the call must do nothing. This last part has no expectation;
    // it passes by not crashing.
    std::thread([&] { sink(logged(u"select 3"_s)); }).join();
    QCoreApplication::sendPostedEvents();
}

TEST(QueryHistory, InstallLeavesASinkThatIsSet)
{
    int received = 0;
    SQLLog::setSink([&](const SQLLogEntry&) { ++received; });
    QueryHistory::install();
    (*SQLLog::sink())(logged(u"select 1"_s));
    EXPECT_EQ(received, 1);

    // An empty sink counts as none, so this time install puts the shared history's own sink in
    // place.
    SQLLog::setSink({});
    QueryHistory::install();
    (*SQLLog::sink())(logged(u"select 2"_s));
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(QueryHistory::shared().isEmpty());
    EXPECT_EQ(QueryHistory::shared().entry(0).sql, u"select 2"_s);
    // Sink and shared history outlive the test, so both are reset for whatever runs next in the
    // process.
    SQLLog::setSink({});
    QueryHistory::shared().clear();
}
