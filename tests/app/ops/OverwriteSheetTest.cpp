/*
 * Checks how a copy that meets an existing file gets its answer, from the wording of one sheet up
 * to real copies. A worker asks through a policy and blocks while its question waits in the queue;
 * the presenter shows the question as a sheet, and the key or button pressed travels back through
 * the queue to release the worker. The tests take the sheet alone first, then the queue without
 * widgets, then the whole path with files in a temporary folder. In that last part the event loop
 * has to keep turning, because the copy cannot go on until the sheet has been shown and answered.
 */
#include "app/ops/OverwriteSheet.h"
#include "app/ops/OverwritePresenter.h"
#include "app/ops/OverwriteQueue.h"
#include "core/base/Error.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// A fixed moment in seconds since the epoch. Tests add or subtract from it, so newer and older do
// not depend on the clock.
constexpr int64_t noon = 1'700'000'000;

// Source and target share a name; the source is 60 seconds newer and, unless told otherwise, of
// the same size.
Conflict twoFiles(int64_t sourceSize = 10, int64_t targetSize = 10)
{
    return {{QStringLiteral("/a/report.txt"), sourceSize, noon + 60, false},
        {QStringLiteral("/b/report.txt"), targetSize, noon, false}};
}

// The source is a directory and the target a file of 2048 bytes, a pair in which neither can
// replace the other.
Conflict folderOnFile()
{
    return {{QStringLiteral("/a/photos"), 0, noon, true}, {QStringLiteral("/b/photos"), 2048, noon, false}};
}

// The callback drops the answer, as the sheet tests read it from the signal. Each call makes a new
// id, so two questions about the same conflict are still different questions.
OverwriteQuestion question(const Conflict& conflict)
{
    return {QUuid::createUuid(), conflict, [](OverwriteAnswer) {}};
}

