/*
 * Checks FoundationLister against BulkLister on the same real folder. The expected rows come from
 * BulkLister and are first adjusted where the two are known to differ. The other tests cover names
 * that are not UTF-8 and the error numbers of folders that cannot be listed.
 */
#include "core/fs/FoundationLister.h"
#include "ListingFolder.h"
#include "core/fs/BulkLister.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using quon::BulkLister;
using quon::FileEntry;
using quon::FoundationLister;
using quon::ListingFailure;

TEST(FoundationLister, GivesTheBulkListersRows)
{
    const quon::test::ListingFolder folder;
    // Each file contains its own name, so the two spellings of the accented word also differ in
    // size, 5 bytes against 6.
    for (const QByteArray name : {"caf\xC3\xA9", "cafe\xCC\x81", "new\nline", "\xE6\x97\xA5\xE6\x9C\xAC"})
        folder.writeRaw(name, name);

    QList<FileEntry> expected = quon::test::byName(BulkLister().list(folder.path()));
    for (FileEntry& row : expected) {
        if (row.kind == FileEntry::Kind::other)
            row.kind = FileEntry::Kind::file; // this lister knows no other kind
        if (row.kind == FileEntry::Kind::symlink) {
            // QFileInfo follows links, so a dangling one has no values of its own.
            row = FileEntry(row.name, 0, 0, row.kind, 0, FileEntry::unknownID, FileEntry::unknownID, true, false);
        }
    }
    EXPECT_EQ(quon::test::byName(FoundationLister().list(folder.path())), expected);
}

TEST(FoundationLister, LeavesOutNamesThatAreNotUtf8)
{
    const quon::test::ListingFolder folder;
    // Counted before the odd file is added, so an equal count afterwards means that only this file
    // was left out.
    const qsizetype usual = FoundationLister().list(folder.path()).size();
    folder.writeRaw("bad\xFF", "x");
    const QList<FileEntry> rows = FoundationLister().list(folder.path());
    EXPECT_EQ(rows.size(), usual);
    for (const FileEntry& row : rows)
        EXPECT_FALSE(row.name.startsWith(QStringLiteral("bad"))) << row.name.toStdString();
}

TEST(FoundationLister, Failures)
{
    const quon::test::TempDir dir;
    ::chmod(dir.bytes().constData(), 0755);
    const QString file = dir.write(QStringLiteral("file"));
    const QString locked = dir.mkdir(QStringLiteral("locked"));
    ::chmod(QFile::encodeName(locked).constData(), 0300);
    // Returns the error number only if both kind and path are right. A listing that succeeds gives
    // 0 and a wrong failure gives -1, so neither can pass for an expected error.
    const auto failure = [](const QString& path) {
        try {
            FoundationLister().list(path);
            return 0;
        } catch (const FoundationLister::Failure& failure) {
            return failure.kind == ListingFailure::Kind::cannotOpen && failure.path == path ? failure.errorNumber : -1;
        }
    };
    EXPECT_EQ(failure(file), ENOTDIR);
    EXPECT_EQ(failure(dir.file(QStringLiteral("missing"))), ENOENT);
    // Mode 0300 denies reading, but root is not bound by it, so the check runs without privileges.
    // The temporary folder is set to 0755 above so that another user can reach the locked one.
    EXPECT_EQ(quon::test::runUnprivileged([&] { return failure(locked) == EACCES ? 0 : 1; }), 0);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
}
