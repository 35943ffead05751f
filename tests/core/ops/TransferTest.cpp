/*
 * Runs Transfer's copies and moves for real between the local disk, two fake remote hosts and a
 * fake archive, whose contents are plain folders in the test's temporary directory. A test lays
 * out a tree, starts a transfer, waits for it in outcomeOf, then compares both sides on the disk,
 * the Log and the scratch folders left over. Clash answers and cancellation reach a transfer
 * through the OperationControl that the fixture binds to the thread, so they have to be set before
 * it starts. The hooks of the fakes make a named call fail, alter a file once a copy has landed,
 * or record what was called.
 */
#include "core/ops/Transfer.h"

#include "FakePlaces.h"
#include "core/base/FileName.h"
#include "core/fs/BulkLister.h"
#include "core/fs/LocalFileSystem.h"
#include "core/fs/Scratch.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/MoveVerification.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "support/FileContents.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;
using quon::test::FakeArchive;
using quon::test::FakeRemote;

namespace quon {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// VirtualPath. Failed comparisons then show the path's text instead of its raw bytes.
void PrintTo(const VirtualPath& path, std::ostream* out)
{
    *out << path.display().toStdString();
}

} // namespace quon

namespace {

// How a transfer ended.
struct Outcome {
    // Stays empty after an error or a cancellation, so a comparison with the expected paths also
    // fails when the transfer did not succeed.
    QList<VirtualPath> landed;
    std::optional<FileOperationError> error;
    bool cancelled = false;
};

// Blocks until the future is finished, since result() waits and rethrows what the transfer threw.
// Errors and cancellation become plain values to compare; an exception of another type passes
// through and fails the test.
Outcome outcomeOf(QFuture<QList<VirtualPath>> future)
{
    try {
        return {future.result(), std::nullopt};
    } catch (const FileOperationError& error) {
        return {{}, error};
    } catch (const Cancelled&) {
        return {{}, std::nullopt, true};
    }
}

class TransferTest : public testing::Test {
protected:
    // The same small tree in every place: a.txt and d/x.
    static void seed(const QString& folder)
    {
        QDir().mkpath(folder + u"/d"_s);
        write(folder + u"/a.txt"_s, "abc");
        write(folder + u"/d/x"_s, "12345");
    }
    // Creates missing parent folders and truncates a file that is already there, so tests can call
    // it again to reset a file's content.
    static void write(const QString& path, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed, but
        // its body goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Scratch folders of transfers left in the temporary folder.
    static QStringList scratchLeft()
    {
        // Without QDir::Hidden, names that begin with a dot would be left out of the list and a
        // leftover could go unnoticed.
        return QDir(Scratch::temporary())
            .entryList({Transfer::scratchPrefix + u"*"_s}, QDir::AllEntries | QDir::Hidden);
    }

    // Binds a control to this thread whose policy answers every clash with `answer`.
    std::shared_ptr<OperationControl> answering(OverwriteAnswer answer)
    {
        // The reply is given inside the callback itself, so no prompt and no event loop is needed
        // for the transfer to go on.
        control->setOverwrites(
            OverwritePolicy::waiting([answer](const Conflict&, OverwritePolicy::Reply reply) { reply(answer); }));
        return control;
    }

    // Declared first because the members below create their folders in it. Members are destroyed
    // in reverse order, so it also outlives them all.
    test::TempDir dir;
    // Scratch folders go to a temporary folder of this test alone.
    const test::ScopedEnv tmpdir {"TMPDIR", FileName::encode(dir.mkdir(u"tmp"_s))};
    // Has to come before `bound`, which is initialised from it.
    const std::shared_ptr<OperationControl> control = std::make_shared<OperationControl>();
    // Lasts as long as the fixture, which GoogleTest builds on the thread that runs the test body.
    // Transfers started there work under this control.
    const OperationControl::Scope bound {control};
    const std::shared_ptr<LocalFileSystem> disk
        = std::make_shared<LocalFileSystem>(std::make_shared<BulkLister>(), std::make_shared<FileOperator>());
    // What alpha->at("/src") names lies in the folder alpha/src of this test's directory, and
    // local() gives that place. Tests can therefore prepare and inspect a host with ordinary file
    // calls.
    const std::shared_ptr<FakeRemote> alpha
        = std::make_shared<FakeRemote>(RemoteHost(u"ann"_s, u"alpha"_s, std::nullopt), dir.mkdir(u"alpha"_s));
    // The two hosts cover different optional parts of RemoteHost: alpha leaves out the last
    // argument, beta the first.
    const std::shared_ptr<FakeRemote> beta
        = std::make_shared<FakeRemote>(RemoteHost(std::nullopt, u"beta"_s, 2222), dir.mkdir(u"beta"_s));
    const std::shared_ptr<FakeArchive> archive = std::make_shared<FakeArchive>();
};

// Copies the same file and folder under new names along seven routes, so that one set of
// expectations covers local, remote and archive ends alike.
TEST_F(TransferTest, CopiesAlongEveryRoute)
{
    seed(dir.file(u"src"_s));
    seed(alpha->local(alpha->at(u"/src"_s)));
    seed(dir.file(u"pack.zip"_s)); // the fake archive's inside
    const QString pack = dir.file(u"pack.zip"_s);
    const QList<VirtualPath> localItems {VirtualPath(dir.file(u"src/a.txt"_s)), VirtualPath(dir.file(u"src/d"_s))};
    const QList<VirtualPath> alphaItems {alpha->at(u"/src/a.txt"_s), alpha->at(u"/src/d"_s)};
    // The first part is the archive's own path on the disk, the second the path of the item inside
    // it.
    const QList<VirtualPath> archiveItems {VirtualPath(pack, u"a.txt"_s), VirtualPath(pack, u"d"_s)};

    struct Route {
        const char* name;
        ProviderHandle from;
        QList<VirtualPath> items;
        VirtualPath into;
        WritableHandle of;
        QString intoLocal; // where the destination folder lives here
        // True where neither end is the local disk: the items are then copied out to a scratch
        // folder first and copied in from there. This holds for a copy within one host too.
        bool throughScratch;
    };
    const Route routes[] = {
        {"local to local", disk, localItems, VirtualPath(dir.mkdir(u"l1"_s)), disk, dir.file(u"l1"_s), false},
        {"remote to local", alpha, alphaItems, VirtualPath(dir.mkdir(u"l2"_s)), disk, dir.file(u"l2"_s), false},
        {"archive to local", archive, archiveItems, VirtualPath(dir.mkdir(u"l3"_s)), disk, dir.file(u"l3"_s), false},
        {"local to remote", disk, localItems, beta->at(u"/r1"_s), beta, dir.mkdir(u"beta/r1"_s), false},
        {"remote to remote", alpha, alphaItems, beta->at(u"/r2"_s), beta, dir.mkdir(u"beta/r2"_s), true},
        {"archive to remote", archive, archiveItems, beta->at(u"/r3"_s), beta, dir.mkdir(u"beta/r3"_s), true},
        {"within one host", alpha, alphaItems, alpha->at(u"/r4"_s), alpha, dir.mkdir(u"alpha/r4"_s), true},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // The records have to start empty for each route. beta is the target of three of them, and
        // paths left from an earlier one would upset the count of two below.
        beta->hooks->copiedIn.clear();
        alpha->hooks->copiedIn.clear();
        const Outcome outcome
            = outcomeOf(Transfer::copy(route.items, route.from, route.into, route.of, QStringList {u"n1"_s, u"n2"_s}));
        // The streamed text is evaluated only when the assertion fails, that is when there is an
        // error, so the empty optional is not dereferenced.
        ASSERT_FALSE(outcome.error) << outcome.error->description().toStdString();
        EXPECT_EQ(outcome.landed,
            (QList<VirtualPath> {route.into.entering(u"n1"_s, false), route.into.entering(u"n2"_s, false)}));
        // Names pair with items by position: a.txt arrives as n1 and the folder d as n2, so d/x is
        // found as n2/x.
        EXPECT_EQ(test::fileContents(route.intoLocal + u"/n1"_s), "abc");
        EXPECT_EQ(test::fileContents(route.intoLocal + u"/n2/x"_s), "12345");
        // For routes into the disk this picks alpha's list, which is then not looked at because
        // throughScratch is false there.
        const QStringList copiedIn = route.of == beta ? beta->hooks->copiedIn : alpha->hooks->copiedIn;
        if (route.throughScratch) {
            // A fatal check, because copiedIn[0] is read next.
            ASSERT_EQ(copiedIn.size(), 2);
            EXPECT_TRUE(copiedIn[0].startsWith(Scratch::temporary() + u'/' + Transfer::scratchPrefix))
                << copiedIn[0].toStdString();
        }
        EXPECT_EQ(scratchLeft(), QStringList());
    }
    // The originals are all still there.
    EXPECT_EQ(test::fileContents(dir.file(u"src/d/x"_s)), "12345");
    EXPECT_EQ(test::fileContents(alpha->local(alpha->at(u"/src/a.txt"_s))), "abc");
}

// Fails the transfer once on each side of the scratch folder: while alpha copies out into it, and
// while beta copies in from it. In both cases the folder must be gone and beta must hold nothing.
TEST_F(TransferTest, ScratchFolderGoesAfterEveryFailure)
{
    seed(alpha->local(alpha->at(u"/src"_s)));
    for (const auto& [place, call] : {std::pair {alpha, u"copyOut"_s}, std::pair {beta, u"copyIn"_s}}) {
        SCOPED_TRACE(call.toStdString());
        // Both are reset, or alpha's failure from the first pass would end the second one before
        // beta's copyIn is reached.
        alpha->hooks->failing.clear();
        beta->hooks->failing.clear();
        place->hooks->failing = call;
        const Outcome outcome = outcomeOf(Transfer::copy({alpha->at(u"/src/d"_s)}, alpha, beta->at(u"/"_s), beta));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind(), FileOperationError::Kind::failed);
        EXPECT_EQ(outcome.error->code(), EIO);
        EXPECT_EQ(scratchLeft(), QStringList());
        EXPECT_FALSE(QFileInfo::exists(dir.file(u"beta/d"_s)));
    }
}

TEST_F(TransferTest, ScratchFolderThatCannotBeMadeCopiesNothing)
{
    seed(alpha->local(alpha->at(u"/src"_s)));
    // A path below a plain file can't be made into a folder, whoever runs the test. This value
    // lies over the fixture's TMPDIR, which comes back at the end of the test.
    const test::ScopedEnv unusable("TMPDIR", FileName::encode(QString(dir.write(u"plain-file"_s) + u"/tmp"_s)));
    const Outcome outcome = outcomeOf(Transfer::copy({alpha->at(u"/src/a.txt"_s)}, alpha, beta->at(u"/"_s), beta));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), FileOperationError::Kind::failed);
    // The error names the scratch folder that could not be made, not the item that was to be
    // copied.
    EXPECT_TRUE(outcome.error->path().contains(Transfer::scratchPrefix)) << outcome.error->path().toStdString();
    EXPECT_EQ(QDir(dir.file(u"beta"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// A list of new names must have as many entries as there are items. One name for two items and
// three names for two are both refused before the first item starts, so the folder, the log and
// the originals stay untouched.
TEST_F(TransferTest, NamesOfTheWrongNumberCopyNothing)
{
    seed(dir.file(u"src"_s));
    seed(alpha->local(alpha->at(u"/src"_s)));
    const QString into = dir.mkdir(u"dst"_s);
    const auto log = std::make_shared<Transfer::Log>();
    const Outcome copied
        = outcomeOf(Transfer::copy({VirtualPath(dir.file(u"src/a.txt"_s)), VirtualPath(dir.file(u"src/d"_s))}, disk,
            VirtualPath(into), disk, QStringList {u"x"_s}, log));
    ASSERT_TRUE(copied.error);
    EXPECT_EQ(*copied.error, FileOperationError::invalidName(u"x"_s));

    const Outcome moved = outcomeOf(Transfer::move({alpha->at(u"/src/a.txt"_s), alpha->at(u"/src/d"_s)}, alpha,
        VirtualPath(into), disk, QStringList {u"x"_s, u"y"_s, u"z"_s}));
    ASSERT_TRUE(moved.error);
    // All the given names appear in the error, joined by a comma and a space.
    EXPECT_EQ(*moved.error, FileOperationError::invalidName(u"x, y, z"_s));

    EXPECT_EQ(QDir(into).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(log->done(), Transfer::Log::Done());
    EXPECT_FALSE(log->current());
    EXPECT_TRUE(QFileInfo::exists(alpha->local(alpha->at(u"/src/a.txt"_s))));
}

// A copy ends at the first item that fails: a is done, gone is the one under way, and c is not
// started although it could have been copied.
TEST_F(TransferTest, LoggedCopyStopsAtTheFailingItem)
{
    seed(alpha->local(alpha->at(u"/src"_s)));
    write(alpha->local(alpha->at(u"/src/c.txt"_s)), "c");
    const QString into = dir.mkdir(u"dst"_s);
    const VirtualPath a = alpha->at(u"/src/a.txt"_s), gone = alpha->at(u"/src/gone"_s), c = alpha->at(u"/src/c.txt"_s);
    const auto log = std::make_shared<Transfer::Log>();

    const Outcome outcome = outcomeOf(Transfer::copy({a, gone, c}, alpha, VirtualPath(into), disk, std::nullopt, log));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, FileOperationError::sourceMissing(gone.display()));
    EXPECT_EQ(log->done(), (Transfer::Log::Done {{a}, {VirtualPath(into + u"/a.txt"_s)}}));
    // The failed item stays under way, together with the destination it was meant for, so a caller
    // can tell where the copy stopped.
    EXPECT_EQ(log->current(), (Transfer::Log::UnderWay {gone, VirtualPath(into + u"/gone"_s)}));
    EXPECT_FALSE(QFileInfo::exists(into + u"/c.txt"_s));
}

// When source and destination are the same place, the move is handed to that place as one call
// instead of a copy, a check and a removal for each item.
TEST_F(TransferTest, MoveInsideOnePlaceIsThatPlacesOwnMove)
{
    seed(alpha->local(alpha->at(u"/src"_s)));
    dir.mkdir(u"alpha/dst"_s);
    const auto log = std::make_shared<Transfer::Log>();
    const Outcome remote = outcomeOf(
        Transfer::move({alpha->at(u"/src/a.txt"_s)}, alpha, alpha->at(u"/dst"_s), alpha, std::nullopt, log));
    EXPECT_EQ(remote.landed, QList<VirtualPath> {alpha->at(u"/dst/a.txt"_s)});
    EXPECT_EQ(alpha->hooks->moves, 1);

    seed(dir.file(u"src"_s));
    const Outcome local = outcomeOf(Transfer::move(
        {VirtualPath(dir.file(u"src/d"_s))}, disk, VirtualPath(dir.mkdir(u"dst"_s)), disk, QStringList {u"e"_s}, log));
    EXPECT_EQ(local.landed, QList<VirtualPath> {VirtualPath(dir.file(u"dst/e"_s))});
    EXPECT_EQ(test::fileContents(dir.file(u"dst/e/x"_s)), "12345");
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"src/d"_s)));

    // Both moves were given this log and neither wrote to it. For a move inside one place the
    // result has to be taken from the future.
    EXPECT_EQ(log->done(), Transfer::Log::Done());
    EXPECT_FALSE(log->current());
}

