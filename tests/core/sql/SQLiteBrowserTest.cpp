/*
 * Builds small SQLite files with SQL fixtures, opens them through SQLiteBrowser and compares
 * tables, rows, shown values and failure texts with fixed expectations. A typical path is
 * makeDatabase, a browser in read-only or writable mode, a Table looked up by name, then rowCount,
 * rows, text or update on that Table. A Table is a plain description, so one taken from a reading
 * browser is also handed to a writing one. Errors arrive as thrown Failure objects, which a helper
 * turns into text so that they can be compared like values. Other tests watch the folder, the
 * clock and the process's peak memory, because looking at a file must leave it unchanged and must
 * end in bounded time and space.
 */
#include "core/sql/SQLiteBrowser.h"
#include "core/base/FileName.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Kind = SQLiteBrowser::Value::Kind;

// The name must match exactly. A missing table records a failure without stopping the test, and
// the caller goes on with a default Table.
SQLiteBrowser::Table tableNamed(SQLiteBrowser& browser, const QString& name)
{
    for (const SQLiteBrowser::Table& table : browser.tables()) {
        if (table.name == name)
            return table;
    }
    ADD_FAILURE() << "no table " << name.toStdString();
    return {};
}

// An empty text means that the work threw no Failure, so callers check isEmpty() to tell success
// from failure. Exceptions of other types pass through to the test framework.
QString failureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const SQLiteBrowser::Failure& failure) {
        return failure.description();
    }
    return {};
}

// Everything a look could change in a folder: names, sizes, times and bytes.
QStringList folderState(const QString& path)
{
    QStringList state;
    // Hidden and System widen the listing to dot files and special files, so an unexpected kind of
    // leftover shows up too. Sorting by name makes two snapshots comparable as lists.
    for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString file = path + u'/' + name;
        struct stat status { };
        ::lstat(FileName::encode(file).constData(), &status);
        QFile contents(file);
        contents.open(QIODevice::ReadOnly);
        // The change time catches a chmod, or a rewrite with the same bytes and a restored
        // modification time. The access time is left out because reading the file, as this helper
        // does itself, may move it.
        state.append(u"%1 %2 %3.%4 %5.%6 %7"_s.arg(name)
                         .arg(status.st_size)
                         .arg(status.st_mtim.tv_sec)
                         .arg(status.st_mtim.tv_nsec)
                         .arg(status.st_ctim.tv_sec)
                         .arg(status.st_ctim.tv_nsec)
                         .arg(qHash(contents.readAll())));
    }
    return state;
}

// The quote in the middle would end a quoted identifier early and turn the rest into a DROP of
// table y. Written correctly, the quote is doubled: "x""; DROP TABLE y; --".
constexpr auto hostileName = "x\"; DROP TABLE y; --";

// Linux reports ru_maxrss in KiB, hence the factor of 1024. It is a high-water mark that never
// falls, so a difference of two readings shows growth beyond the earlier peak, not current use.
qint64 peakMemory()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

