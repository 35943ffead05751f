/*
 * Checks when the archive cache reads an archive again, which one it drops and what a failure does
 * to it. Small tars with a controlled size and time are written, read through index() or
 * entries(), and the contents and order() are compared. A rewrite that keeps both size and time
 * works as a probe: the old name coming back means the cached index was used, the new one that the
 * file was read. Each future is waited for before the next step, so the order of use is known.
 */
#include "core/archive/ArchiveCache.h"
#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"
#include "support/ArchiveFixtures.h"
#include "support/FileRows.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

using namespace quon;
using quon::test::entryNames;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// A one-file tar whose single entry is `name`, with a fixed file time, so a
// rewrite of the same length can keep both the size and the time.
void writeTar(const QString& path, const QString& name, time_t mtime = 1500000000, qsizetype bytes = 1)
{
    test::tarWith(path, {test::fileEntry(name, QByteArray(bytes, 'x'))});
    // Sets access and modification time alike, to a whole second, after the content is written,
    // since writing would move the time.
    const struct timeval times[2] = {{mtime, 0}, {mtime, 0}};
    ::utimes(FileName::encode(path).constData(), times);
}

} // namespace

TEST(ArchiveCache, KeepsTheFourMostRecentlyUsed)
{
    const TempDir dir;
    QStringList archives;
    for (int i = 0; i < 5; ++i) {
        archives.append(dir.file(u"a%1.tar"_s.arg(i)));
        writeTar(archives.last(), u"n%1"_s.arg(i));
    }
    ArchiveCache cache;
    // Waiting inside the loop makes the order of use the order of the list.
    for (int i = 0; i < 4; ++i)
        cache.index(archives[i]).waitForFinished();
    cache.entries(archives[0], u""_s).waitForFinished(); // a0 is used again: a1 goes next
    cache.index(archives[4]).waitForFinished();
    // The list runs from the oldest use to the newest. After four reads it is 0, 1, 2, 3; using 0
    // again makes it 1, 2, 3, 0; reading 4 drops 1 and gives 2, 3, 0, 4.
    EXPECT_EQ(cache.order().result(), (QStringList {archives[2], archives[3], archives[0], archives[4]}));

    // An evicted archive is read anew: a rewrite that keeps size and time shows.
    writeTar(archives[1], u"m1"_s);
    EXPECT_EQ(entryNames(cache.entries(archives[1], u""_s).result()), QStringList {u"m1"_s});
    // Reading the evicted archive again pushes another one out, so the size stays at the limit.
    EXPECT_EQ(cache.order().result().size(), ArchiveCache::limit);
}

TEST(ArchiveCache, ReadsAgainOnlyWhenTimeOrSizeChanged)
{
    const TempDir dir;
    const QString archive = dir.file(u"a.tar"_s);
    writeTar(archive, u"one"_s);
    ArchiveCache cache;
    EXPECT_EQ(entryNames(cache.entries(archive, u""_s).result()), QStringList {u"one"_s});

    // Both names have three letters and both files hold one byte, so the tars come out equally
    // long.
    writeTar(archive, u"two"_s); // same length, same time: not noticed
    EXPECT_EQ(entryNames(cache.entries(archive, u""_s).result()), QStringList {u"one"_s});
    cache.forget(archive).waitForFinished();
    EXPECT_EQ(entryNames(cache.entries(archive, u""_s).result()), QStringList {u"two"_s});

    writeTar(archive, u"six"_s, 1500000001); // another second
    EXPECT_EQ(entryNames(cache.entries(archive, u""_s).result()), QStringList {u"six"_s});
    // The time is the one from the step before, so only the size can give this rewrite away.
    writeTar(archive, u"ten"_s, 1500000001, 20000); // another size
    EXPECT_EQ(entryNames(cache.entries(archive, u""_s).result()), QStringList {u"ten"_s});

    // Forgetting an archive that was never read does nothing and leaves the other entry in place.
    cache.forget(dir.file(u"never.tar"_s)).waitForFinished();
    EXPECT_EQ(cache.order().result(), QStringList {archive});
}

TEST(ArchiveCache, FailuresLeaveTheCacheAsItWas)
{
    const TempDir dir;
    const QString archive = dir.file(u"a.tar"_s);
    writeTar(archive, u"one"_s);
    ArchiveCache cache;
    cache.index(archive).waitForFinished();

    // The archive itself is fine and only the folder asked for is absent, so its index stays
    // cached.
    EXPECT_EQ(test::failureOf<ArchiveError>(cache.entries(archive, u"nope"_s)), ArchiveError::entryNotFound(u"nope"_s));
    EXPECT_EQ(cache.order().result(), QStringList {archive});

    const QString broken = dir.write(u"broken.zip"_s, "not an archive at all");
    EXPECT_EQ(test::failureOf<ArchiveError>(cache.index(broken)).kind(), ArchiveError::Kind::cannotOpen);
    EXPECT_EQ(cache.order().result(), QStringList {archive});

    QFile::remove(archive);
    // The index was cached above, yet the read fails: the file is looked at on each use, and a
    // cached index doesn't outlive it.
    const ArchiveError gone = test::failureOf<ArchiveError>(cache.entries(archive, u""_s));
    EXPECT_EQ(gone, ArchiveError::cannotOpen(archive, u"No such file or directory"_s));
    // The description shows the file's name only, though the error was built with the full path.
    EXPECT_EQ(gone.description(), u"Can't open a.tar: No such file or directory"_s);
}
