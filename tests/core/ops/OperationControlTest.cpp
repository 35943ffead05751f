/*
 * Tests the object through which a running file operation is paused, stopped and measured. A
 * worker calls checkpoint(), which blocks while paused and throws Cancelled after a stop, while
 * another thread steers it and reads snapshots. Further tests follow the file and byte counts, the
 * fraction derived from them, the first recorded copy failure and the binding of a control to a
 * thread. The last one measures a tree on disk.
 */
#include "core/ops/OperationControl.h"
#include "core/base/Error.h"
#include "support/TempDir.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

using quon::OperationControl;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs `checkpoint()` on a worker and tells how it ended: "returned" or "cancelled".
std::future<std::string> checkpointOnWorker(const std::shared_ptr<OperationControl>& control)
{
    // The async policy demands a thread of its own; a deferred task would only run inside get()
    // and never show as blocked. Capturing the shared pointer by value keeps the control alive for
    // the worker.
    return std::async(std::launch::async, [control] {
        try {
            control->checkpoint();
            return std::string("returned");
        } catch (const quon::Cancelled&) {
            return std::string("cancelled");
        }
    });
}

} // namespace

TEST(OperationControl, PausedCheckpointIsReleasedByResumeOrCancel)
{
    for (const bool stop : {false, true}) {
        auto control = std::make_shared<OperationControl>();
        control->pause();
        auto worker = checkpointOnWorker(control);
        // A timeout is the wanted result here: the worker is still held inside checkpoint().
        EXPECT_EQ(worker.wait_for(100ms), std::future_status::timeout) << "a paused checkpoint must block";
        stop ? control->cancel() : control->resume();
        ASSERT_EQ(worker.wait_for(5s), std::future_status::ready);
        EXPECT_EQ(worker.get(), stop ? "cancelled" : "returned");
    }
}

TEST(OperationControl, StopIsFinalAndClearsThePause)
{
    OperationControl control;
    control.pause();
    control.cancel();
    EXPECT_FALSE(control.snapshot().isPaused);
    control.pause();
    EXPECT_FALSE(control.snapshot().isPaused) << "pausing after a stop is refused";
    // Resuming lifts a pause only; the stop stays in force and checkpoint() still throws.
    control.resume();
    EXPECT_TRUE(control.isCancelled());
    EXPECT_THROW(control.checkpoint(), quon::Cancelled);
}

TEST(OperationControl, CountsFilesAndBytes)
{
    OperationControl control;
    control.begin(u"a"_s);
    control.progress(40);
    control.begin(u"b"_s); // closes a with its 40 bytes
    EXPECT_EQ(control.snapshot().filesDone, 1);
    EXPECT_EQ(control.snapshot().bytesDone, 40);
    EXPECT_EQ(control.snapshot().currentItem, u"b"_s);
    control.progress(10);
    control.skipAhead(3, 100); // closes b with its 10 bytes, then adds 3 files
    // One file each for a and b plus the 3 skipped gives 5, and 40 + 10 + 100 bytes give 150.
    EXPECT_EQ(control.snapshot().filesDone, 5);
    EXPECT_EQ(control.snapshot().bytesDone, 150);

    control.finishFile(999); // no file open: dropped
    EXPECT_EQ(control.snapshot().filesDone, 5);
    EXPECT_EQ(control.snapshot().bytesDone, 150);
    control.begin(u"c"_s);
    // The open file c is closed with 7 bytes: 150 becomes 157 and the file count goes from 5 to 6.
    control.finishFile(7);
    EXPECT_EQ(control.snapshot().filesDone, 6);
    EXPECT_EQ(control.snapshot().bytesDone, 157);

    control.setTotals(10, 1000);
    // Reported counts replace the running ones rather than adding to them: 157 bytes become 5000.
    // The missing name leaves c as the current item.
    control.report(std::nullopt, 12, 5000);
    EXPECT_EQ(control.snapshot().filesDone, 10) << "capped at the total";
    EXPECT_EQ(control.snapshot().bytesDone, 5000) << "bytes are not capped";
    EXPECT_EQ(control.snapshot().currentItem, u"c"_s);
}

