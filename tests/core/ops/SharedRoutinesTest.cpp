/*
 * Covers the small routines that file operations share: checking a name, making a staging name,
 * renaming over a target and turning an error into a number. The last test runs them together
 * through the engine's create and rename calls, whose futures give either the final path or an
 * error.
 */
#include "OpsTestSupport.h"
#include "core/ops/FileOperator.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <system_error>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

TEST(SharedRoutines, ValidLeafTrimsAndRefuses)
{
    EXPECT_EQ(FileOperator::validLeaf(u" \tnew name\u3000"_s), u"new name"_s);
    EXPECT_EQ(FileOperator::validLeaf(u"10:30 notes"_s), u"10:30 notes"_s) << "a colon is an ordinary character here";
    // The reported name is the text as it was given, so " .. " comes back with its spaces. The
    // literal keeps its full length, so the name with a zero byte is not cut to "nul".
    for (const QString& bad : {u""_s, u"   "_s, u"."_s, u" .. "_s, u"a/b"_s, u"nul\0byte"_s}) {
        try {
            FileOperator::validLeaf(bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const FileOperationError& e) {
            EXPECT_EQ(e, FileOperationError::invalidName(bad));
        }
    }
}

TEST(SharedRoutines, StagingNamesAreFreshHiddenSiblings)
{
    const QString a = FileOperator::stagingName(u"/data/file.txt"_s);
    const QString b = FileOperator::stagingName(u"/data/file.txt"_s);
    EXPECT_NE(a, b);
    // The name is the prefix and an upper-case UUID in groups of 8, 4, 4, 4 and 12 digits. It lies
    // in the target's own folder, so the final rename does not cross into another file system.
    EXPECT_TRUE(
        QRegularExpression(u"^/data/\\.quondeck-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"_s).match(a).hasMatch())
        << a.toStdString();
}

TEST(SharedRoutines, FailedReplacementKeepsTheTargetAndDropsTheStagedItem)
{
    TempDir dir;
    dir.write(u"target/keep"_s, "k");
    const QString staged = dir.write(u".quondeck-x"_s, "new");
    try {
        // A file cannot be renamed over a folder, which gives EISDIR. The error names the target
        // and not the staged item, and the routine deletes the staged item itself before the error
        // reaches the caller.
        FileOperator::renameOver(staged, dir.file(u"target"_s));
        FAIL();
    } catch (const FileOperationError& e) {
        EXPECT_EQ(e, FileOperationError::failed(dir.file(u"target"_s), EISDIR));
    }
    EXPECT_FALSE(QFileInfo::exists(staged));
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"target/keep"_s)));
}

TEST(SharedRoutines, PosixCode)
{
    EXPECT_EQ(FileOperator::posixCode(FileOperationError::failed(u"/x"_s, ENOSPC)), ENOSPC);
    EXPECT_EQ(FileOperator::posixCode(std::system_error(EACCES, std::generic_category())), EACCES);
    // An error that carries no system number falls back to EIO.
    EXPECT_EQ(FileOperator::posixCode(FileOperationError::sourceMissing(u"/x"_s)), EIO);
}

TEST(SharedRoutines, NewFoldersAndRenames)
{
    TempDir dir;
    dir.write(u"taken"_s, "t");
    dir.write(u"readme"_s, "r");
    QFile::link(u"/nowhere"_s, dir.file(u"dangling"_s));
    FileOperator engine;
    // The path in the result has the trimmed name, so a caller can use it as it stands.
    EXPECT_EQ(engine.createDirectory(u"  new  "_s, dir.path()).result(), dir.file(u"new"_s));
    EXPECT_TRUE(QFileInfo(dir.file(u"new"_s)).isDir());
    using E = FileOperationError;
    EXPECT_EQ(
        *outcomeOf(engine.createDirectory(u"taken"_s, dir.path())).error, E::destinationExists(dir.file(u"taken"_s)));
    EXPECT_EQ(*outcomeOf(engine.createDirectory(u".."_s, dir.path())).error, E::invalidName(u".."_s));

    // A rename to the present name succeeds, although an item of that name does exist. A plain
    // check for an existing destination would refuse it.
    EXPECT_EQ(engine.renameItem(dir.file(u"readme"_s), u"readme"_s).result(), dir.file(u"readme"_s));
    EXPECT_EQ(*outcomeOf(engine.renameItem(dir.file(u"readme"_s), u"taken"_s)).error,
        E::destinationExists(dir.file(u"taken"_s)));
    EXPECT_EQ(*outcomeOf(engine.renameItem(dir.file(u"gone"_s), u"x"_s)).error, E::sourceMissing(dir.file(u"gone"_s)));
    EXPECT_EQ(engine.renameItem(dir.file(u"readme"_s), u" README "_s).result(), dir.file(u"README"_s));
    // An existence check that follows links would call this source missing, so the link itself has
    // to be looked at.
    EXPECT_EQ(engine.renameItem(dir.file(u"dangling"_s), u"still dangling"_s).result(), dir.file(u"still dangling"_s))
        << "a dangling link can be renamed";
}