TEST(SQLiteBrowser, ListsTablesBeforeViewsByNameAndHidesInternalOnes)
{
    TempDir dir;
    // ANALYZE makes SQLite create its internal sqlite_stat1 table, which the listing must hide
    // along with the index bv. The lower case and extra blanks in "without   rowid" would defeat a
    // plain text search for WITHOUT ROWID.
    const QString path = makeDatabase(dir, u"list.db"_s,
        u"CREATE TABLE b(v); CREATE TABLE A(v); CREATE TABLE y(v); CREATE TABLE \"x\"\"; DROP TABLE y; "
        u"--\"(\"co\"\"l\");"
        "CREATE TABLE kv(k PRIMARY KEY, v) without   rowid; CREATE INDEX bv ON b(v);"
        "CREATE VIEW aa AS SELECT v FROM b; INSERT INTO \"x\"\"; DROP TABLE y; --\" VALUES (1); INSERT INTO b VALUES (1); ANALYZE;"_s);
    SQLiteBrowser browser(path, SQLiteBrowser::Mode::ReadOnly, 2s);
    QStringList names;
    QStringList editable;
    for (const SQLiteBrowser::Table& table : browser.tables()) {
        names.append(table.name + u':' + table.kind);
        if (table.editable())
            editable.append(table.name);
    }
    // The view aa comes last although its name sorts before b: the kind is compared first, then
    // the name.
    EXPECT_EQ(names,
        (QStringList {u"A:table"_s, u"b:table"_s, u"kv:table"_s, QString::fromUtf8(hostileName) + u":table"_s,
            u"y:table"_s, u"aa:view"_s}));
    // The table kv has no rowid and aa is a view, so neither offers a row number by which a cell
    // could be written.
    EXPECT_EQ(editable, (QStringList {u"A"_s, u"b"_s, QString::fromUtf8(hostileName), u"y"_s}));

    const SQLiteBrowser::Table hostile = tableNamed(browser, QString::fromUtf8(hostileName));
    // The column name holds a quote as well, so the calls below need correct quoting for both the
    // table and the column.
    EXPECT_EQ(browser.columns(hostile), QStringList {u"co\"l"_s});
    EXPECT_EQ(browser.rowCount(hostile), 1);
    EXPECT_EQ(browser.rows(hostile, 0, 10, u"co\"l"_s, false).size(), 1);
    EXPECT_EQ(SQLiteBrowser::quoted(u"a\"b"_s), u"\"a\"\"b\""_s);
    EXPECT_FALSE(browser.rowidName(tableNamed(browser, u"kv"_s)));

    SQLiteBrowser writer(path, SQLiteBrowser::Mode::Writable, 2s);
    writer.update(hostile, 1, u"co\"l"_s, u"2"_s);
    EXPECT_EQ(writer.rows(hostile, 0, 1).first().values.first().display(), u"2"_s);
    // Five tables and one view. If the hostile name had been run as SQL during the update, y would
    // be missing and the count would be 5.
    EXPECT_EQ(writer.tables().size(), 6) << "nothing dropped";
    EXPECT_TRUE(failureOf([&] {
        writer.update(tableNamed(writer, u"kv"_s), 1, u"v"_s, u"x"_s);
    }).endsWith(u" has no rowid to write by."_s));
    EXPECT_TRUE(failureOf([&] {
        writer.update(tableNamed(writer, u"aa"_s), 1, u"v"_s, u"x"_s);
    }).endsWith(u" has no rowid to write by."_s));
}

TEST(SQLiteBrowser, PagesSortsAndShowsEachKindOfValue)
{
    TempDir dir;
    // Row x holds x, x / 10.0, 'row x', a blob of 1234 zero bytes and NULL, so one row covers all
    // five storage classes. With 400 rows, pages of 200 end exactly at the last row.
    const QString path = makeDatabase(dir, u"rows.db"_s,
        u"CREATE TABLE t(i INTEGER, r REAL, s TEXT, b BLOB, n);"
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 400)"
        " INSERT INTO t SELECT x, x / 10.0, 'row ' || x, zeroblob(1234), NULL FROM c;"
        "CREATE TABLE kk(v PRIMARY KEY) WITHOUT ROWID; INSERT INTO kk VALUES (7);"_s);
    const QLocale before;
    // The shown blob size has its digits grouped by locale, and "1,234" is the US English form.
    // The default locale is global to the process, so the previous one is put back at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SQLiteBrowser browser(path, SQLiteBrowser::Mode::ReadOnly, 2s);
    const SQLiteBrowser::Table table = tableNamed(browser, u"t"_s);
    EXPECT_EQ(browser.columns(table), (QStringList {u"i"_s, u"r"_s, u"s"_s, u"b"_s, u"n"_s}));
    EXPECT_EQ(browser.rowCount(table), 400);

    const QList<SQLiteBrowser::Row> first = browser.rows(table, 0, 200);
    ASSERT_EQ(first.size(), 200);
    EXPECT_EQ(first.last().rowid, 200);
    QStringList shown;
    for (const SQLiteBrowser::Value& value : first.first().values)
        shown.append(value.display());
    EXPECT_EQ(shown, (QStringList {u"1"_s, u"0.1"_s, u"row 1"_s, u"<BLOB 1,234 bytes>"_s, u"NULL"_s}));
    EXPECT_EQ(first.first().values[3].kind, Kind::Blob);
    EXPECT_FALSE(first.first().values[3].writable());
    // The offset counts rows from zero, so offset 200 starts at the 201st row. An offset equal to
    // the row count gives an empty page, not a failure.
    EXPECT_EQ(browser.rows(table, 200, 200).first().rowid, 201);
    EXPECT_TRUE(browser.rows(table, 400, 200).isEmpty());

    // The false asks for descending order. Text compares character by character, so "row 99" beats
    // "row 400"; the integer column below is ordered by number and gives 400.
    const QList<SQLiteBrowser::Row> sorted = browser.rows(table, 0, 2, u"s"_s, false);
    EXPECT_EQ(sorted.first().values[2].text, u"row 99"_s);
    EXPECT_EQ(browser.rows(table, 0, 1, u"i"_s, false).first().values[0].integer, 400);

    const QList<SQLiteBrowser::Row> keyed = browser.rows(tableNamed(browser, u"kk"_s), 0, 10);
    ASSERT_EQ(keyed.size(), 1);
    // Without a rowid the row is still shown, but its rowid is an empty optional, so nothing can
    // be written by it.
    EXPECT_FALSE(keyed.first().rowid);
    EXPECT_EQ(keyed.first().values, (QList<SQLiteBrowser::Value> {{Kind::Integer, 7}}));
    QLocale::setDefault(before);
}

