/*
 * Runs copies and moves between the two panels of a tab on real files and checks the disk, the
 * failure text and the number of running operations. A test lays out files, opens two folders with
 * tabOn, picks or marks rows on the left and calls perform, or transfer where it names the
 * destination itself. A clash puts a question in the tab's overwriteQueue, and the operation waits
 * there until an answer, a cancel or the closing of the tab resolves it. Operations run while the
 * event loop turns, so results are read after settle or turnedUntil.
 */
#include "TabFixture.h"

#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/DirectorySizeCache.h"
#include "model/ops/OperationCenter.h"
#include "support/ArchiveFixtures.h"

#include <QDateTime>
#include <QFileInfo>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

class AppModelTransferTest : public TabFixture {
protected:
    // With confirmation off, perform starts the operation at once. With it on, perform would stop
    // at a transferRequest and the tests that wait for files would see none.
    AppModelTransferTest() { settings.setConfirmOperations(false); }

    // Sets the modification time of `path`, in seconds from now.
    static void age(const QString& path, qint64 seconds)
    {
        const qint64 when = QDateTime::currentSecsSinceEpoch() + seconds;
        // The first value is the access time and the second the modification time. Whole seconds
        // are enough, as the tests set the files an hour apart.
        const struct utimbuf times {
            when, when
        };
        ::utime(path.toUtf8().constData(), &times);
    }

    // A copy of a/x onto b/x that waits on its question.
    AppModel& waitingOnAClash()
    {
        dir.write(u"a/x"_s, "new");
        dir.write(u"b/x"_s, "old");
        AppModel& clashing = tabOn(dir.file(u"a"_s), dir.file(u"b"_s));
        pick(clashing.left(), u"x"_s);
        clashing.perform(AppModel::Action::copy);
        // The outcome of the wait is not checked here, so a caller has to assert that a question
        // is open before it goes on.
        turnedUntil([&] { return !clashing.overwriteQueue().questions().isEmpty(); });
        return clashing;
    }

    // Answers every question with `answer` until the tab's operations end; how many were asked.
    int answerEach(const OverwriteAnswer& answer)
    {
        int asked = 0;
        // The condition does the answering: each time it is evaluated it answers the first open
        // question, and it holds once no operation of the tab runs. A rule given with always
        // settles later clashes without a question, so the count can be lower than the number of
        // clashes.
        turnedUntil([&] {
            if (!tab().overwriteQueue().questions().isEmpty()) {
                tab().answerOverwrite(tab().overwriteQueue().questions().first(), answer);
                ++asked;
            }
            return tab().runningOperations() == 0;
        });
        // Lets the event loop come to rest, so that callers read the files and panels as they are
        // in the end.
        settle();
        return asked;
    }
};

TEST_F(AppModelTransferTest, ACopyWithoutQuestionLandsAndTheOtherPanelSelectsIt)
{
    dir.write(u"a/report.txt"_s, "data");
    dir.write(u"a/other.txt"_s);
    dir.write(u"b/zzz.txt"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"b"_s));
    pick(tab.left(), u"report.txt"_s);

    tab.perform(AppModel::Action::copy);
    // The copy has only been started here. Its file and the right panel's cursor can be checked
    // only after settle.
    EXPECT_EQ(tab.runningOperations(), 1);
    settle();

    EXPECT_EQ(contents(dir.file(u"b/report.txt"_s)), "data");
    EXPECT_EQ(contents(dir.file(u"a/report.txt"_s)), "data");
    EXPECT_TRUE(names(tab.right()).contains(u"report.txt"_s));
    EXPECT_EQ(cursorName(tab.right()), u"report.txt"_s);
    EXPECT_EQ(tab.failure(), std::nullopt);
    EXPECT_TRUE(OperationCenter::shared().running().isEmpty());
}

TEST_F(AppModelTransferTest, ACleanCopyChargesFolderSizesAndAnOverwriteForgetsThem)
{
    dir.write(u"a/f.bin"_s, QByteArray(1000, 'f'));
    dir.write(u"b/keep"_s, QByteArray(24, 'k'));
    DirectorySizeCache& cache = DirectorySizeCache::shared();
    // Asking for the size works out b's total of 24 bytes and gives the cache an entry that the
    // copy can update. The 1000 bytes of f.bin then make it 24 + 1000 = 1024.
    ASSERT_EQ(cache.size(dir.file(u"b"_s)).result(), 24);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"b"_s));
    pick(tab.left(), u"f.bin"_s);

    tab.perform(AppModel::Action::copy);
    settle();
    EXPECT_EQ(cache.known(dir.file(u"b"_s)).result(), DirectoryTotal {1024});

    // The same file goes to b again, so its target now exists and exactly one question is asked.
    // How the total changes depends on what was replaced, and the entry is dropped instead of
    // adjusted.
    tab.perform(AppModel::Action::copy);
    EXPECT_EQ(answerEach(OverwriteAnswer::overwrite()), 1);
    EXPECT_EQ(cache.known(dir.file(u"b"_s)).result(), std::nullopt) << "an overwrite is not booked but forgotten";
}

