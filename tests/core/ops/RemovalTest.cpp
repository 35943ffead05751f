/*
 * Removes real trees and checks both what is gone and what has to stay. Some tests go through
 * FileOperator, whose result arrives as an outcome, and others call TreeRemover directly to hand
 * it a filter or a control. Failures are reported against the item that was asked for, even when
 * the cause lies deeper in the tree. Three tests run once with 1 file and once with 40, so that
 * both ways of unlinking meet the same rules.
 */
#include "OpsTestSupport.h"
#include "core/base/Error.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/TreeRemover.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

TEST(Removal, NeverFollowsALinkOutOfTheTree)
{
    TempDir dir;
    dir.write(u"outside/precious"_s, "p");
    dir.write(u"tree/sub/file"_s, "f");
    QFile::link(dir.file(u"outside"_s), dir.file(u"tree/sub/to-outside"_s));
    QFile::link(dir.file(u"outside"_s), dir.file(u"link-to-outside"_s));
    FileOperator engine;
    ASSERT_TRUE(outcomeOf(engine.remove({dir.file(u"tree"_s), dir.file(u"link-to-outside"_s)})).done());
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"tree"_s)));
    // This asks about the link itself, where exists() would answer for the folder it points to.
    EXPECT_FALSE(QFileInfo(dir.file(u"link-to-outside"_s)).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"outside/precious"_s)));
}

// Each with one file in the folder and with enough for its files to be unlinked
// several at once.
const int fileCounts[] = {1, 40};

// `count` files named `prefix` and a number.
void writeFiles(const TempDir& dir, const QString& prefix, int count)
{
    for (int i = 0; i < count; ++i)
        dir.write(prefix + QString::number(i), "f");
}

TEST(Removal, ReportsTheItemAndTheErrorNumber)
{
    for (const int files : fileCounts) {
        SCOPED_TRACE(files);
        TempDir dir;
        writeFiles(dir, u"tree/locked/file"_s, files);
        // Unlinking a file needs write permission on its folder, so 0555 on `locked` blocks the
        // removal. The 0755 lets the other user reach the tree at all.
        ASSERT_EQ(shell(u"chmod 0755 %1 && chmod 0555 %2"_s.arg(
                            shellQuote(dir.path()), shellQuote(dir.file(u"tree/locked"_s))))
                      .status,
            0);
        // Root would ignore the folder's mode and succeed, so the removal runs as an unprivileged
        // user. The error comes back as a status, 0 when it names `tree` with EACCES.
        const int status = runUnprivileged([&] {
            FileOperator engine;
            const Outcome outcome = outcomeOf(engine.remove({dir.file(u"tree"_s)}));
            return outcome.error && *outcome.error == FileOperationError::failed(dir.file(u"tree"_s), EACCES) ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(QDir(dir.file(u"tree/locked"_s)).entryList(QDir::Files).size(), files);
    }
}

TEST(Removal, KeepsWhatTheFilterRefusesAndSaysSo)
{
    for (const int files : fileCounts) {
        SCOPED_TRACE(files);
        TempDir dir;
        dir.write(u"tree/a"_s, "a");
        writeFiles(dir, u"tree/sub/verified"_s, files);
        dir.write(u"tree/sub/appeared-later"_s, "new");
        // The key is the path below the removed root, without the root's own name. False keeps the
        // entry.
        const TreeRemover::Filter verified = [](const QString& key) { return key != u"sub/appeared-later"_s; };
        try {
            TreeRemover::remove(dir.file(u"tree"_s), nullptr, &verified);
            FAIL();
        } catch (const FileOperationError& e) {
            // The refused file keeps `sub` from being empty, and so `tree` as well. The caller
            // learns this as ENOTEMPTY on the root, after everything the filter allowed has been
            // removed.
            EXPECT_EQ(e, FileOperationError::failed(dir.file(u"tree"_s), ENOTEMPTY));
        }
        EXPECT_FALSE(QFileInfo::exists(dir.file(u"tree/a"_s)));
        EXPECT_EQ(QDir(dir.file(u"tree/sub"_s)).entryList(QDir::Files), QStringList {u"appeared-later"_s});
    }
}

TEST(Removal, AStoppedRemovalRemovesNothingMore)
{
    for (const int files : fileCounts) {
        SCOPED_TRACE(files);
        TempDir dir;
        writeFiles(dir, u"tree/file"_s, files);
        OperationControl control;
        // The cancel comes before the call, so the removal must look at the control before it
        // unlinks its first file, also when several would go at once.
        control.cancel();
        EXPECT_THROW(TreeRemover::remove(dir.file(u"tree"_s), &control), Cancelled);
        EXPECT_EQ(QDir(dir.file(u"tree"_s)).entryList(QDir::Files).size(), files);
    }
}

TEST(Removal, EmptiesFoldersOfManyReadsAndDeepTrees)
{
    // More entries than one read of the folder brings, and a chain of folders
    // deeper than a walk could keep open at once.
    TempDir dir;
    // The 3000 names of 27 to 30 characters come to about 89 KB without any other directory data.
    // The chain is `deep` with 300 folders below it and a file at the bottom. With set -e a failed
    // cd or mkdir ends the script with a status other than 0.
    ASSERT_EQ(shell(uR"sh(set -e; cd %1; mkdir -p tree/wide
cd tree/wide; for i in $(seq 3000); do : > "entry-with-a-longish-name-$i"; done; mkdir sub; ln -s sub link
cd ..; p=deep; for i in $(seq 300); do p=$p/d; done; mkdir -p $p; : > $p/leaf)sh"_s.arg(shellQuote(dir.path())))
                  .status,
        0);
    FileOperator engine;
    ASSERT_TRUE(outcomeOf(engine.remove({dir.file(u"tree"_s)})).done());
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"tree"_s)));
}
