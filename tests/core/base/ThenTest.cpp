#include "core/base/Then.h"

#include "StaggeredFinisher.h"

#include <QPromise>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using quon::thenInBackground;

// Qt's own continuation, attached while another thread finishes the future,
// ran twice and crashed; many rounds staggered across the finish make the two meet.
TEST(ThenInBackground, AFutureFinishedByAnotherThreadMeanwhileIsTransformedOnce)
{
    constexpr int rounds = 50000;
    quon::test::StaggeredFinisher finisher;
    std::atomic<int> transformed = 0;
    int wrong = 0;
    for (int round = 0; round < rounds; ++round) {
        QPromise<int> promise;
        promise.start();
        QFuture<int> next;
        finisher.finishWhile(promise, round, [&] {
            next = thenInBackground(promise.future(), [&](int value) {
                ++transformed;
                return value * 2;
            });
        });
        wrong += next.result() != 14;
    }
    EXPECT_EQ(transformed, rounds);
    EXPECT_EQ(wrong, 0);
}

enum class SourceEnd { result, error, cancel };

struct ThenCase {
    const char* name;
    SourceEnd end;
    bool takesFuture;
    bool transformRuns;
    // What the next future ends with: its result, or an error, or cancelled without one.
    SourceEnd expected;
};

class ThenEnding : public testing::TestWithParam<ThenCase> { };

// A result reaches either kind of transform; an error reaches only one that
// takes the future and otherwise passes on; a plain cancel runs nothing.
// Nothing here turns an event loop: the core's callers and their tests run none.
TEST_P(ThenEnding, TransformsWhatTheFutureEndedWith)
{
    const ThenCase& c = GetParam();
    for (const bool endsBefore : {true, false}) {
        SCOPED_TRACE(endsBefore ? "ended before" : "ended after");
        QPromise<int> promise;
        promise.start();
        const auto end = [&] {
            if (c.end == SourceEnd::result)
                promise.addResult(3);
            else if (c.end == SourceEnd::error)
                promise.setException(std::make_exception_ptr(std::runtime_error("broken")));
            else
                promise.future().cancel();
            promise.finish();
        };
        if (endsBefore)
            end();
        std::atomic<bool> ran = false;
        QFuture<int> next;
        if (c.takesFuture)
            next = thenInBackground(promise.future(), [&](QFuture<int> settled) {
                ran = true;
                try {
                    return settled.result() + 1;
                } catch (const std::runtime_error&) {
                    return -1;
                }
            });
        else
            next = thenInBackground(promise.future(), [&](int value) {
                ran = true;
                return value + 1;
            });
        if (!endsBefore)
            end();
        switch (c.expected) {
        case SourceEnd::result:
            EXPECT_EQ(next.result(), c.end == SourceEnd::result ? 4 : -1);
            break;
        case SourceEnd::error:
            EXPECT_THROW(next.waitForFinished(), std::runtime_error);
            break;
        case SourceEnd::cancel:
            next.waitForFinished();
            EXPECT_TRUE(next.isCanceled());
            EXPECT_EQ(next.resultCount(), 0);
            break;
        }
        EXPECT_EQ(ran, c.transformRuns);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ThenEnding,
    testing::Values(ThenCase {"ResultToValue", SourceEnd::result, false, true, SourceEnd::result},
        ThenCase {"ResultToFuture", SourceEnd::result, true, true, SourceEnd::result},
        ThenCase {"ErrorToValue", SourceEnd::error, false, false, SourceEnd::error},
        ThenCase {"ErrorToFuture", SourceEnd::error, true, true, SourceEnd::result},
        ThenCase {"CancelToValue", SourceEnd::cancel, false, false, SourceEnd::cancel},
        ThenCase {"CancelToFuture", SourceEnd::cancel, true, false, SourceEnd::cancel}),
    [](const testing::TestParamInfo<ThenCase>& info) { return info.param.name; });

// The transform's own error is the next future's.
TEST(ThenInBackground, ATransformThatThrowsFailsTheNextFuture)
{
    QFuture<int> next
        = thenInBackground(QtFuture::makeReadyFuture(1), [](int) -> int { throw std::logic_error("no"); });
    EXPECT_THROW(next.waitForFinished(), std::logic_error);
}

// A waiting transform lends its pool slot: transforms queued before the work
// that ends their sources, more of them than the pool has threads, still end.
TEST(ThenInBackground, WaitingTransformsLeaveThePoolToTheirSources)
{
    const int count = QThreadPool::globalInstance()->maxThreadCount() * 2;
    std::vector<std::shared_ptr<QPromise<int>>> sources;
    QList<QFuture<int>> chained;
    for (int i = 0; i < count; ++i) {
        sources.push_back(std::make_shared<QPromise<int>>());
        sources.back()->start();
        chained.append(thenInBackground(sources.back()->future(), [](int value) { return value + 1; }));
    }
    for (int i = 0; i < count; ++i)
        quon::inBackground([source = sources[i], i] {
            source->addResult(i);
            source->finish();
        });
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(chained[i].result(), i + 1);
}

} // namespace