// The order is that in which findChildren meets the buttons, so the comparison below also checks
// their sequence.
QStringList buttonTexts(const OverwriteSheet& sheet)
{
    QStringList texts;
    for (QPushButton* button : sheet.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

TEST(OverwriteSheetTest, DescribesEachSideAgainstTheOther)
{
    // Digit grouping and date format follow the default locale, so it is fixed here. The expected
    // times are formatted by the same locale, which keeps the test free of the machine's time
    // zone.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString time = QLocale().toString(QDateTime::fromSecsSinceEpoch(noon), QLocale::ShortFormat);
    const QString later = QLocale().toString(QDateTime::fromSecsSinceEpoch(noon + 60), QLocale::ShortFormat);
    using Side = Conflict::Side;
    const Side big {QStringLiteral("/a/x"), 1234567, noon + 60, false};
    const Side small {QStringLiteral("/b/x"), 20, noon, false};
    // A time of 0 means the time is not known. Such a side shows no date, and the side compared
    // with it shows its date without newer or older.
    const Side undated {QStringLiteral("/b/x"), 20, 0, false};
    const Side folder {QStringLiteral("/b/x"), 0, noon, true};
    struct Case {
        Side side, other;
        QString expected;
    };
    // In the first row 1,234,567 against 20 bytes gives "larger", and noon + 60 against noon gives
    // "newer"; the second row swaps the sides. With a directory on either side the size comparison
    // is dropped, while the times are still compared.
    const Case cases[] = {
        {big, small, u"1,234,567 bytes, larger · " + later + u", newer"},
        {small, big, u"20 bytes, smaller · " + time + u", older"},
        {small, small, u"20 bytes, same size · " + time + u", same time"},
        {undated, small, QStringLiteral("20 bytes, same size")},
        {small, undated, u"20 bytes, same size · " + time},
        {folder, small, u"directory · " + time + u", same time"},
        {small, folder, u"20 bytes · " + time + u", same time"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverwriteSheet::describe(c.side, c.other), c.expected);
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::system());
}

TEST(OverwriteSheetTest, OffersOnlySkippingWhenTheKindsDiffer)
{
    OverwriteSheet sheet(question(folderOnFile()));
    EXPECT_EQ(OverwriteSheet::heading(folderOnFile()), QStringLiteral("photos is in the way"));
    EXPECT_EQ(buttonTexts(sheet), (QStringList {u"Skip"_s, u"Skip all"_s, u"Abort"_s}));
    QStringList labels;
    for (QLabel* label : sheet.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("A directory cannot take the place of a file.")));
    // Skip is the default button here, so pressing Return on this sheet leaves the existing file
    // in place.
    EXPECT_TRUE(sheet.button(OverwriteAnswer::skip())->isDefault());
    EXPECT_EQ(OverwriteSheet::heading(twoFiles()), QStringLiteral("report.txt already exists"));
}

TEST(OverwriteSheetTest, KeysGiveTheirAnswersOnce)
{
    // The keys of the sheet for two files. Return and S settle one conflict, the four rule keys
    // settle later ones as well, and Escape ends the operation.
    const std::pair<int, OverwriteAnswer> twoFileKeys[] = {
        {Qt::Key_Return, OverwriteAnswer::overwrite()},
        {Qt::Key_S, OverwriteAnswer::skip()},
        {Qt::Key_A, OverwriteAnswer::always(OverwriteRule::overwriteAll)},
        {Qt::Key_U, OverwriteAnswer::always(OverwriteRule::overwriteOlder)},
        {Qt::Key_D, OverwriteAnswer::always(OverwriteRule::overwriteIfSizeDiffers)},
        {Qt::Key_N, OverwriteAnswer::always(OverwriteRule::skipAll)},
        {Qt::Key_Escape, OverwriteAnswer::abort()},
    };
    QMainWindow window;
    window.show();
    for (const auto& [key, answer] : twoFileKeys) {
        // A sheet gives one answer in its life, so every key gets a new one.
        auto* sheet = new OverwriteSheet(question(twoFiles()), &window);
        // The spy is attached before the sheet opens, so an answer given too early would be
        // counted too.
        QSignalSpy answered(sheet, &OverwriteSheet::answered);
        sheet->open();
        QTest::keyClick(sheet, Qt::Key(key));
        QTest::keyClick(sheet, Qt::Key_S); // a second key after the answer counts for nothing
        ASSERT_EQ(answered.count(), 1) << key;
        EXPECT_EQ(answered[0][0].value<OverwriteAnswer>(), answer) << key;
        EXPECT_FALSE(sheet->isVisible());
        // Deleted here although the window owns it; otherwise the answered sheets would pile up as
        // children of the window until the test ends.
        delete sheet;
    }
    // Declared after the window and so destroyed before it, which takes it off the window's list
    // of children before the window would delete them.
    OverwriteSheet differing(question(folderOnFile()), &window);
    QSignalSpy answered(&differing, &OverwriteSheet::answered);
    differing.open();
    QTest::keyClick(&differing, Qt::Key_S); // no plain skip key here
    // Overwriting is not on offer for differing kinds, so this shortcut must not answer either.
    // The sheet stays open for the Return that follows.
    QTest::keyClick(&differing, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(answered.count(), 0);
    QTest::keyClick(&differing, Qt::Key_Return);
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered[0][0].value<OverwriteAnswer>(), OverwriteAnswer::skip());
}

TEST(OverwriteSheetTest, Screenshots)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // 1,234,567 against 998 bytes and a long path show the layout with wide text on one side and
    // short text on the other.
    Conflict deep = twoFiles(1234567, 998);
    deep.source.path
        = QStringLiteral("/home/ann/Projects/quondeck/build/some/rather/deep/folder/of/reports/report.txt");
    OverwriteSheet sheet(question(deep));
    // The sheet is not shown in this test, so it has to take its size from its contents before the
    // picture is made.
    sheet.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&sheet, QStringLiteral("overwrite-sheet")));
    OverwriteSheet differing(question(folderOnFile()));
    differing.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&differing, QStringLiteral("overwrite-sheet-kinds")));
    QLocale::setDefault(QLocale::system());
}