TEST(SQLiteBrowser, WritesOneCellByTheRowidThatNoColumnTakes)
{
    TempDir dir;
    // A column named rowid hides SQLite's alias of that name. Both rows hold 'same' there, so
    // addressing a row through that column could not tell them apart. The table all3 takes all
    // three aliases and leaves no way to reach the real rowid.
    const QString path = makeDatabase(dir, u"edit.db"_s,
        u"CREATE TABLE t(rowid TEXT, v); INSERT INTO t VALUES ('same', 5), ('same', 6);"
        "CREATE TABLE all3(rowid, _rowid_, oid); INSERT INTO all3 VALUES (1, 2, 3);"_s);
    SQLiteBrowser reader(path, SQLiteBrowser::Mode::ReadOnly, 2s);
    const SQLiteBrowser::Table table = tableNamed(reader, u"t"_s);
    EXPECT_EQ(failureOf([&] { reader.update(table, 1, u"v"_s, u"x"_s); }), u"The database is open read-only."_s);

    SQLiteBrowser writer(path, SQLiteBrowser::Mode::Writable, 2s);
    // With rowid taken by a column, the next free alias is used.
    EXPECT_EQ(writer.rowidName(table), u"_rowid_"_s);
    const QList<SQLiteBrowser::Row> rows = writer.rows(table, 0, 10);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first().rowid, 1);

    // An empty optional writes NULL, while an empty string writes a text of length zero. The two
    // must stay distinct.
    struct Case {
        std::optional<QString> value;
        QString stored; // typeof and value
    };
    // The column v has no declared type, so SQLite converts nothing: "05" must stay text and not
    // become the integer 5.
    for (const Case& edit : {Case {u"05"_s, u"text|05"_s}, Case {std::nullopt, u"null|"_s}, Case {u""_s, u"text|"_s}}) {
        writer.update(table, 1, u"v"_s, edit.value);
        // The sqlite3 program reads the file from another process, so it sees what was really
        // committed, not the writer's own view. The second row must stay integer 6 in each round,
        // which shows that one row alone was written.
        const ShellResult stored
            = shell(u"sqlite3 %1 \"SELECT typeof(v), v FROM t ORDER BY _rowid_\""_s.arg(shellQuote(path)));
        EXPECT_EQ(stored.output, edit.stored + u"\ninteger|6\n"_s);
    }
    EXPECT_TRUE(failureOf([&] {
        writer.update(tableNamed(writer, u"all3"_s), 1, u"oid"_s, u"x"_s);
    }).endsWith(u" has no rowid to write by."_s));
}

