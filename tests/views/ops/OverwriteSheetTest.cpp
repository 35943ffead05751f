/*
 * Tests the dialog that asks what to do about a name conflict, and the queue that carries such
 * questions from worker threads to the thread that answers them. The sheet tests wrap a Conflict
 * in a question, then read the widgets' texts or watch the answered signal. The queue tests call
 * decide on separate threads, wait until the question appears in the queue, answer or abort it
 * from the test thread, and then join. Tests that compare or draw formatted numbers and times fix
 * the process-wide locale first.
 */
#include "views/ops/OverwriteSheet.h"
#include "core/base/Error.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "model/ops/OverwriteQueue.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "widgets/ElidedLabel.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// Seconds since the epoch, the unit that fromSecsSinceEpoch takes; noon + 60 is therefore one
// minute later.
constexpr int64_t noon = 1'700'000'000;

// The source is one minute newer than the target, and by default both have the same size, so a
// test changes only the sizes it cares about.
Conflict twoFiles(int64_t sourceSize = 10, int64_t targetSize = 10)
{
    return {{QStringLiteral("/a/report.txt"), sourceSize, noon + 60, false},
        {QStringLiteral("/b/report.txt"), targetSize, noon, false}};
}

Conflict folderOnFile()
{
    return {{QStringLiteral("/a/photos"), 0, noon, true}, {QStringLiteral("/b/photos"), 2048, noon, false}};
}

// The reply callback does nothing, because the sheet tests observe the answered signal instead.
OverwriteQuestion question(const Conflict& conflict)
{
    return {QUuid::createUuid(), conflict, [](OverwriteAnswer) {}};
}

// The texts come in the order of the child widgets, so comparing the whole list checks the
// buttons' order as well as their wording.
QStringList buttonTexts(const OverwriteSheet& sheet)
{
    QStringList texts;
    for (QPushButton* button : sheet.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

TEST(OverwriteSheetTest, DescribesEachSideAgainstTheOther)
{
    // The expected texts need a fixed locale for the digit grouping in "1,234,567". The times are
    // formatted here in the same way, not written out, because they also depend on the machine's
    // time zone.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString time = QLocale().toString(QDateTime::fromSecsSinceEpoch(noon), QLocale::ShortFormat);
    const QString later = QLocale().toString(QDateTime::fromSecsSinceEpoch(noon + 60), QLocale::ShortFormat);
    using Side = Conflict::Side;
    const Side big {QStringLiteral("/a/x"), 1234567, noon + 60, false};
    const Side small {QStringLiteral("/b/x"), 20, noon, false};
    const Side undated {QStringLiteral("/b/x"), 20, 0, false};
    const Side folder {QStringLiteral("/b/x"), 0, noon, true};
    struct Case {
        Side side, other;
        QString expected;
    };
    // Each side is described relative to the other: 1234567 against 20 bytes is "larger", and noon
    // + 60 against noon is "newer". A time of 0 means no date, so that side shows no time and the
    // other side shows its time without a comparison. A directory shows no size, and a file facing
    // one gets its size without a comparison, though their times are still compared.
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
    // The default locale is shared by the whole process, so it is put back for the tests that run
    // after this one.
    QLocale::setDefault(QLocale::system());
}

TEST(OverwriteSheetTest, OffersOnlySkippingWhenTheKindsDiffer)
{
    OverwriteSheet sheet(question(folderOnFile()));
    EXPECT_EQ(OverwriteSheet::heading(folderOnFile()), QStringLiteral("photos is in the way"));
    EXPECT_EQ(buttonTexts(sheet), (QStringList {u"Skip"_s, u"Skip all (N)"_s, u"Abort"_s}));
    QStringList labels;
    for (QLabel* label : sheet.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("A directory cannot take the place of a file.")));
    // As the default button, Skip is what a plain Return chooses when the kinds differ.
    EXPECT_TRUE(sheet.button(OverwriteAnswer::skip())->isDefault());
    EXPECT_EQ(OverwriteSheet::heading(twoFiles()), QStringLiteral("report.txt already exists"));
}

TEST(OverwriteSheetTest, EachLetterKeyIsNamedOnItsButton)
{
    OverwriteSheet sheet(question(twoFiles()));
    EXPECT_EQ(buttonTexts(sheet),
        (QStringList {u"Overwrite"_s, u"Skip (S)"_s, u"Overwrite all (A)"_s, u"Overwrite older (U)"_s,
            u"If size differs (D)"_s, u"Skip all (N)"_s, u"Abort"_s}));
}

// Every key gets a fresh sheet, since a sheet gives one answer and then hides. The answer is
// compared by value with the one the signal carried.
TEST(OverwriteSheetTest, KeysGiveTheirAnswersOnce)
{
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
        // The sheet has to outlive its answer, because a second key is sent to it and its
        // visibility is read afterwards. It is deleted by hand so that answered sheets do not pile
        // up under the window.
        auto* sheet = new OverwriteSheet(question(twoFiles()), &window);
        QSignalSpy answered(sheet, &OverwriteSheet::answered);
        sheet->open();
        QTest::keyClick(sheet, Qt::Key(key));
        QTest::keyClick(sheet, Qt::Key_S); // a second key after the answer counts for nothing
        ASSERT_EQ(answered.count(), 1) << key;
        EXPECT_EQ(answered[0][0].value<OverwriteAnswer>(), answer) << key;
        EXPECT_FALSE(sheet->isVisible());
        delete sheet;
    }
    // With a folder in the way of a file, neither S nor Ctrl+A may answer. The count is still 0
    // after both, so the single answer that follows can only come from Return.
    OverwriteSheet differing(question(folderOnFile()), &window);
    QSignalSpy answered(&differing, &OverwriteSheet::answered);
    differing.open();
    QTest::keyClick(&differing, Qt::Key_S); // no plain skip key here
    QTest::keyClick(&differing, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(answered.count(), 0);
    QTest::keyClick(&differing, Qt::Key_Return);
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered[0][0].value<OverwriteAnswer>(), OverwriteAnswer::skip());
}