TEST(OverwriteQueueTest, QuestionsWaitInOrderAndEachIsAnsweredOnce)
{
    OverwriteQueue queue;
    // Two policies of one queue stand for two operations running at once in the same tab.
    const auto firstPolicy = queue.policy();
    const auto secondPolicy = queue.policy();
    OverwriteDecision firstDecision {}, secondDecision {};
    // decide blocks its caller until an answer comes, so it needs a thread of its own. The wait
    // for one question before the second thread starts makes the order certain.
    std::thread first([&] { firstDecision = firstPolicy->decide(twoFiles()); });
    QTRY_COMPARE(queue.questions().size(), 1);
    std::thread second([&] { secondDecision = secondPolicy->decide(folderOnFile()); });
    QTRY_COMPARE(queue.questions().size(), 2);

    // Taken as a copy, because the queue drops the question on the first answer and the test has
    // to answer the same one again.
    const OverwriteQuestion head = queue.questions().first();
    EXPECT_EQ(head.conflict, twoFiles());
    queue.answer(head, OverwriteAnswer::skip());
    queue.answer(head, OverwriteAnswer::overwrite()); // no longer queued: ignored
    // The decision is written by the other thread, so it may be read only after the join.
    first.join();
    EXPECT_EQ(firstDecision, OverwriteDecision::skip);
    ASSERT_EQ(queue.questions().size(), 1);
    EXPECT_EQ(queue.questions().first().conflict, folderOnFile());
    // Overwrite is answered for a directory over a file on purpose: the answer has to be turned
    // into a skip on its way to the worker.
    queue.answer(queue.questions().first(), OverwriteAnswer::overwrite());
    second.join();
    EXPECT_EQ(secondDecision, OverwriteDecision::skip); // a folder never replaces a file
}

// A copy through the real engine meets existing files; the tab's queue and
// presenter show each question over a window and the answer reaches the worker.
class OverwriteFlowTest : public ::testing::Test {
protected:
    // Each source holds "new contents" and its namesake at the target "old", so the text shows
    // afterwards whether a file was replaced. The tests rely on the order one, two, three.
    OverwriteFlowTest()
    {
        window.show();
        for (const char* name : {"one", "two", "three"}) {
            sources << dir.write(QStringLiteral("src/%1").arg(QLatin1String(name)), "new contents");
            dir.write(QStringLiteral("dst/%1").arg(QLatin1String(name)), "old");
        }
    }

    // Starts the copy of all sources under a control that asks through `queue`.
    QFuture<void> copyAll()
    {
        // The policy has to be in place before the copy starts, since the worker may meet the
        // first conflict at once.
        control->setOverwrites(queue.policy());
        // copy takes no control as an argument, so the scope has to be open around the call. It
        // closes on return, while the copy may still be running.
        OperationControl::Scope scope(control);
        return engine.copy(sources, dir.file(QStringLiteral("dst")));
    }

    // A file that cannot be opened reads as empty, which matches neither of the two texts the
    // tests expect.
    QByteArray contents(const QString& name) const
    {
        QFile file(dir.file(QStringLiteral("dst/") + name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Turns the event loop for up to five seconds until a sheet is visible. The outcome of the
    // wait is dropped and the result may be null, so callers check it before use.
    OverwriteSheet* nextSheet()
    {
        (void)QTest::qWaitFor([this] { return presenter.sheet() && presenter.sheet()->isVisible(); }, 5000);
        return presenter.sheet();
    }

    test::TempDir dir;
    QStringList sources;
    QMainWindow window;
    OverwriteQueue queue;
    // Built from the queue and the window, so it has to be declared after both. Members are
    // destroyed in reverse order, which makes the presenter go first.
    OverwritePresenter presenter {queue, &window};
    FileOperator engine;
    std::shared_ptr<OperationControl> control = std::make_shared<OperationControl>();
};

TEST_F(OverwriteFlowTest, EachAnswerReachesTheWorker)
{
    QFuture<void> copy = copyAll();
    OverwriteSheet* sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->question().conflict.target.name(), QStringLiteral("one"));
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    // While the worker is blocked, the progress shown names the file it waits for instead of
    // seeming stuck.
    EXPECT_EQ(control->snapshot().currentItem, QStringLiteral("Waiting on you: one"));
    QTest::keyClick(sheet, Qt::Key_Return); // overwrite "one"

    QTest::qWait(1); // let the first sheet go
    sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->question().conflict.target.name(), QStringLiteral("two"));
    QTest::keyClick(sheet, Qt::Key_S); // skip "two"

    QTest::qWait(1);
    sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->question().conflict.target.name(), QStringLiteral("three"));
    // The last answer comes from a button, so that clicks as well as keys are shown to reach the
    // worker.
    sheet->button(OverwriteAnswer::overwrite())->click();

