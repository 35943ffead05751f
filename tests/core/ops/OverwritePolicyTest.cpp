/*
 * Tests how a clash between a source and an existing target is settled: by a fixed rule, by
 * refusing, or by asking. A policy passes the conflict to its callback, applies the answer and
 * records what was skipped or overwritten; an answer given as a standing rule ends the questions.
 * The waiting kind holds the worker until a reply arrives, possibly from another thread. Workers
 * reach their policy through the OperationControl bound to their thread, so the scope must exist
 * before current() is called.
 */
#include "core/ops/OverwritePolicy.h"
#include "core/base/Error.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace quon;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The parameters come as times first and then sizes, source before target, while each side of the
// conflict is filled with size before time. Both sides end in the name x.
Conflict clash(int64_t sourceModified, int64_t targetModified, int64_t sourceSize, int64_t targetSize,
    bool sourceIsDirectory = false, bool targetIsDirectory = false)
{
    return {{u"/src/x"_s, sourceSize, sourceModified, sourceIsDirectory},
        {u"/dst/x"_s, targetSize, targetModified, targetIsDirectory}};
}

} // namespace

TEST(OverwriteRule, DecidesByTimeAndSize)
{
    struct Case {
        OverwriteRule rule;
        Conflict conflict;
        OverwriteDecision expected;
    };
    using D = OverwriteDecision;
    using R = OverwriteRule;
    // The bounds are strict: a target time of 999 against a source of 1000 is overwritten, an
    // equal one is skipped. In the last two rows a file meets a folder, which is skipped even
    // under overwriteAll.
    const Case cases[] = {
        {R::overwriteOlder, clash(1000, 1000, 1, 1), D::skip},
        {R::overwriteOlder, clash(1000, 999, 1, 1), D::overwrite},
        {R::overwriteOlder, clash(1000, 1001, 1, 1), D::skip},
        {R::overwriteIfSizeDiffers, clash(0, 0, 5, 5), D::skip},
        {R::overwriteIfSizeDiffers, clash(0, 0, 5, 6), D::overwrite},
        {R::overwriteAll, clash(0, 0, 1, 1), D::overwrite},
        {R::skipAll, clash(0, 0, 1, 2), D::skip},
        {R::overwriteAll, clash(0, 0, 1, 1, false, true), D::skip},
        {R::overwriteAll, clash(0, 0, 1, 1, true, false), D::skip},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decision(c.rule, c.conflict), c.expected) << int(c.rule);
}

TEST(OverwritePolicy, RefusingPolicyThrowsDestinationExists)
{
    // With no control bound to the thread, the refusing policy applies.
    EXPECT_EQ(OverwritePolicy::current(), OverwritePolicy::refusing());
    EXPECT_TRUE(OverwritePolicy::refusing()->refuses());
    try {
        OverwritePolicy::refusing()->decide(clash(0, 0, 1, 1));
        FAIL() << "no error";
    } catch (const FileOperationError& e) {
        EXPECT_EQ(e, FileOperationError::destinationExists(u"/dst/x"_s));
    }
    // A refusal is an error and not a skip, so nothing is recorded.
    EXPECT_TRUE(OverwritePolicy::refusing()->skipped().isEmpty());
}

TEST(OverwritePolicy, AnswersAreRecorded)
{
    std::vector<OverwriteAnswer> answers
        = {OverwriteAnswer::overwrite(), OverwriteAnswer::always(OverwriteRule::overwriteAll)};
    int asked = 0;
    // A third question would make at() throw, so an unexpected call to the callback cannot go
    // unnoticed.
    OverwritePolicy policy(std::nullopt, [&](const Conflict&) { return answers.at(asked++); });
    EXPECT_FALSE(policy.refuses());
    // A file meeting a folder is never overwritten, whatever the answer.
    EXPECT_EQ(policy.decide(clash(0, 0, 1, 1, false, true)), OverwriteDecision::skip);
    // This answer sets overwriteAll as the rule, yet the present clash is still skipped because a
    // folder meets a file.
    EXPECT_EQ(policy.decide(clash(0, 0, 1, 1, true, false)), OverwriteDecision::skip);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(policy.touchedExisting());
    // The `always` answer set the rule: no more questions.
    EXPECT_EQ(policy.decide(clash(0, 0, 1, 1)), OverwriteDecision::overwrite);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(policy.touchedExisting());
    // The three clashes share one source path, so the set holds a single entry, and the later
    // overwrite does not take it out.
    EXPECT_EQ(policy.skipped(), QSet<QString> {u"/src/x"_s});
}

