#include "core/fs/PreviewMemory.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace quon;
using Field = PreviewMemory::Field;

namespace {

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
    EXPECT_EQ(PreviewMemory::field(QStringLiteral("updated")), std::nullopt);
}

TEST_F(PreviewMemoryTest, RemembersEachFieldApartAndAcrossOpenings)
{
    const QString file = QStringLiteral("/home/ann/") + QChar(0xDCFF) + QStringLiteral("notes.txt");
    {
        PreviewMemory memory(database);
        EXPECT_EQ(memory.remembered(file), std::nullopt);
        memory.remember(Field::fontSize, 14.5, file);
        memory.remember(Field::rotation, 3, file);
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
    sqlite3* db = nullptr;
    sqlite3_open(database.toUtf8().constData(), &db);
    sqlite3_exec(db,
        "CREATE TABLE preview_options (path TEXT PRIMARY KEY, font_size REAL, line_numbers INTEGER,"
        " image_zoom REAL, rotation INTEGER, updated REAL NOT NULL);"
        "INSERT INTO preview_options (path, image_zoom, updated) VALUES ('/a.png', 2.0, 0)",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);

    for (int opening = 0; opening < 2; ++opening) {
        PreviewMemory memory(database);
        memory.remember(Field::alternateView, 1.0, QStringLiteral("/a.png"));
        PreviewMemory::Remembered expected;
        expected.imageZoom = 2.0;
        expected.alternateView = true;
        EXPECT_EQ(memory.remembered(QStringLiteral("/a.png")), expected);
    }
}

TEST_F(PreviewMemoryTest, UnusableDatabaseRemembersNothingQuietly)
{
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
    memory.remember(Field::rotation, 1e300, QStringLiteral("/r"));
    memory.remember(Field::fontSize, 11, QStringLiteral("/r"));
    const auto remembered = memory.remembered(QStringLiteral("/r"));
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->rotation, std::nullopt);
    EXPECT_EQ(remembered->fontSize, 11.0);
}

} // namespace
