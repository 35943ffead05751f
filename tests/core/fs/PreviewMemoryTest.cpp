/*
 * Exercises PreviewMemory, which keeps per-path preview settings in an SQLite table and holds
 * recent changes back before writing them. Reads must merge the waiting changes with the stored
 * row, while closing the memory or calling flush() moves them to the table. Several tests
 * therefore open a memory in an inner scope, let it close, and then look at the database through a
 * new memory or a plain SQLite connection.
 */
#include "core/fs/PreviewMemory.h"

#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace quon;
using Field = PreviewMemory::Field;

namespace {

// GoogleTest builds a new fixture for each test, so no two tests share a database. The folder must
// stay declared before the path, because members are initialised in that order and the path is
// made from the folder.
class PreviewMemoryTest : public testing::Test {
protected:
    test::TempDir dir;
    QString database = dir.file(QStringLiteral("state.sqlite"));
};

TEST_F(PreviewMemoryTest, FieldsMapToTheirColumnsAndBack)
{
    for (Field field : {Field::fontSize, Field::lineNumbers, Field::imageZoom, Field::rotation, Field::alternateView})
        EXPECT_EQ(PreviewMemory::field(PreviewMemory::column(field)), field);
    EXPECT_EQ(PreviewMemory::column(Field::alternateView), QStringLiteral("alternate_view"));
    // "updated" is a column of the table but no setting, so it must not map to a field.
    EXPECT_EQ(PreviewMemory::field(QStringLiteral("updated")), std::nullopt);
}

TEST_F(PreviewMemoryTest, RemembersEachFieldApartAndAcrossOpenings)
{
    // The lone surrogate stands for a byte that is not valid UTF-8 in a file name. Such a path
    // must still work as a key after it has been through the database.
    const QString file = QStringLiteral("/home/ann/") + QChar(0xDCFF) + QStringLiteral("notes.txt");
    {
        PreviewMemory memory(database);
        EXPECT_EQ(memory.remembered(file), std::nullopt);
        memory.remember(Field::fontSize, 14.5, file);
        memory.remember(Field::rotation, 3, file);
        // Zero is a remembered "off" and must come back as false, not as a setting that was never
        // made.
        memory.remember(Field::lineNumbers, 0.0, file);
        memory.remember(Field::fontSize, 16, file);
    }
    PreviewMemory memory(database);
    PreviewMemory::Remembered expected;
    expected.fontSize = 16;
    expected.rotation = 3;
    expected.lineNumbers = false;
    EXPECT_EQ(memory.remembered(file), expected);
    EXPECT_EQ(memory.remembered(QStringLiteral("/home/ann/other.txt")), std::nullopt);
}

TEST_F(PreviewMemoryTest, OldTableGainsTheAlternateViewColumnAndKeepsItsRows)
{
    // Builds the table without an alternate_view column, as an earlier layout would have it, and
    // puts one row in it.
    sqlite3* db = nullptr;
    sqlite3_open(database.toUtf8().constData(), &db);
    sqlite3_exec(db,
        "CREATE TABLE preview_options (path TEXT PRIMARY KEY, font_size REAL, line_numbers INTEGER,"
        " image_zoom REAL, rotation INTEGER, updated REAL NOT NULL);"
        "INSERT INTO preview_options (path, image_zoom, updated) VALUES ('/a.png', 2.0, 0)",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // The first opening has to add the column and the second finds it already there, so adding it
    // must not fail or lose the row on a repeat.
    for (int opening = 0; opening < 2; ++opening) {
        PreviewMemory memory(database);
        memory.remember(Field::alternateView, 1.0, QStringLiteral("/a.png"));
        PreviewMemory::Remembered expected;
        expected.imageZoom = 2.0;
        expected.alternateView = true;
        EXPECT_EQ(memory.remembered(QStringLiteral("/a.png")), expected);
    }
}

// A burst of zoom steps is read back at once, leaves the table alone while it
// gathers, and is stored as one write of the last value when the memory closes,
// as it does when the program quits.
TEST_F(PreviewMemoryTest, ABurstIsReadAtOnceAndStoredOnceWhenTheMemoryCloses)
{
    // This second connection stays open beside the memory and sees only what has really been
    // written to the table.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.toUtf8().constData(), &db), SQLITE_OK);
    // The triggers add a row to "writes" for each insert or update, which makes the number of
    // stores countable from outside.
    sqlite3_exec(db,
        "CREATE TABLE preview_options (path TEXT PRIMARY KEY, font_size REAL, line_numbers INTEGER,"
        " image_zoom REAL, rotation INTEGER, updated REAL NOT NULL);"
        "INSERT INTO preview_options (path, font_size, updated) VALUES ('/p.png', 13.0, 0);"
        "CREATE TABLE writes (path TEXT);"
        "CREATE TRIGGER inserted AFTER INSERT ON preview_options BEGIN INSERT INTO writes VALUES (new.path); END;"
        "CREATE TRIGGER updated AFTER UPDATE ON preview_options BEGIN INSERT INTO writes VALUES (new.path); END;",
        nullptr, nullptr, nullptr);
    // Gives the first column of the first row, or -1 if the query yields none, so a broken query
    // cannot pass for a count of zero.
    const auto count = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    };

    {
        // With a delay of an hour no timed store can happen during the test, so any write comes
        // from closing the memory.
        PreviewMemory memory(database, std::chrono::hours(1));
        double zoom = 1;
        for (int step = 0; step < 30; ++step) {
            zoom *= 1.25;
            memory.remember(Field::imageZoom, zoom, QStringLiteral("/p.png"));
        }
        memory.remember(Field::rotation, 2, QStringLiteral("/new.png"));
        PreviewMemory::Remembered expected;
        // The font size is only in the table and the zoom only among the waiting changes; one read
        // has to join both.
        expected.fontSize = 13.0;
        expected.imageZoom = zoom;
        EXPECT_EQ(memory.remembered(QStringLiteral("/p.png")), expected);
        ASSERT_TRUE(memory.remembered(QStringLiteral("/new.png")));
        EXPECT_EQ(memory.remembered(QStringLiteral("/new.png"))->rotation, 2);
        // Thirty-one changes have been made and read back by now, and the table is still
        // untouched.
        EXPECT_EQ(count("SELECT count(*) FROM writes"), 0);
    }
    EXPECT_EQ(count("SELECT count(*) FROM writes WHERE path = '/p.png'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM writes WHERE path = '/new.png'"), 1);
    sqlite3_close(db);

    PreviewMemory reopened(database);
    // Thirty multiplications and one pow() may round differently, so the two are compared with a
    // tolerance.
    EXPECT_NEAR(reopened.remembered(QStringLiteral("/p.png"))->imageZoom.value_or(0), std::pow(1.25, 30), 1e-9);
    EXPECT_EQ(reopened.remembered(QStringLiteral("/p.png"))->fontSize, 13.0);
    EXPECT_EQ(reopened.remembered(QStringLiteral("/new.png"))->rotation, 2);
}

// A change made while a store runs is not lost with the store's bookkeeping.
TEST_F(PreviewMemoryTest, ChangesWhileStoringAreStoredToo)
{
    {
        // Without a delay, stores can start while the loop is still changing the same field, which
        // is the overlap wanted here.
        PreviewMemory memory(database, std::chrono::milliseconds(0));
        for (int size = 6; size <= 72; ++size) {
            memory.remember(Field::fontSize, size, QStringLiteral("/t.txt"));
            // The newest value must be seen whether it is waiting, being written or already
            // stored. An older store that finishes late must not bring back a smaller size.
            EXPECT_EQ(memory.remembered(QStringLiteral("/t.txt"))->fontSize, size);
        }
        memory.flush();
        EXPECT_EQ(memory.remembered(QStringLiteral("/t.txt"))->fontSize, 72);
    }
    EXPECT_EQ(PreviewMemory(database).remembered(QStringLiteral("/t.txt"))->fontSize, 72);
}

TEST_F(PreviewMemoryTest, UnusableDatabaseRemembersNothingQuietly)
{
    // Neither path can be opened as a database: one is a folder, the other a file of 4100 bytes
    // without an SQLite header. The change must not be served from memory either, although it was
    // made just before.
    for (const QString& path :
        {dir.mkdir(QStringLiteral("folder")), dir.write(QStringLiteral("junk"), "junk" + QByteArray(4096, 'x'))}) {
        PreviewMemory memory(path);
        memory.remember(Field::fontSize, 12, QStringLiteral("/x"));
        EXPECT_EQ(memory.remembered(QStringLiteral("/x")), std::nullopt);
    }
}

TEST_F(PreviewMemoryTest, RotationThatIsNotAWholeNumberReadsAsNone)
{
    PreviewMemory memory(database);
    // 1e300 fits no integer type, and converting it would be undefined behaviour, so the range has
    // to be checked before the conversion.
    memory.remember(Field::rotation, 1e300, QStringLiteral("/r"));
    // A good value in the same row shows that the bad rotation spoils only its own field.
    memory.remember(Field::fontSize, 11, QStringLiteral("/r"));
    const auto remembered = memory.remembered(QStringLiteral("/r"));
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->rotation, std::nullopt);
    EXPECT_EQ(remembered->fontSize, 11.0);
}

} // namespace