TEST(OverwriteSheetTest, Screenshots)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Unequal sizes and a long source path give the picture a size comparison and a path that
    // needs room.
    Conflict deep = twoFiles(1234567, 998);
    deep.source.path
        = QStringLiteral("/home/ann/Projects/quondeck/build/some/rather/deep/folder/of/reports/report.txt");
    OverwriteSheet sheet(question(deep));
    sheet.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&sheet, QStringLiteral("overwrite-sheet")));
    OverwriteSheet differing(question(folderOnFile()));
    differing.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&differing, QStringLiteral("overwrite-sheet-kinds")));

    // A name with a line break reads as one line, the break drawn as a picture.
    Conflict broken = twoFiles();
    broken.source.path = QStringLiteral("/a/two\nlines.txt");
    broken.target.path = QStringLiteral("/b/two\nlines.txt");
    OverwriteSheet newline(question(broken));
    newline.adjustSize();
    QStringList shown;
    for (const ElidedLabel* label : newline.findChildren<ElidedLabel*>())
        shown << label->shownText();
    EXPECT_TRUE(shown.contains(QStringLiteral("two\u2424lines.txt already exists"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(test::saveScreenshots(&newline, QStringLiteral("overwrite-sheet-newline")));
    QLocale::setDefault(QLocale::system());
}

// The worker threads stay inside decide until their question is answered, so the test thread can
// look at the queue in between. The decisions are plain variables, which is sound because they are
// read only after the join.
TEST(OverwriteQueueTest, QuestionsWaitInOrderAndEachIsAnsweredOnce)
{
    OverwriteQueue queue;
    const auto firstPolicy = queue.policy();
    const auto secondPolicy = queue.policy();
    OverwriteDecision firstDecision {}, secondDecision {};
    std::thread first([&] { firstDecision = firstPolicy->decide(twoFiles()); });
    // Waiting for the first question before starting the second thread fixes the order; otherwise
    // either one could arrive first.
    QTRY_COMPARE(queue.questions().size(), 1);
    std::thread second([&] { secondDecision = secondPolicy->decide(folderOnFile()); });
    QTRY_COMPARE(queue.questions().size(), 2);

    // This must be a copy: the first answer removes the question from the queue, and the same
    // question is then answered again to show that this has no effect.
    const OverwriteQuestion head = queue.questions().first();
    EXPECT_EQ(head.conflict, twoFiles());
    queue.answer(head, OverwriteAnswer::skip());
    queue.answer(head, OverwriteAnswer::overwrite()); // no longer queued: ignored
    first.join();
    EXPECT_EQ(firstDecision, OverwriteDecision::skip);
    ASSERT_EQ(queue.questions().size(), 1);
    EXPECT_EQ(queue.questions().first().conflict, folderOnFile());
    queue.answer(queue.questions().first(), OverwriteAnswer::overwrite());
    second.join();
    EXPECT_EQ(secondDecision, OverwriteDecision::skip); // a folder never replaces a file
}

TEST(OverwriteQueueTest, AStoppedOperationsQuestionIsAbortedQueuedOrArriving)
{
    OverwriteQueue queue;
    const auto running = std::make_shared<OperationControl>();
    const auto policy = queue.policy(running);
    std::atomic<bool> cancelled = false;
    // Cancelled is caught inside the thread function, since an exception that leaves it would end
    // the whole process. The flag is atomic because the test thread polls it further down while a
    // thread may still be running.
    std::thread asking([&] {
        try {
            policy->decide(twoFiles());
        } catch (const Cancelled&) {
            cancelled = true;
        }
    });
    QTRY_COMPARE(queue.questions().size(), 1);
    running->cancel();
    // Called after the cancel, this releases the question already waiting: its decide throws
    // Cancelled and the queue is empty again.
    queue.abortStopped();
    asking.join();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(queue.questions().isEmpty());

    // A question that reaches the queue after the stop is never shown.
    cancelled = false;
    std::thread late([&] {
        try {
            policy->decide(folderOnFile());
        } catch (const Cancelled&) {
            cancelled = true;
        }
    });
    // The policy still belongs to the cancelled operation, so decide throws without a new call to
    // abortStopped. The wait ends on either outcome and keeps processing events, which a bare join
    // would not do.
    QTRY_VERIFY(cancelled || !queue.questions().isEmpty());
    late.join();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(queue.questions().isEmpty());
}

} // namespace
} // namespace quon
