/*
 * Exercises the journal that names staging items on disk so that a later sweep can remove what a
 * crash left behind. A record is written before its item is made, and done() takes it back. A
 * record dropped without done() stays in the journal, which is how these tests imitate a crash.
 * The sweep leaves alone items whose record is still held, items of other owners and names that
 * are not in the staging form. The last test kills a real copy and sweeps the shared journal.
 */
#include "core/ops/StagingJournal.h"
#include "OpsTestSupport.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "support/PrivateStateFolder.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QString stagingIn(const QString& folder)
{
    return FileOperator::stagingName(folder + u"/x"_s);
}

// Gives the path relative to the test folder, as TempDir::write wants it. The path must lie below
// that folder: with /tmp/t as the folder, /tmp/t/as-is/x becomes as-is/x, the 1 dropping the
// slash.
QString inside(const TempDir& dir, const QString& path)
{
    return path.mid(dir.path().size() + 1);
}

// Uses lstat so that a link counts as present whatever it points to. Following it would report a
// dangling link as gone.
bool exists(const QString& path)
{
    struct stat info { };
    return ::lstat(path.toUtf8().constData(), &info) == 0;
}

// A missing or unreadable file also gives empty bytes, so an empty answer does not prove that the
// file exists.
QByteArray contentsOrEmpty(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Journals one staging item of each sort in `folder` beside items that only
// look like one, sweeps, and says what went wrong. `foreign` (if any) is a
// staging name of someone else's. Runs as any user: nothing here asserts.
QStringList sweepProblems(const QString& folder, const QString& foreign)
{
    QStringList problems;
    // Failures are collected as text, because this also runs as another user, from where just a
    // status number comes back.
    const auto expect = [&](bool holds, const QString& what) {
        if (!holds)
            problems.append(what);
    };
    StagingJournal journal(folder + u"/journal"_s);
    const QString file = stagingIn(folder);
    const QString tree = stagingIn(folder);
    const QString link = stagingIn(folder);
    const QString held = stagingIn(folder);
    const QString plain = folder + u"/notes.txt"_s;
    // QUuid prints lower-case digits while real staging names have upper-case ones, so this name
    // must not match.
    const QString lowerCase = folder + u"/.quondeck-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString edited = folder + u"/.notes.txt.quon-0A1B2C3D"_s; // an edited file's staging copy
    const QString editedLookalike = folder + u"/.notes.txt.quon-0a1b2c3d"_s;
    {
        // Forgotten while their items are still there: these stay journalled, as a crash leaves them.
        std::vector<StagingRecord> records;
        // Eight names are journalled, the foreign one being empty when there is none. Holding the
        // records in the vector keeps them alive until the block ends, and none is marked done.
        for (const QString& path : {file, tree, link, edited, plain, lowerCase, editedLookalike, foreign})
            records.push_back(journal.record(path));
        QFile::copy(folder + u"/../seed"_s, file);
        // The file goes in before the folder becomes 0555, since afterwards an ordinary user could
        // not add it. The sweep faces the same barrier and still has to clear the tree.
        QDir().mkpath(tree + u"/sub"_s);
        QFile::copy(folder + u"/../seed"_s, tree + u"/sub/f"_s);
        ::chmod((tree + u"/sub"_s).toUtf8().constData(), 0555); // a copied read-only folder
        QDir().mkpath(folder + u"/target"_s);
        QFile::copy(folder + u"/../seed"_s, folder + u"/target/inside"_s);
        // The link points to a folder with a file in it. The sweep has to remove the link and
        // leave target/inside alone.
        QFile::link(folder + u"/target"_s, link);
        for (const QString& path : {edited, plain, lowerCase, editedLookalike})
            QFile::copy(folder + u"/../seed"_s, path);
    }
    StagingRecord holding = journal.record(held);
    QFile::copy(folder + u"/../seed"_s, held);

    // Four of the names qualify: file, tree, link and edited. The held item is in use, plain,
    // lowerCase and editedLookalike have the wrong form, and foreign has another owner.
    const int removed = journal.sweep();
    expect(removed == 4, u"removed %1 items, not 4"_s.arg(removed));
    for (const QString& gone : {file, tree, link, edited})
        expect(!exists(gone), gone + u" is still there"_s);
    for (const QString& kept : {held, plain, lowerCase, editedLookalike, QString(folder + u"/target/inside"_s)})
        expect(exists(kept), kept + u" was removed"_s);
    if (!foreign.isEmpty())
        expect(exists(foreign), u"someone else's item was removed"_s);

    // Let go while its item is still there, the held one goes at the next sweep.
    holding = StagingRecord();
    expect(journal.sweep() == 1 && !exists(held), u"the item let go was not swept"_s);
    // A new journal object reads the file afresh, with no memory of records held by the first one.
    expect(StagingJournal(folder + u"/journal"_s).sweep() == 0, u"the journal was not emptied"_s);
    return problems;
}

} // namespace