TEST(SQLiteBrowser, AWriteAgainstAnotherProcessesLockFailsWithSQLitesText)
{
    TempDir dir;
    const QString path = makeDatabase(dir, u"locked.db"_s, u"CREATE TABLE t(v); INSERT INTO t VALUES (1);"_s);
    SQLiteBrowser writer(path, SQLiteBrowser::Mode::Writable, 2s);
    // Looked up before the lock is taken, because reading the schema would run into the lock as
    // well and the update would not be the call under test.
    const SQLiteBrowser::Table table = tableNamed(writer, u"t"_s);
    ExclusiveLock holder(path);
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(failureOf([&] { writer.update(table, 1, u"v"_s, u"2"_s); }), u"database is locked"_s);
    holder.release();
    // The failed write left the old value in place, and the same browser works again once the lock
    // is gone.
    EXPECT_EQ(writer.rows(table, 0, 1).first().values.first().integer, 1);
}

TEST(SQLiteBrowser, LongAndBrokenTextsAreShownButNotWrittenBack)
{
    TempDir dir;
    // The hex of 35000 zero bytes is 70000 zeros, each replaced by é, which takes two bytes in
    // UTF-8: 70000 characters in 140000 bytes. The second text starts with the byte ff, which is
    // never valid UTF-8.
    const QString path = makeDatabase(dir, u"texts.db"_s,
        u"CREATE TABLE t(v); INSERT INTO t VALUES (replace(hex(zeroblob(35000)), '0', 'é')), (CAST(x'ff41' AS TEXT)),"
        " ('fine');"_s);
    SQLiteBrowser browser(path, SQLiteBrowser::Mode::ReadOnly, 2s);
    const SQLiteBrowser::Table table = tableNamed(browser, u"t"_s);
    const QList<SQLiteBrowser::Row> rows = browser.rows(table, 0, 10);
    ASSERT_EQ(rows.size(), 3);
    const SQLiteBrowser::Value& longText = rows[0].values.first();
    EXPECT_TRUE(longText.cut);
    // The cut counts characters, not bytes; a cut by bytes could also split an é in half.
    EXPECT_EQ(longText.text, QString(SQLiteBrowser::shownTextLength, u'é'));
    // Writing the shortened text back would lose the rest of the value. The complete text is
    // fetched separately, one cell at a time, by text().
    EXPECT_FALSE(longText.writable());
    EXPECT_EQ(browser.text(table, 1, u"v"_s), QString(70000, u'é'));
    EXPECT_TRUE(rows[1].values.first().repaired);
    // The shown text has the bad byte replaced, so writing it back would destroy the original
    // bytes.
    EXPECT_FALSE(rows[1].values.first().writable());
    EXPECT_TRUE(rows[2].values.first().writable());
}

TEST(SQLiteBrowser, LookingChangesNothingInTheFolder)
{
    struct Case {
        const char* name;
        const char* journal;
        bool unprivileged;
    };
    // A read-only open of a WAL database can still create -wal and -shm files beside it, which
    // would appear as new names in the folder. The unprivileged rounds check that reading also
    // works where no such file can be made.
    for (const Case& look : {Case {"rollback", "DELETE", false}, Case {"wal", "WAL", false},
             Case {"rollback", "DELETE", true}, Case {"wal", "WAL", true}}) {
        SCOPED_TRACE(std::string(look.name) + (look.unprivileged ? " unprivileged" : ""));
        TempDir dir;
        const QString path = makeDatabase(dir, u"live.db"_s,
            u"PRAGMA journal_mode=%1; CREATE TABLE t(v); INSERT INTO t VALUES (1), (2);"_s.arg(
                QLatin1String(look.journal)));
        // Looked at by someone else: nothing in the folder is theirs to write.
        const QString modes
            = look.unprivileged ? u"chmod 0555 %1 && chmod 0444 %2"_s : u"chmod 0755 %1 && chmod 0644 %2"_s;
        ASSERT_EQ(shell(modes.arg(shellQuote(dir.path()), shellQuote(path))).status, 0);
        // Taken after the chmod, which itself moves the change time.
        const QStringList before = folderState(dir.path());
        // Gives 0 or 1 because the unprivileged run can hand back just an exit status. The browser
        // is destroyed inside, so whatever closing does to the folder is part of the comparison.
        const auto lookAround = [&] {
            SQLiteBrowser browser(path, SQLiteBrowser::Mode::ReadOnly, 2s);
            const SQLiteBrowser::Table table = browser.tables().value(0);
            return browser.rowCount(table) == 2 && browser.rows(table, 0, 200).size() == 2 ? 0 : 1;
        };
        EXPECT_EQ(look.unprivileged ? runUnprivileged(lookAround) : lookAround(), 0);
        EXPECT_EQ(folderState(dir.path()), before);
        // Removing a file needs write permission on its folder, so the temporary folder could not
        // be cleaned up with mode 0555.
        shell(u"chmod 0755 %1"_s.arg(shellQuote(dir.path())));
    }
}