TEST(OverwritePolicy, AbortStopsTheBoundControlAndRecordsNothing)
{
    auto control = std::make_shared<OperationControl>();
    control->pause();
    OperationControl::Scope bound(control);
    OverwritePolicy policy(std::nullopt, [](const Conflict&) { return OverwriteAnswer::abort(); });
    // The abort reaches the operation through the control bound to this thread: it is stopped
    // first, which also lifts its pause, and then decide() throws.
    EXPECT_THROW(policy.decide(clash(0, 0, 1, 1)), Cancelled);
    EXPECT_TRUE(control->snapshot().isCancelled);
    EXPECT_FALSE(control->snapshot().isPaused);
    EXPECT_TRUE(policy.skipped().isEmpty());
    EXPECT_FALSE(policy.touchedExisting());
}

TEST(OverwritePolicy, WaitingPolicyAsksFromAWorkerAndTakesTheReplyFromAnotherThread)
{
    std::mutex mutex;
    std::vector<OverwritePolicy::Reply> pending;
    auto control = std::make_shared<OperationControl>();
    // The callback only stores the reply and returns, leaving the worker to wait. The mutex guards
    // the list, which the callback and the test thread both use.
    control->setOverwrites(OverwritePolicy::waiting([&](const Conflict&, OverwritePolicy::Reply reply) {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(reply));
    }));

    auto worker = std::async(std::launch::async, [control] {
        OperationControl::Scope bound(control);
        return OverwritePolicy::current()->decide(clash(0, 0, 1, 2));
    });
    // Polls for up to 2.5 seconds until the question is announced as the current item; the checks
    // after it need the worker to have got that far.
    for (int i = 0; i < 500 && control->snapshot().currentItem.isEmpty(); ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(control->snapshot().currentItem, u"Waiting on you: x"_s);
    EXPECT_EQ(worker.wait_for(100ms), std::future_status::timeout) << "the worker waits for the answer";
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(pending.size(), 1u);
        pending[0](OverwriteAnswer::overwrite());
        pending[0](OverwriteAnswer::skip()); // a second reply does not count
    }
    ASSERT_EQ(worker.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(worker.get(), OverwriteDecision::overwrite);
}

TEST(OverwritePolicy, AnswerGivenBeforeTheWorkerWaitsIsKept)
{
    auto policy = OverwritePolicy::waiting([](const Conflict&, OverwritePolicy::Reply reply) {
        // Joining here means the reply is complete before the callback returns, and so before
        // decide() can start waiting. The answer has to be stored, since a mere wake-up signal
        // would be lost.
        std::thread([reply] { reply(OverwriteAnswer::skip()); }).join();
    });
    EXPECT_EQ(policy->decide(clash(0, 0, 1, 2)), OverwriteDecision::skip);
    EXPECT_EQ(policy->skipped(), QSet<QString> {u"/src/x"_s});
}

TEST(OverwritePolicy, StopDoesNotWakeAWaitingQuestion)
{
    OverwritePolicy::Reply reply;
    std::mutex mutex;
    auto control = std::make_shared<OperationControl>();
    control->setOverwrites(OverwritePolicy::waiting([&](const Conflict&, OverwritePolicy::Reply r) {
        std::lock_guard lock(mutex);
        reply = std::move(r);
    }));
    auto worker = std::async(std::launch::async, [control] {
        OperationControl::Scope bound(control);
        try {
            OverwritePolicy::current()->decide(clash(0, 0, 1, 2));
            return std::string("decided");
        } catch (const Cancelled&) {
            return std::string("cancelled");
        }
    });
    for (int i = 0; i < 500; ++i) {
        std::lock_guard lock(mutex);
        if (reply)
            break;
        std::this_thread::sleep_for(5ms);
    }
    // By now the callback has handed over its reply, so the stop meets a question already asked.
    control->cancel();
    // The stop alone does not end the wait: the worker stays inside decide() until somebody
    // replies.
    EXPECT_EQ(worker.wait_for(100ms), std::future_status::timeout);
    {
        std::lock_guard lock(mutex);
        ASSERT_TRUE(reply);
        // The abort answer releases the worker, and decide() throws Cancelled there. Without a
        // reply, the get() below would block.
        reply(OverwriteAnswer::abort());
    }
    EXPECT_EQ(worker.get(), "cancelled");
}