TEST(StagingJournal, SweepRemovesOnlyStagingItemsOfOurs)
{
    TempDir dir;
    dir.write(u"seed"_s, "data");
    const QString asIs = dir.mkdir(u"as-is"_s);
    // Someone else's item of a staging name: nobody's when we are root.
    QString foreign;
    // Giving a file to another user takes root. Root could delete it all the same, so its survival
    // shows that the sweep goes by the owner and not by what it is permitted to do.
    if (isRoot()) {
        foreign = dir.write(inside(dir, stagingIn(asIs)), "theirs");
        ASSERT_EQ(::chown(foreign.toUtf8().constData(), 65534, 65534), 0);
    }
    EXPECT_EQ(sweepProblems(asIs, foreign), QStringList());
    if (!isRoot())
        return;

    // As nobody, with an item of root's in the way.
    const QString asNobody = dir.mkdir(u"as-nobody"_s);
    const QString rootsOwn = dir.write(inside(dir, stagingIn(asNobody)), "root's");
    // The other user must be able to enter the test folder, read the seed and write in its own
    // folder. The chown is not recursive, so root's item stays root's. The owner of a folder may
    // delete any file in it, so here too the owner check is what saves the item.
    ASSERT_EQ(shell(u"chmod 0755 %1 && chmod 0644 %2 && chown 65534:65534 %3"_s.arg(
                        shellQuote(dir.path()), shellQuote(dir.file(u"seed"_s)), shellQuote(asNobody)))
                  .status,
        0);
    const int status = runUnprivileged([&] {
        const QStringList problems = sweepProblems(asNobody, rootsOwn);
        for (const QString& problem : problems)
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        return problems.isEmpty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(StagingJournal, StaysSmallAndWholeUnderManyThreads)
{
    TempDir dir;
    const QString file = dir.file(u"journal"_s);
    StagingJournal journal(file);
    // The long folder name makes each record over 240 bytes, so that a journal that kept finished
    // records would grow quickly.
    const QString longFolder = dir.mkdir(QString(200, u'd'));
    // Each thread holds one item through a churn of others that come and go.
    constexpr int threads = 4;
    // The vector has its full size before the threads start, so each one assigns its own element
    // and nothing is moved under the others.
    std::vector<StagingRecord> holding(threads);
    QStringList held;
    for (int i = 0; i < threads; ++i)
        held.append(stagingIn(dir.path()));
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
            holding[i] = journal.record(held[i]);
            // Creates the empty item that the record names, to give the later sweep something to
            // remove.
            QFile(held[i]).open(QIODevice::WriteOnly);
            for (int n = 0; n < 2000; ++n)
                journal.record(stagingIn(longFolder)).done();
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // The churn writes 4 × 2000 = 8000 records, about 2 MB if they all stayed. Staying below 80 KB
    // means that finished records are dropped along the way.
    EXPECT_LT(QFileInfo(file).size(), 80 * 1024);
    EXPECT_EQ(journal.sweep(), 0) << "a record in use is not swept";
    for (const QString& path : held)
        EXPECT_TRUE(exists(path));

    // The next start finds every held item named, and nothing else.
    EXPECT_EQ(StagingJournal(file).sweep(), threads);
    // A line torn or mixed up by the threads would not have read, and the journal would have been
    // set aside under this name.
    EXPECT_FALSE(QFileInfo::exists(file + u".bad"_s));
}

TEST(StagingJournal, AJournalThatDoesNotReadIsSetAside)
{
    struct Case {
        const char* what;
        QByteArray before; // the record of the item follows
        QByteArray after;
        bool setAside;
    };
    // The good record stands between `before` and `after`. An unfinished last line is what a crash
    // leaves and is tolerated, while a complete line that does not read sets the journal aside. In
    // each case the good record is still swept.
    const Case cases[] = {
        {"whole", "", "", false},
        {"cut short by a crash", "", "+/some/pla", false},
        {"a stray line", "garbage\n", "", true},
        {"a line without its sign", "+/a/.quondeck-x\n/b\n", "", true},
        {"a relative path", "+rel/.quondeck-x\n", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const QString staged = stagingIn(dir.path());
        dir.write(QFileInfo(staged).fileName(), "left");
        // One record is a plus sign, the percent-encoded path and a line break. Slashes stay as
        // they are, and the encoding keeps a line break within a name from splitting the record.
        dir.write(u"journal"_s, c.before + '+' + staged.toUtf8().toPercentEncoding("/") + '\n' + c.after);
        StagingJournal journal(dir.file(u"journal"_s));
        EXPECT_EQ(journal.sweep(), 1);
        EXPECT_FALSE(exists(staged));
        EXPECT_EQ(QFileInfo::exists(dir.file(u"journal.bad"_s)), c.setAside);
        EXPECT_EQ(contentsOrEmpty(dir.file(u"journal"_s)), QByteArray());
    }

    // A journal that cannot be read at all (a folder in its place) goes aside too.
    TempDir dir;
    dir.mkdir(u"journal"_s);
    StagingJournal journal(dir.file(u"journal"_s));
    EXPECT_EQ(journal.sweep(), 0);
    EXPECT_TRUE(QFileInfo(dir.file(u"journal.bad"_s)).isDir());
    // An empty file has taken the folder's place, so that journalling can go on.
    EXPECT_TRUE(QFileInfo(dir.file(u"journal"_s)).isFile());

    // One that cannot be written never stops the work it records.
    StagingJournal nowhere(dir.file(u"missing/journal"_s));
    // The parent folder does not exist, so the record cannot be stored. Both calls still have to
    // return normally.
    nowhere.record(stagingIn(dir.path())).done();
    EXPECT_EQ(nowhere.sweep(), 0);
}

TEST(StagingJournal, AnItemWhoseFolderIsMissingIsSweptOnceItIsBack)
{
    TempDir dir;
    const QString away = stagingIn(dir.file(u"disk/dest"_s)); // a disk not mounted now
    // This item's folder exists but the item does not, so there is nothing to wait for and its
    // line is dropped. The line of `away` stays, because its whole folder is missing.
    const QString gone = stagingIn(dir.path());
    const QByteArray named = '+' + away.toUtf8().toPercentEncoding("/") + '\n';
    dir.write(u"journal"_s, named + '+' + gone.toUtf8().toPercentEncoding("/") + '\n');
    EXPECT_EQ(StagingJournal(dir.file(u"journal"_s)).sweep(), 0);
    EXPECT_EQ(contentsOrEmpty(dir.file(u"journal"_s)), named);

    dir.write(inside(dir, away), "back");
    EXPECT_EQ(StagingJournal(dir.file(u"journal"_s)).sweep(), 1);
    EXPECT_FALSE(exists(away));
    EXPECT_EQ(contentsOrEmpty(dir.file(u"journal"_s)), QByteArray());
}

TEST(StagingJournal, ACopyKilledMidwayLeavesItsStagingItemToTheNextSweep)
{
    TempDir dir;
    const QString big = dir.file(u"big"_s);
    ASSERT_EQ(shell(u"head -c 268435456 /dev/zero > %1"_s.arg(shellQuote(big))).status, 0);
    // Another device, so the bytes are copied one chunk after another.
    QTemporaryDir shm(u"/dev/shm/quontest-XXXXXX"_s);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A forked child has just the thread that called fork, so the engine and its control are
        // made here and not before the fork.
        auto control = std::make_shared<OperationControl>();
        FileOperator engine;
        QFuture<void> copying;
        {
            // The control is bound while the copy is started, which is how the copy comes to
            // report to it and obey its pause.
            OperationControl::Scope bound(control);
            copying = engine.copy({big}, shm.path());
        }
        // Waits for the first 1 MiB of 256, so that the staging item exists and most of the copy
        // is still to come.
        while (control->snapshot().bytesDone < (1 << 20) && !copying.isFinished())
            std::this_thread::yield();
        control->pause();
        const char state = copying.isFinished() ? 'f' : 'p';
        if (::write(ready[1], &state, 1) != 1)
            ::_exit(1);
        // The child stays alive with the copy paused until it is killed. Returning would run
        // cleanup and the rest of the test program in it.
        for (;;)
            ::pause();
    }
    // A failed ASSERT returns from the test at once, and this guard then still ends and reaps the
    // child. It is dismissed after the regular waitpid, because the process number may be reused
    // from then on.
    auto reaped = qScopeGuard([&] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    });
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'p') << "the copy ended before it could be stopped";
    ASSERT_EQ(stagingItems(shm.path()).size(), 1);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    reaped.dismiss();
    EXPECT_EQ(stagingItems(shm.path()).size(), 1) << "nothing cleans up after a kill";

    // The parent holds no record of the child's item, so its sweep treats the item as left behind.
    // The final name `big` must not have appeared, since the copy had not finished.
    EXPECT_EQ(StagingJournal::shared().sweep(), 1);
    EXPECT_EQ(stagingItems(shm.path()), QStringList());
    EXPECT_FALSE(exists(shm.path() + u"/big"_s));
    EXPECT_TRUE(exists(big));
}