// A skipped clash is no failure: the move succeeds, both files keep their content, and the item
// still counts as done. The sizes differ, 5 bytes against 3, so the check must leave out what was
// skipped.
TEST_F(TransferTest, MoveToTheDiskKeepsASkippedOriginal)
{
    write(alpha->local(alpha->at(u"/src/f.txt"_s)), "newer");
    const QString into = dir.mkdir(u"dst"_s);
    write(into + u"/f.txt"_s, "old");
    answering(OverwriteAnswer::skip());
    const VirtualPath original = alpha->at(u"/src/f.txt"_s);
    const auto log = std::make_shared<Transfer::Log>();

    const Outcome outcome = outcomeOf(Transfer::move({original}, alpha, VirtualPath(into), disk, std::nullopt, log));
    ASSERT_FALSE(outcome.error) << outcome.error->description().toStdString();
    EXPECT_EQ(test::fileContents(alpha->local(original)), "newer");
    EXPECT_EQ(test::fileContents(into + u"/f.txt"_s), "old");
    EXPECT_EQ(log->done(), (Transfer::Log::Done {{original}, {VirtualPath(into + u"/f.txt"_s)}}));
    EXPECT_FALSE(log->current());
}

// The clash is met only on beta, while copying in from the scratch folder. The skip noted there
// has to protect the original on alpha.
TEST_F(TransferTest, MoveBetweenHostsKeepsWhatWasSkippedThroughTheScratchFolder)
{
    // Same sizes on both sides: only the recorded skip keeps the originals.
    write(alpha->local(alpha->at(u"/src/f.txt"_s)), "AAAA");
    write(alpha->local(alpha->at(u"/src/d/k"_s)), "KKKK");
    write(alpha->local(alpha->at(u"/src/d/m"_s)), "M");
    write(alpha->local(alpha->at(u"/src/d/sub/n"_s)), "N");
    // f.txt and d/k clash with files on beta, while d/m and d/sub/n have nothing in their way and
    // are moved.
    write(dir.file(u"beta/f.txt"_s), "BBBB");
    write(dir.file(u"beta/d/k"_s), "LLLL");
    answering(OverwriteAnswer::skip());
    const VirtualPath file = alpha->at(u"/src/f.txt"_s), folder = alpha->at(u"/src/d"_s);
    const auto log = std::make_shared<Transfer::Log>();

    const Outcome outcome = outcomeOf(Transfer::move({file, folder}, alpha, beta->at(u"/"_s), beta, std::nullopt, log));
    ASSERT_FALSE(outcome.error) << outcome.error->description().toStdString();
    EXPECT_EQ(test::fileContents(alpha->local(file)), "AAAA");
    EXPECT_EQ(test::fileContents(dir.file(u"beta/f.txt"_s)), "BBBB");
    // Of the folder only the skipped file and the folders above it stay.
    EXPECT_EQ(test::fileContents(alpha->local(alpha->at(u"/src/d/k"_s))), "KKKK");
    EXPECT_EQ(QDir(alpha->local(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {u"k"_s});
    EXPECT_EQ(test::fileContents(dir.file(u"beta/d/k"_s)), "LLLL");
    EXPECT_EQ(test::fileContents(dir.file(u"beta/d/sub/n"_s)), "N");
    // A folder is listed as done even though one skipped file stayed behind in it.
    EXPECT_EQ(log->done().originals, (QList<VirtualPath> {file, folder}));
    EXPECT_EQ(scratchLeft(), QStringList());
}

// removeMoved takes the paths to keep as display text. It deletes the rest of the item and returns
// whether the whole item is gone.
TEST_F(TransferTest, RemovingAMovedOriginalSparesWhatIsKept)
{
    for (const QString& name : {u"d/k"_s, u"d/m"_s, u"d/sub/n"_s, u"e/k"_s})
        write(alpha->local(alpha->at(u"/src/"_s + name)), "x");
    const VirtualPath d = alpha->at(u"/src/d"_s), e = alpha->at(u"/src/e"_s);

    // Keeping d/k also keeps d above it, so the result is false, while m and sub are removed.
    EXPECT_FALSE(Transfer::removeMoved(d, alpha, {d.display() + u"/k"_s}).result());
    EXPECT_EQ(QDir(alpha->local(d)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {u"k"_s});
    // When the item itself is among the kept paths, nothing below it is removed either.
    EXPECT_FALSE(Transfer::removeMoved(e, alpha, {e.display()}).result());
    EXPECT_TRUE(QFileInfo::exists(alpha->local(e) + u"/k"_s));
    // A kept path that merely starts with the item's text keeps nothing of it.
    EXPECT_TRUE(Transfer::removeMoved(e, alpha, {e.display() + u"x"_s}).result());
    EXPECT_FALSE(QFileInfo::exists(alpha->local(e)));
}

// A failed check concerns one item alone: b keeps its original and its short copy, c is still
// moved, and the error is reported at the end.
TEST_F(TransferTest, MoveGoesOnPastAnItemThatFailsItsCheck)
{
    for (const char16_t* name : {u"/src/a.txt", u"/src/b.txt", u"/src/c.txt"})
        write(alpha->local(alpha->at(QString::fromUtf16(name))), "abc");
    // The second copy comes out short.
    alpha->hooks->placed = [](const QString& landed) {
        // Cuts "abc" to its first byte, which gives the 3 expected and 1 found in the error below.
        if (landed.endsWith(u"/b.txt"_s))
            QFile::resize(landed, 1);
    };
    const QString into = dir.mkdir(u"dst"_s);
    const VirtualPath a = alpha->at(u"/src/a.txt"_s), b = alpha->at(u"/src/b.txt"_s), c = alpha->at(u"/src/c.txt"_s);
    const auto log = std::make_shared<Transfer::Log>();

    const Outcome outcome = outcomeOf(Transfer::move({a, b, c}, alpha, VirtualPath(into), disk, std::nullopt, log));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, FileOperationError::notVerified(b.display(), 3, 1));
    EXPECT_FALSE(QFileInfo::exists(alpha->local(a)));
    EXPECT_TRUE(QFileInfo::exists(alpha->local(b)));
    EXPECT_FALSE(QFileInfo::exists(alpha->local(c)));
    EXPECT_EQ(test::fileContents(into + u"/b.txt"_s), "a");
    // The two lists pair up by position, so b is missing from both of them.
    EXPECT_EQ(log->done(),
        (Transfer::Log::Done {{a, c}, {VirtualPath(into + u"/a.txt"_s), VirtualPath(into + u"/c.txt"_s)}}));
    // The move went past b, so nothing is under way at the end, unlike after a failure that ends
    // the transfer.
    EXPECT_FALSE(log->current());
}

// "old!" and "new!" are both 4 bytes long, so comparing sizes can't reveal the change. The newer
// content exists only in the original, which therefore must not be deleted.
TEST_F(TransferTest, MoveKeepsALocalOriginalWrittenWhileItWasCopied)
{
    const QString src = dir.mkdir(u"src"_s);
    write(src + u"/a.txt"_s, "old!");
    write(src + u"/d/k"_s, "old!");
    write(src + u"/d/m"_s, "m");
    // Right after each copy lands, its original (a file, or one file in the
    // folder) is written again at the same size.
    alpha->hooks->placed = [&](const QString& landed) {
        // The hook gets the path of the landed item, not of single files inside it: one ending in
        // /d stands for the whole folder, and its d/k is rewritten.
        QFile original(src + (landed.endsWith(u"/d"_s) ? u"/d/k"_s : u"/a.txt"_s));
        // ReadWrite does not truncate, so the four bytes are replaced in place.
        if (original.open(QIODevice::ReadWrite))
            original.write("new!");
    };
    const VirtualPath a(src + u"/a.txt"_s), d(src + u"/d"_s);
    const auto log = std::make_shared<Transfer::Log>();

    const Outcome outcome = outcomeOf(Transfer::move({a, d}, disk, alpha->at(u"/"_s), alpha, std::nullopt, log));
    ASSERT_TRUE(outcome.error);
    // An original changed in both items; the error carries the first, a.
    EXPECT_EQ(*outcome.error, FileOperationError::changed(a.real));
    EXPECT_EQ(test::fileContents(a.real), "new!");
    EXPECT_EQ(test::fileContents(src + u"/d/k"_s), "new!");
    // In a folder only the changed file is held back: k stays and m, which was not touched, is
    // removed.
    EXPECT_EQ(QDir(d.real).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {u"k"_s});
    EXPECT_EQ(test::fileContents(dir.file(u"alpha/d/m"_s)), "m");
    EXPECT_EQ(log->done().originals, QList<VirtualPath> {d}) << "the file that stayed is not moved";
}

// Unlike a failed check, a failing copy or removal ends the move at once, so b is not started. The
// item at hand stays under way in the log and its original is still there.
TEST_F(TransferTest, MoveEndsAtOnceWhenCopyingOrRemovingFails)
{
    const QString into = dir.mkdir(u"dst"_s);
    const VirtualPath a = alpha->at(u"/src/a.txt"_s), b = alpha->at(u"/src/b.txt"_s);
    for (const QString& call : {u"copyOut"_s, u"deleteItems"_s}) {
        SCOPED_TRACE(call.toStdString());
        // Both passes start from the same state: the originals are in place and no a.txt waits at
        // the destination to cause a clash.
        write(alpha->local(a), "a");
        write(alpha->local(b), "b");
        QFile::remove(into + u"/a.txt"_s);
        alpha->hooks->failing = call;
        const auto log = std::make_shared<Transfer::Log>();

        const Outcome outcome = outcomeOf(Transfer::move({a, b}, alpha, VirtualPath(into), disk, std::nullopt, log));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->code(), EIO);
        EXPECT_TRUE(QFileInfo::exists(alpha->local(a)));
        // With copyOut failing nothing has landed. With deleteItems failing the copy was already
        // made, so a.txt exists on both sides.
        EXPECT_EQ(QFileInfo::exists(into + u"/a.txt"_s), call == u"deleteItems"_s);
        EXPECT_FALSE(QFileInfo::exists(into + u"/b.txt"_s));
        EXPECT_EQ(log->done(), Transfer::Log::Done());
        EXPECT_EQ(log->current(), (Transfer::Log::UnderWay {a, VirtualPath(into + u"/a.txt"_s)}));
    }
}

TEST_F(TransferTest, StopDuringTheCheckKeepsTheOriginalAndStartsNothingMore)
{
    write(alpha->local(alpha->at(u"/src/d/sub/x"_s)), "x");
    write(alpha->local(alpha->at(u"/src/e.txt"_s)), "e");
    const VirtualPath d = alpha->at(u"/src/d"_s);
    // Cancels when d is listed through its provider, which happens once its copy is being checked.
    // The folder matters: a single file would not be listed.
    alpha->hooks->listing = [this, d](const VirtualPath& folder) {
        if (folder == d)
            control->cancel();
    };
    const QString into = dir.mkdir(u"dst"_s);
    const auto log = std::make_shared<Transfer::Log>();

    const Outcome outcome
        = outcomeOf(Transfer::move({d, alpha->at(u"/src/e.txt"_s)}, alpha, VirtualPath(into), disk, std::nullopt, log));
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(QFileInfo::exists(alpha->local(d) + u"/sub/x"_s));
    EXPECT_FALSE(QFileInfo::exists(into + u"/e.txt"_s));
    // The stopped item is still under way, since its original was not removed.
    EXPECT_EQ(log->current(), (Transfer::Log::UnderWay {d, VirtualPath(into + u"/d"_s)}));
}

// The user agreed to overwrite, yet the old target must survive when the new content doesn't fit.
// It may be replaced only once the new copy is complete.
TEST_F(TransferTest, FullDiskLeavesTheTargetAndTheOriginal)
{
    const test::TmpfsMount small;
    ASSERT_TRUE(small.mounted()) << small.error().toStdString();
    const QByteArray old(6000, 'o');
    write(small.file(u"f.bin"_s), old);
    write(alpha->local(alpha->at(u"/src/f.bin"_s)), QByteArray(40'000, 'n'));
    // Comes after the old target is written, so that running out of space hits the transfer and
    // not the setup.
    small.fill();
    answering(OverwriteAnswer::overwrite());

    const Outcome outcome
        = outcomeOf(Transfer::move({alpha->at(u"/src/f.bin"_s)}, alpha, VirtualPath(small.path()), disk));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code(), ENOSPC);
    EXPECT_EQ(test::fileContents(small.file(u"f.bin"_s)), old);
    EXPECT_TRUE(QFileInfo::exists(alpha->local(alpha->at(u"/src/f.bin"_s))));
    // A partial copy under a hidden temporary name must not stay beside the target. Hidden is
    // needed to see names with a leading dot.
    EXPECT_EQ(QDir(small.path()).entryList({u".quondeck-*"_s}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// Here the space runs out on the way into the scratch folder, so beta, which lies on another file
// system, is not reached.
TEST_F(TransferTest, FullScratchDiskLeavesTheTargetAndNoScratchFolder)
{
    const test::TmpfsMount small;
    ASSERT_TRUE(small.mounted()) << small.error().toStdString();
    // Declared after the mount, so TMPDIR is restored before the small file system goes away.
    const test::ScopedEnv onSmall("TMPDIR", FileName::encode(small.path()));
    write(alpha->local(alpha->at(u"/src/f.bin"_s)), QByteArray(40'000, 'n'));
    write(dir.file(u"beta/f.bin"_s), "old");
    // Called for its effect alone, while the disk still has room.
    Scratch::temporary();
    small.fill();
    answering(OverwriteAnswer::overwrite());

    const Outcome outcome = outcomeOf(Transfer::move({alpha->at(u"/src/f.bin"_s)}, alpha, beta->at(u"/"_s), beta));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code(), ENOSPC);
    EXPECT_EQ(test::fileContents(dir.file(u"beta/f.bin"_s)), "old");
    EXPECT_TRUE(QFileInfo::exists(alpha->local(alpha->at(u"/src/f.bin"_s))));
    // TMPDIR still points to the small disk here, so that is where leftovers are searched for.
    EXPECT_EQ(scratchLeft(), QStringList());
}

// Calls the check directly, with the original read through alpha and the copy through the disk.
// The copy is damaged in one way at a time, and the error must name the original's path.
TEST_F(TransferTest, ChecksACopyThroughItsProviderByKindAndSize)
{
    const VirtualPath original = alpha->at(u"/v/d"_s);
    const QString tree = alpha->local(original);
    write(tree + u"/x"_s, "abc");
    QDir().mkpath(tree + u"/e"_s);
    ASSERT_EQ(::symlink("x", FileName::encode(QString(tree + u"/l"_s)).constData()), 0);
    const QString copy = dir.file(u"copy"_s);
    // Makes a fresh copy, since the damage done by one step would otherwise show up in the next.
    const auto copied = [&] {
        QDir(copy).removeRecursively();
        FileOperator::copyfileReporting(tree, copy, nullptr);
    };
    // The description of the failure, empty when the copy passes.
    const auto verifyCopy = [&](const VirtualPath& from) -> std::string {
        try {
            MoveVerification::verify(from, *alpha, VirtualPath(copy), *disk);
            return {};
        } catch (const FileOperationError& error) {
            return error.description().toStdString();
        }
    };
    const auto failure = [](const FileOperationError& error) { return error.description().toStdString(); };

    // Links count by kind: the provider reports no target text.
    copied();
    EXPECT_EQ(verifyCopy(original), "");
    // A missing entry is reported with no found size at all, which differs from a found size of 0.
    QDir(copy + u"/e"_s).removeRecursively();
    EXPECT_EQ(
        verifyCopy(original), failure(FileOperationError::notVerified(original.display() + u"/e"_s, 0, std::nullopt)));
    copied();
    // Puts an empty file where the link was. The error reports 0 for both sizes, so only the kind
    // tells them apart.
    QFile::remove(copy + u"/l"_s);
    write(copy + u"/l"_s, "");
    EXPECT_EQ(verifyCopy(original), failure(FileOperationError::notVerified(original.display() + u"/l"_s, 0, 0)));
    copied();
    QFile::resize(copy + u"/x"_s, 1);
    EXPECT_EQ(verifyCopy(original), failure(FileOperationError::notVerified(original.display() + u"/x"_s, 3, 1)));
    // What the user skipped, and all below it, is not expected.
    control->setOverwrites(std::make_shared<OverwritePolicy>(OverwriteRule::skipAll));
    // The copy of x is still cut to 1 byte from the step before. It passes now only because the
    // skip is noted under the original's path.
    control->overwrites()->noteSkipped(original.display() + u"/x"_s);
    EXPECT_EQ(verifyCopy(original), "");
    // A folder that met a file at the destination was skipped as a whole.
    QDir(copy).removeRecursively();
    write(copy, "a file in the way");
    control->overwrites()->noteSkipped(original.display());
    EXPECT_EQ(verifyCopy(original), "");
    const VirtualPath gone = alpha->at(u"/v/gone"_s);
    // A missing original is an error of its own: the skip noted above is for another path and
    // doesn't cover it.
    EXPECT_EQ(verifyCopy(gone), failure(FileOperationError::sourceMissing(gone.display())));
}

} // namespace