TEST(SQLiteBrowser, OpensANameThatIsNotUtf8)
{
    TempDir dir;
    const QString made = makeDatabase(dir, u"plain.db"_s, u"CREATE TABLE t(v);"_s);
    // The byte ff never occurs in UTF-8, so an ordinary conversion to QString and back would name
    // a different file. The rename works on raw bytes, and decode must give a string that encodes
    // to these same bytes.
    const QByteArray odd = dir.bytes() + "/odd\xff.db";
    ASSERT_EQ(::rename(FileName::encode(made).constData(), odd.constData()), 0);
    SQLiteBrowser browser(FileName::decode(odd), SQLiteBrowser::Mode::ReadOnly, 2s);
    EXPECT_EQ(browser.tables().size(), 1);
}

TEST(SQLiteBrowser, BadFilesFailWithAClearText)
{
    TempDir dir;
    // The length 16 includes the literal's closing NUL, which belongs to SQLite's magic string.
    // The 84 zeros fill up the 100-byte file header, so the file passes a look at its first bytes
    // and fails later.
    QByteArray garbage = QByteArray("SQLite format 3", 16) + QByteArray(84, '\0');
    for (int byte = 0; byte < 3 * 4096; ++byte)
        garbage.append(char((byte * 7919) % 251));
    const QString big = makeDatabase(dir, u"big.db"_s,
        u"CREATE TABLE t(v); WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20000)"
        " INSERT INTO t SELECT printf('%080d', x) FROM c;"_s);
    QFile truncated(big);
    // The header and first pages stay intact, so the damage is a page count that the file no
    // longer holds.
    ASSERT_TRUE(truncated.resize(truncated.size() / 2));

    struct Case {
        const char* name;
        QString path;
    };
    for (const Case& bad : {Case {"random pages", dir.write(u"random.db"_s, garbage)}, Case {"truncated", big},
             Case {"header only", dir.write(u"header.db"_s, "SQLite format 3")},
             Case {"missing", dir.file(u"missing.db"_s)}}) {
        SCOPED_TRACE(bad.name);
        // Writable mode is tried too, since that is the mode in which SQLite could create a
        // missing file.
        for (const SQLiteBrowser::Mode mode : {SQLiteBrowser::Mode::ReadOnly, SQLiteBrowser::Mode::Writable}) {
            const QString failure = failureOf([&] {
                SQLiteBrowser browser(bad.path, mode, 2s);
                // Opening may succeed on a damaged file. Counting walks the table's pages, and the
                // offset ten rows before the end reaches for the last ones.
                for (const SQLiteBrowser::Table& table : browser.tables())
                    browser.rows(table, browser.rowCount(table) - 10, 200);
            });
            EXPECT_FALSE(failure.isEmpty());
        }
    }
    EXPECT_FALSE(QFile::exists(dir.file(u"missing.db"_s)));
}

TEST(SQLiteBrowser, RecognisesOnlyTheHeader)
{
    TempDir dir;
    // Opening a FIFO for reading blocks until a writer appears, so the check must answer without
    // waiting on it.
    const QString fifo = dir.file(u"notes.sqlite"_s);
    ASSERT_EQ(::mkfifo(FileName::encode(fifo).constData(), 0644), 0);
    struct Case {
        QString path;
        bool database;
    };
    // The 16 bytes with the NUL are enough, although such a file holds no usable database; the 15
    // bytes without it are not. The answer therefore promises nothing about the pages behind the
    // header.
    for (const Case& file : {Case {dir.write(u"exact.db"_s, QByteArray("SQLite format 3", 16)), true},
             Case {dir.write(u"short.db"_s, "SQLite format 3"), false}, Case {dir.write(u"x.db"_s), false},
             Case {dir.mkdir(u"folder.db"_s), false}, Case {fifo, false}}) {
        SCOPED_TRACE(file.path.toStdString());
        EXPECT_EQ(SQLiteBrowser::isDatabase(file.path), file.database);
    }
}