TEST_F(AppModelTransferTest, WithConfirmationOnTheDestinationSheetIsAskedFor)
{
    // Turns back on what the constructor turned off. The move must then stop at a request that
    // carries the action, the sources and the destination, with a/sub still in its place.
    settings.setConfirmOperations(true);
    dir.write(u"a/sub/deep.txt"_s);
    dir.mkdir(u"b"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"b"_s));
    pick(tab.left(), u"sub"_s);

    tab.perform(AppModel::Action::move);

    ASSERT_TRUE(tab.transferRequest());
    EXPECT_EQ(tab.transferRequest()->action, FileAction::move);
    EXPECT_EQ(tab.transferRequest()->sources, QList {VirtualPath(dir.file(u"a/sub"_s))});
    EXPECT_EQ(tab.transferRequest()->destination, VirtualPath(dir.file(u"b"_s)));
    EXPECT_EQ(tab.runningOperations(), 0);
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"a/sub/deep.txt"_s)));
}

TEST_F(AppModelTransferTest, ClashAnswersReachTheWorker)
{
    struct Case {
        const char* name;
        OverwriteAnswer answer;
        int asked;
        QByteArray older; // what the older target holds afterwards
        QByteArray newer;
    };
    // The targets lie on either side of the sources in time: x is an hour older than its source
    // and y an hour newer. Skip and overwrite settle one clash each, so two questions are asked.
    // The rule is given once, at x, which it overwrites, and then settles y by itself: that target
    // is not older, so it keeps "newer".
    const Case cases[] = {
        {"skip", OverwriteAnswer::skip(), 2, "old", "newer"},
        {"overwrite", OverwriteAnswer::overwrite(), 2, "new", "new"},
        {"always overwrite older", OverwriteAnswer::always(OverwriteRule::overwriteOlder), 1, "new", "newer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A root of its own for each case keeps the files of one case from clashing with those of
        // the next.
        const QString root = QString::fromUtf8(c.name);
        age(dir.write(root + u"/a/x"_s, "new"), 0);
        age(dir.write(root + u"/a/y"_s, "new"), 0);
        age(dir.write(root + u"/b/x"_s, "old"), -3600);
        age(dir.write(root + u"/b/y"_s, "newer"), 3600);
        AppModel& tab = tabOn(dir.file(root + u"/a"_s), dir.file(root + u"/b"_s));
        mark(tab.left(), {u"x"_s, u"y"_s});

        tab.perform(AppModel::Action::copy);
        // Stops at the first question, so that the tab can be seen asking for attention before
        // answerEach takes the question away.
        ASSERT_TRUE(turnedUntil([&] { return !tab.overwriteQueue().questions().isEmpty(); }));
        EXPECT_TRUE(tab.needsAttention());
        EXPECT_EQ(tab.overwriteQueue().questions().first().conflict.target.path, dir.file(root + u"/b/x"_s));

        EXPECT_EQ(answerEach(c.answer), c.asked);
        EXPECT_EQ(contents(dir.file(root + u"/b/x"_s)), c.older);
        EXPECT_EQ(contents(dir.file(root + u"/b/y"_s)), c.newer);
        EXPECT_EQ(tab.failure(), std::nullopt);
        EXPECT_FALSE(tab.needsAttention());
    }
}

TEST_F(AppModelTransferTest, StopAnswersTheOpenQuestionAndRaisesNoAlert)
{
    AppModel& tab = waitingOnAClash();
    ASSERT_FALSE(tab.overwriteQueue().questions().isEmpty());

    // The list must not be empty for first, and a single entry makes certain that the operation
    // cancelled is the one waiting on the clash.
    ASSERT_EQ(OperationCenter::shared().running().size(), 1);
    // The operation is held up by its question, so a cancel has to resolve the question as well,
    // or the operation would not end.
    OperationCenter::shared().running().first()->control()->cancel();

    ASSERT_TRUE(turnedUntil([&] { return tab.runningOperations() == 0; }));
    EXPECT_TRUE(tab.overwriteQueue().questions().isEmpty());
    EXPECT_EQ(tab.failure(), std::nullopt);
    EXPECT_EQ(contents(dir.file(u"b/x"_s)), "old");
    EXPECT_TRUE(OperationCenter::shared().running().isEmpty());
}

TEST_F(AppModelTransferTest, ClosingTheTabAbortsItsQuestionsNowAndLater)
{
    // The target of the transfer started after the close, so that this one meets a clash too.
    dir.write(u"c/x"_s, "old");
    AppModel& tab = waitingOnAClash();
    ASSERT_FALSE(tab.overwriteQueue().questions().isEmpty());

    // The event loop is not turned between the close and the checks, so the open question must be
    // gone when closeTab returns.
    tab.closeTab();
    EXPECT_TRUE(tab.overwriteQueue().questions().isEmpty());
    EXPECT_TRUE(tab.closed());
    // An operation still running meets its clash after the close: aborted on arrival.
    tab.transfer(AppModel::Action::copy, {VirtualPath(dir.file(u"a/x"_s))}, {VirtualPath(dir.file(u"c"_s)), {}});
    settle();

    EXPECT_TRUE(tab.overwriteQueue().questions().isEmpty());
    EXPECT_EQ(tab.failure(), std::nullopt);
    EXPECT_EQ(contents(dir.file(u"b/x"_s)), "old");
    EXPECT_EQ(contents(dir.file(u"c/x"_s)), "old");
}

TEST_F(AppModelTransferTest, BadTransfersSayWhyAndChangeNothing)
{
    dir.write(u"a/gone.txt"_s, "x");
    dir.write(u"a/sub/inner/f"_s, "x");
    dir.mkdir(u"b"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"b"_s));

    pick(tab.left(), u"gone.txt"_s);
    // The row was picked while the file existed, so the panel still offers it and the copy begins
    // with a source that is no longer on the disk.
    QFile::remove(dir.file(u"a/gone.txt"_s));
    tab.perform(AppModel::Action::copy);
    settle();
    EXPECT_EQ(tab.failure(), u"No longer there: gone.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"b/gone.txt"_s)));

    // Clears the first message, so that the next check cannot be met by an old one.
    tab.setFailure(std::nullopt);
    // The destination a/sub/inner lies inside the source a/sub. No panel shows it, so transfer is
    // given the path directly.
    tab.transfer(
        AppModel::Action::move, {VirtualPath(dir.file(u"a/sub"_s))}, {VirtualPath(dir.file(u"a/sub/inner"_s)), {}});
    settle();
    EXPECT_EQ(tab.failure(), u"“sub” can't go into itself: the destination is inside it."_s);
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"a/sub/inner/f"_s)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a/sub/inner/sub"_s)));
}