    QTRY_VERIFY(copy.isFinished());
    // Returns at once, as the copy has finished, but would throw here if the worker had failed.
    // Calling it earlier would block the thread that shows the sheets.
    copy.waitForFinished();
    EXPECT_EQ(contents(QStringLiteral("one")), "new contents");
    EXPECT_EQ(contents(QStringLiteral("two")), "old");
    EXPECT_EQ(contents(QStringLiteral("three")), "new contents");
    EXPECT_TRUE(queue.questions().isEmpty());
}

TEST_F(OverwriteFlowTest, ARuleAnswersTheRestWithoutAsking)
{
    // "two" is older at the target than at the source; "three" is newer there.
    const auto setTime = [](const QString& path, time_t when) {
        // The access and modification times are set to the same value; the older-or-newer rule
        // looks at the modification time.
        const utimbuf times {when, when};
        utime(QFile::encodeName(path).constData(), &times);
    };
    for (const QString& source : sources)
        setTime(source, noon);
    // Under the rule, two is 100 seconds older than its source and gets replaced, while three is
    // 100 seconds newer and is kept.
    setTime(dir.file(QStringLiteral("dst/two")), noon - 100);
    setTime(dir.file(QStringLiteral("dst/three")), noon + 100);
    // Attached before the copy starts, so the arrival of the question is counted along with its
    // removal.
    QSignalSpy queueChanges(&queue, &OverwriteQueue::questionsChanged);
    QFuture<void> copy = copyAll();
    OverwriteSheet* sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_U);
    QTRY_VERIFY(copy.isFinished());
    copy.waitForFinished();
    EXPECT_EQ(contents(QStringLiteral("one")), "old"); // same time: not older
    EXPECT_EQ(contents(QStringLiteral("two")), "new contents");
    EXPECT_EQ(contents(QStringLiteral("three")), "old");
    EXPECT_EQ(queueChanges.count(), 2); // one question came and went
    // The sheet goes away in a later turn of the event loop, hence a wait and not a plain check.
    QTRY_COMPARE(presenter.sheet(), nullptr);
}

TEST_F(OverwriteFlowTest, AbortEndsTheOperationAsStopped)
{
    QFuture<void> copy = copyAll();
    OverwriteSheet* sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Escape);
    QTRY_VERIFY(copy.isFinished());
    // The future carries the worker's exception, so an aborted copy can be told from one that
    // finished.
    EXPECT_THROW(copy.waitForFinished(), Cancelled);
    EXPECT_TRUE(control->isCancelled());
    // The question comes before anything is written, so aborting at the first file leaves its old
    // text.
    EXPECT_EQ(contents(QStringLiteral("one")), "old");
}

TEST_F(OverwriteFlowTest, ClosingTheTabAbortsTheQuestionShownAndEveryLaterOne)
{
    QFuture<void> copy = copyAll();
    ASSERT_NE(nextSheet(), nullptr);
    // Nobody presses a key here: closing the queue has to answer the waiting question itself, or
    // the worker would stay blocked.
    queue.close();
    QTRY_VERIFY(copy.isFinished());
    EXPECT_THROW(copy.waitForFinished(), Cancelled);
    QTRY_COMPARE(presenter.sheet(), nullptr);

    // A later operation of the closed tab is aborted without a sheet.
    for (const QString& name : {QStringLiteral("one")})
        dir.write(QStringLiteral("dst/") + name, "old");
    // The first control is already cancelled. A new one makes sure that the second abort comes
    // from the closed queue and not from the old state.
    control = std::make_shared<OperationControl>();
    QFuture<void> later = copyAll();
    QTRY_VERIFY(later.isFinished());
    EXPECT_THROW(later.waitForFinished(), Cancelled);
    // No wait is needed: the copy has ended, and its question must not have led to a sheet.
    EXPECT_EQ(presenter.sheet(), nullptr);
}

} // namespace
} // namespace quon