TEST(SQLiteBrowser, NoStatementOutlivesItsLimitOrItsStaleness)
{
    TempDir dir;
    // The recursion has no end condition, so any statement that needs all its rows runs until it
    // is stopped. Creating a view does not run its SELECT.
    const QString path = makeDatabase(dir, u"forever.db"_s,
        u"CREATE TABLE t(v); CREATE VIEW endless AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
        " SELECT x FROM c; CREATE VIEW unsafe AS SELECT load_extension('/nonexistent') AS v;"_s);
    SQLiteBrowser limited(path, SQLiteBrowser::Mode::ReadOnly, 100ms);
    const SQLiteBrowser::Table endless = tableNamed(limited, u"endless"_s);
    EXPECT_EQ(failureOf([&] { limited.rowCount(endless); }), u"The query took too long and was stopped."_s);
    // The sort matters here: it needs all rows before the first comes out, while an unsorted page
    // of 200 could end normally.
    EXPECT_EQ(failureOf([&] { limited.rows(endless, 0, 200, u"x"_s); }), u"The query took too long and was stopped."_s);

    std::atomic<int> checks = 0;
    // The limit of one hour leaves the callback as the one thing that can stop the query. It
    // answers false three times and true from the fourth call on.
    SQLiteBrowser stale(path, SQLiteBrowser::Mode::ReadOnly, 1h, [&] { return ++checks > 3; });
    EXPECT_EQ(failureOf([&] { stale.rowCount(endless); }), u"The query took too long and was stopped."_s);

    EXPECT_FALSE(failureOf([&] { limited.rows(tableNamed(limited, u"unsafe"_s), 0, 1); }).isEmpty());
}

TEST(SQLiteBrowser, AViewThatBuildsAHugeValueFailsSoonWithinItsMemory)
{
    TempDir dir;
    // Each builds one value of about 900 MB inside a single function call.
    const struct {
        const char* name;
        // The first doubles 450,000,000 bytes into hex digits. The second turns 30,000,000 pairs
        // of zeros into 30 letters each, from an input of 60,000,000 characters that is itself
        // below 64 MiB. The third reaches 64 MiB after 26 doublings and passes it with the next.
        const char* sql;
    } views[] = {
        {"hex of random bytes", "SELECT hex(randomblob(450000000)) AS v"},
        {"a replacement", "SELECT replace(hex(zeroblob(30000000)), '00', 'yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy') AS v"},
        {"doubling",
            "WITH RECURSIVE r(s) AS (SELECT 'x' UNION ALL SELECT s || s FROM r WHERE length(s) < 900000000)"
            " SELECT max(s) AS v FROM r"},
    };
    // The selects are stored and not run here, so building the file costs little memory.
    QString schema = u"CREATE TABLE t(v);"_s;
    for (qsizetype i = 0; i < qsizetype(std::size(views)); ++i)
        schema += u" CREATE VIEW v%1 AS %2;"_s.arg(i).arg(QString::fromUtf8(views[i].sql));
    const QString path = makeDatabase(dir, u"huge.db"_s, schema);
    // Stopped by the length limit, or by the time limit where SQLite spills what it builds to disk.
    const QStringList failures {
        u"A value is larger than the 64 MiB a preview reads."_s, u"The query took too long and was stopped."_s};
    for (qsizetype i = 0; i < qsizetype(std::size(views)); ++i) {
        SCOPED_TRACE(views[i].name);
        // Read anew for each view, because the peak never falls and would otherwise charge one
        // view for the growth of an earlier one.
        const qint64 before = peakMemory();
        SQLiteBrowser browser(path, SQLiteBrowser::Mode::ReadOnly, 2s);
        const SQLiteBrowser::Table view = tableNamed(browser, u"v%1"_s.arg(i));
        const QString failure = failureOf([&] { browser.rows(view, 0, 200); });
        EXPECT_TRUE(failures.contains(failure)) << failure.toStdString();
        // 512 MiB is well below the 900 MB of a finished value, yet leaves room for buffers grown
        // before the limit strikes.
        EXPECT_LT(peakMemory() - before, qint64(512) << 20);
    }
}