TEST_F(AppModelTransferTest, NothingGoesIntoAnArchive)
{
    ArchiveFileSystem::install();
    dir.write(u"a/f.txt"_s, "x");
    const QString archive = sampleArchive(dir.path(), writtenFormats().front());
    // The archive's bytes are kept to show at the end that none of the attempts wrote to it.
    const QByteArray before = contents(archive);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.path());
    // An empty inner path stands for the top level of the archive.
    tab.right().navigate(VirtualPath(archive, QString()));
    settle();
    pick(tab.left(), u"f.txt"_s);

    // The refusal comes before an operation is started: the failure is set and nothing runs when
    // perform returns, so the loop needs no settle.
    for (const auto action : {AppModel::Action::copy, AppModel::Action::move}) {
        tab.setFailure(std::nullopt);
        tab.perform(action);
        EXPECT_TRUE(tab.failure());
        EXPECT_EQ(tab.runningOperations(), 0);
    }
    tab.setFailure(std::nullopt);
    tab.perform(AppModel::Action::copy);
    EXPECT_EQ(tab.failure(), u"Cannot copy into an archive."_s);
    // Here the folder inside the archive comes from the caller and not from a panel, and it has to
    // be refused with the same text.
    tab.transfer(AppModel::Action::copy, {VirtualPath(dir.file(u"a/f.txt"_s))}, {VirtualPath(archive, u"docs"_s), {}});
    EXPECT_EQ(tab.failure(), u"Cannot copy into an archive."_s);
    EXPECT_EQ(tab.runningOperations(), 0);
    EXPECT_EQ(contents(archive), before);
}

} // namespace
} // namespace quon::test
