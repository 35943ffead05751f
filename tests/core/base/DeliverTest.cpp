/*
 * Checks when `deliver` calls its handler: once for a result or an error, and not at all for a
 * plain cancel or a receiver already gone. Each test starts a promise, attaches a handler and ends
 * the promise, in some cases before attaching. The tests then turn the event loop by hand before
 * they look at what the handler left in their locals.
 */
#include "core/base/Deliver.h"

#include "StaggeredFinisher.h"
#include "support/CoreApplication.h"

#include <QPromise>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using quon::deliver;

// No event loop runs in these tests, so what a finished future posts waits until this is called.
void turnEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Attaching to a future at the moment another thread finishes it is where a
// continuation ran twice and crashed; many rounds make the two meet.
TEST(Deliver, AFutureFinishedByAnotherThreadMeanwhileReachesTheHandlerOnce)
{
    quon::test::coreApplication();
    QObject receiver;
    constexpr int rounds = 50000;
    // Plain ints, though another thread finishes the promises: the counts rely on the handler
    // running on this thread.
    int handled = 0;
    int wrong = 0;
    {
        // The inner scope ends the finisher's thread before the last events are turned and the
        // counts are read.
        quon::test::StaggeredFinisher finisher;
        for (int round = 0; round < rounds; ++round) {
            QPromise<int> promise;
            promise.start();
            finisher.finishWhile(promise, round, [&] {
                deliver(promise.future(), &receiver, [&](QFuture<int> settled) {
                    ++handled;
                    wrong += settled.result() != 7;
                });
            });
            // Keeps deliveries from piling up over the 50,000 rounds.
            if (round % 100 == 99)
                turnEvents();
        }
    }
    turnEvents();
    EXPECT_EQ(handled, rounds);
    EXPECT_EQ(wrong, 0);
}

enum class Ending { result, error, cancel };

// `reachesHandler` is what must hold at the end; the handler is expected at once only if
// `endsBeforeDeliver` is true as well.
struct EndingCase {
    const char* name;
    Ending ending;
    bool endsBeforeDeliver;
    bool reachesHandler;
};

class DeliverEnding : public testing::TestWithParam<EndingCase> { };

// A result or an error reaches the handler, at once when the future has ended
// already; a plain cancel reaches nothing.
TEST_P(DeliverEnding, ReachesTheHandlerUnlessCancelledWithoutAnError)
{
    quon::test::coreApplication();
    const EndingCase& c = GetParam();
    QObject receiver;
    QPromise<int> promise;
    promise.start();
    const auto end = [&] {
        switch (c.ending) {
        case Ending::result:
            promise.addResult(3);
            break;
        case Ending::error:
            promise.setException(std::make_exception_ptr(std::runtime_error("broken")));
            break;
        case Ending::cancel:
            promise.future().cancel();
            break;
        }
        // A result, an exception or a cancel does not finish the promise by itself, so each ending
        // needs this call.
        promise.finish();
    };
    if (c.endsBeforeDeliver)
        end();
    std::optional<QFuture<int>> got;
    deliver(promise.future(), &receiver, [&](QFuture<int> settled) { got = settled; });
    // No events have been turned yet, so a future that had already ended must be handled inside
    // `deliver` itself. ErrorBefore expects a value here, ErrorLater and CancelBefore none.
    EXPECT_EQ(got.has_value(), c.endsBeforeDeliver && c.reachesHandler) << "handled at once";
    if (!c.endsBeforeDeliver)
        end();
    turnEvents();
    ASSERT_EQ(got.has_value(), c.reachesHandler);
    if (!got)
        return;
    // The error is still stored in the future the handler got, and waiting on it throws it again.
    if (c.ending == Ending::error)
        EXPECT_THROW(got->waitForFinished(), std::runtime_error);
    else
        EXPECT_EQ(got->result(), 3);
}

INSTANTIATE_TEST_SUITE_P(Endings, DeliverEnding,
    testing::Values(EndingCase {"ResultLater", Ending::result, false, true},
        EndingCase {"ResultBefore", Ending::result, true, true}, EndingCase {"ErrorLater", Ending::error, false, true},
        EndingCase {"ErrorBefore", Ending::error, true, true}, EndingCase {"CancelLater", Ending::cancel, false, false},
        EndingCase {"CancelBefore", Ending::cancel, true, false}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST(Deliver, AReceiverGoneBeforeTheEndGetsNothing)
{
    quon::test::coreApplication();
    QPromise<int> promise;
    promise.start();
    bool handled = false;
    {
        // The receiver dies with this scope, while the promise is still open. Turning events after
        // the finish gives a stray call its chance to show.
        QObject receiver;
        deliver(promise.future(), &receiver, [&](QFuture<int>) { handled = true; });
    }
    promise.addResult(1);
    promise.finish();
    turnEvents();
    EXPECT_FALSE(handled);
}

// The watcher is not the receiver's: a handler that deletes its receiver must not pull it away mid-signal.
TEST(Deliver, AHandlerMayDeleteItsReceiver)
{
    quon::test::coreApplication();
    QPromise<int> promise;
    promise.start();
    // On the heap, since the handler is what deletes it.
    auto* receiver = new QObject;
    bool handled = false;
    deliver(promise.future(), receiver, [&](QFuture<int>) {
        handled = true;
        delete receiver;
    });
    promise.addResult(1);
    promise.finish();
    turnEvents();
    EXPECT_TRUE(handled);
}

} // namespace