TEST(OperationControl, ByteCountsSaturate)
{
    OperationControl control;
    const int64_t max = std::numeric_limits<int64_t>::max();
    control.skipAhead(1, max - 5);
    // The plain sum would pass the int64_t maximum by 95, which is undefined for signed numbers,
    // so the count stops at the maximum.
    control.skipAhead(1, 100);
    EXPECT_EQ(control.snapshot().bytesDone, max);
}

TEST(OperationControl, Fraction)
{
    struct Case {
        std::optional<int64_t> totalFiles, totalBytes;
        int64_t filesDone, bytesDone;
        std::optional<double> expected;
    };
    // Bytes decide when their total is above zero: 30 of 100 gives 0.30, although 1 of 4 files is
    // done. With a byte total of 0 the files decide, giving 0.25. Without a usable total there is
    // no fraction, and 300 of 100 is held at 1.0.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 3, 30, std::nullopt},
        {0, 0, 3, 30, std::nullopt},
        {4, 0, 1, 30, 0.25},
        {4, 100, 1, 30, 0.30},
        {4, 100, 9, 300, 1.0},
    };
    for (const Case& c : cases) {
        OperationControl::Snapshot s;
        s.totalFiles = c.totalFiles;
        s.totalBytes = c.totalBytes;
        s.filesDone = c.filesDone;
        s.bytesDone = c.bytesDone;
        EXPECT_EQ(s.fraction(), c.expected);
    }
}

TEST(OperationControl, FirstCopyFailureWins)
{
    OperationControl control;
    control.recordCopyFailure(u"/a"_s, 28);
    control.recordCopyFailure(u"/b"_s, 5);
    const auto failure = control.takeCopyFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, u"/a"_s);
    EXPECT_EQ(failure->code, 28);
    // Taking the failure also clears it, and the later one for /b was not kept in reserve.
    EXPECT_FALSE(control.takeCopyFailure());
}

TEST(OperationControl, BindingIsPerThreadAndScoped)
{
    auto outer = std::make_shared<OperationControl>();
    auto inner = std::make_shared<OperationControl>();
    EXPECT_EQ(OperationControl::current(), nullptr);
    {
        OperationControl::Scope bindOuter(outer);
        {
            OperationControl::Scope bindInner(inner);
            EXPECT_EQ(OperationControl::current(), inner);
        }
        // The end of the inner scope brings back the outer binding instead of clearing it.
        EXPECT_EQ(OperationControl::current(), outer);
        // A new thread starts unbound even while its creator has a control bound.
        std::thread([] { EXPECT_EQ(OperationControl::current(), nullptr); }).join();
    }
    EXPECT_EQ(OperationControl::current(), nullptr);
}

TEST(OperationControl, MeasuresWithoutFollowingLinks)
{
    quon::test::TempDir dir;
    dir.write(u"tree/a"_s, "123");
    dir.write(u"tree/sub/b"_s, "12345");
    dir.mkdir(u"tree/empty"_s);
    QFile::link(dir.file(u"tree"_s), dir.file(u"link"_s));
    using Totals = OperationControl::Totals;
    // Two files of 3 and 5 bytes; the folders, the empty one included, add neither files nor
    // bytes.
    EXPECT_EQ(OperationControl::measure({dir.file(u"tree"_s)}), (Totals {2, 8}));
    EXPECT_EQ(OperationControl::measure({dir.file(u"missing"_s)}), (Totals {0, 0}));
    // A symbolic link's size is the byte length of the path it holds, hence UTF-8 bytes and not
    // characters.
    const int64_t linkSize = dir.file(u"tree"_s).toUtf8().size();
    // The link counts as one file of its own size and the tree behind it is not entered; tree/a
    // adds the other file and 3 bytes.
    EXPECT_EQ(OperationControl::measure({dir.file(u"link"_s), dir.file(u"tree/a"_s)}), (Totals {2, linkSize + 3}));

    OperationControl stopped;
    stopped.cancel();
    // A stopped control ends the measuring with empty totals, not with an exception.
    EXPECT_EQ(OperationControl::measure({dir.file(u"tree"_s)}, &stopped), (Totals {0, 0}));
}
