/*
 * Keeps the shared state of a running operation behind one mutex and binds it to threads through a
 * thread-local pointer, which Scope swaps in and out. Workers call checkpoint or waitUnlessStopped
 * between steps and sleep there until resume or cancel wakes them. Progress is a tally of finished
 * files plus the bytes of the open one, moved on by begin, progress and finishFile. measure counts
 * files and bytes with nftw, whose callback reaches its counters through thread-local pointers.
 */
#include "core/ops/OperationControl.h"

#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/ops/OverwritePolicy.h"

#include <algorithm>
#include <ftw.h>
#include <limits>
#include <sys/stat.h>

namespace quon {

namespace {

thread_local std::shared_ptr<OperationControl> boundControl;

// Clamps instead of wrapping. Overflow needs both operands to have the same sign, so the sign of
// `b` alone tells which limit was passed.
int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

} // namespace

std::optional<double> OperationControl::Snapshot::fraction() const
{
    // Bytes are preferred, but a byte total of 0 falls through to files: one of four empty files
    // done gives 0.25.
    double ratio = 0;
    if (totalBytes && *totalBytes > 0)
        ratio = double(bytesDone) / double(*totalBytes);
    else if (totalFiles && *totalFiles > 0)
        ratio = double(filesDone) / double(*totalFiles);
    else
        return std::nullopt;
    return std::min(ratio, 1.0);
}

// Scopes on one thread must end in reverse order of creation, since each puts back the binding it
// found.
OperationControl::Scope::Scope(std::shared_ptr<OperationControl> control) : m_previous(std::move(boundControl))
{
    boundControl = std::move(control);
}

OperationControl::Scope::~Scope()
{
    boundControl = std::move(m_previous);
}

OperationControl::OperationControl() : m_policy(OverwritePolicy::refusing()) { }

std::shared_ptr<OperationControl> OperationControl::current()
{
    return boundControl;
}

void OperationControl::pause()
{
    std::lock_guard lock(m_mutex);
    // A pause after a stop is ignored, so a snapshot never shows both.
    if (!m_state.isCancelled)
        m_state.isPaused = true;
}

void OperationControl::resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_state.isPaused = false;
    }
    m_condition.notify_all();
}

void OperationControl::cancel()
{
    {
        std::lock_guard lock(m_mutex);
        m_state.isPaused = false;
        m_state.isCancelled = true;
        // Set under the lock together with the state, so the two change as one for anyone holding
        // it.
        m_stopped.store(true, std::memory_order_release);
    }
    m_condition.notify_all();
}

bool OperationControl::waitUnlessStopped()
{
    std::unique_lock lock(m_mutex);
    // The lock is released while waiting, and the condition is tested again on each wake-up; a
    // stop ends the wait even without a resume.
    m_condition.wait(lock, [this] { return !m_state.isPaused || m_state.isCancelled; });
    return !m_state.isCancelled;
}

void OperationControl::checkpoint()
{
    if (!waitUnlessStopped())
        throw Cancelled();
}

bool OperationControl::isCancelled() const
{
    return m_stopped.load(std::memory_order_acquire);
}

OperationControl::Snapshot OperationControl::snapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

void OperationControl::setTotals(int64_t files, int64_t bytes)
{
    std::lock_guard lock(m_mutex);
    m_state.totalFiles = files;
    m_state.totalBytes = bytes;
}

void OperationControl::closeFile()
{
    // Makes closing repeatable: finishFile followed by begin counts the file once.
    if (!m_fileOpen)
        return;
    m_fileOpen = false;
    m_state.filesDone += 1;
    m_completedBytes = saturatingAdd(m_completedBytes, m_currentBytes);
    m_currentBytes = 0;
    m_state.bytesDone = m_completedBytes;
}

void OperationControl::begin(const QString& file)
{
    std::lock_guard lock(m_mutex);
    closeFile();
    m_state.currentItem = file;
    m_currentBytes = 0;
    m_fileOpen = true;
}

// `fileBytes` is the running total of the open file, not an increment: with 100 bytes completed,
// calls with 10 and then 30 show 110 and 130.
void OperationControl::progress(int64_t fileBytes)
{
    std::lock_guard lock(m_mutex);
    m_currentBytes = fileBytes;
    m_state.bytesDone = saturatingAdd(m_completedBytes, fileBytes);
}

void OperationControl::finishFile(std::optional<int64_t> bytes)
{
    std::lock_guard lock(m_mutex);
    // A given count replaces the last progress value; without one, that value stands as the file's
    // size.
    if (bytes)
        m_currentBytes = *bytes;
    closeFile();
}

void OperationControl::skipAhead(int64_t files, int64_t bytes)
{
    std::lock_guard lock(m_mutex);
    closeFile();
    m_state.filesDone += files;
    m_completedBytes = saturatingAdd(m_completedBytes, bytes);
    m_state.bytesDone = m_completedBytes;
}

void OperationControl::working(const QString& item)
{
    std::lock_guard lock(m_mutex);
    m_state.currentItem = item;
}

void OperationControl::report(const std::optional<QString>& item, int64_t filesDone, int64_t bytesDone)
{
    std::lock_guard lock(m_mutex);
    if (item)
        m_state.currentItem = *item;
    // Takes absolute figures and leaves m_completedBytes alone, so a later progress or closed file
    // sets bytesDone from that tally again.
    m_state.filesDone = m_state.totalFiles ? std::min(filesDone, *m_state.totalFiles) : filesDone;
    m_state.bytesDone = bytesDone;
}

void OperationControl::noteSkipped(const QString& item, const QString& reason)
{
    std::shared_ptr<OverwritePolicy> policy;
    {
        std::lock_guard lock(m_mutex);
        m_skips.append({item, reason});
        // Copied so that the policy is called after the lock is released, and stays alive if
        // setOverwrites replaces it meanwhile.
        policy = m_policy;
    }
    if (policy)
        policy->noteSkipped(item);
}

QList<OperationControl::Skip> OperationControl::skips() const
{
    std::lock_guard lock(m_mutex);
    return m_skips;
}

std::shared_ptr<OverwritePolicy> OperationControl::overwrites() const
{
    std::lock_guard lock(m_mutex);
    return m_policy;
}

void OperationControl::setOverwrites(std::shared_ptr<OverwritePolicy> policy)
{
    std::lock_guard lock(m_mutex);
    m_policy = std::move(policy);
}

void OperationControl::clearCopyFailure()
{
    std::lock_guard lock(m_mutex);
    m_copyFailure.reset();
}

void OperationControl::recordCopyFailure(const QString& path, int32_t code)
{
    std::lock_guard lock(m_mutex);
    if (!m_copyFailure)
        m_copyFailure = CopyFailure {path, code};
}

std::optional<OperationControl::CopyFailure> OperationControl::takeCopyFailure()
{
    std::lock_guard lock(m_mutex);
    // Reads and empties in one step, so a failure is handed out once.
    return std::exchange(m_copyFailure, std::nullopt);
}

namespace {

// nftw passes no context: the walk of one thread keeps its counters here.
thread_local OperationControl::Totals* walkTotals = nullptr;
thread_local const OperationControl* walkControl = nullptr;

int countEntry(const char*, const struct stat* info, int type, struct FTW* where)
{
    // Level 0 is the folder being measured, which is not counted itself.
    if (where->level == 0)
        return 0;
    if (walkControl && walkControl->isCancelled())
        return 1;
    // For FTW_NS the stat data is undefined, so this test must come before `info` is read.
    if (type == FTW_NS || type == FTW_D || type == FTW_DNR || type == FTW_DP)
        return 0;
    walkTotals->files += 1;
    walkTotals->bytes = saturatingAdd(walkTotals->bytes, info->st_size);
    return 0;
}

} // namespace

OperationControl::Totals OperationControl::measure(const QStringList& paths, const OperationControl* control)
{
    Totals totals;
    for (const QString& path : paths) {
        const QByteArray bytes = FileName::encode(path);
        struct stat info { };
        if (::lstat(bytes.constData(), &info) != 0)
            continue;
        // Handled here because countEntry would pass over it as level 0.
        if (!S_ISDIR(info.st_mode)) {
            totals.files += 1;
            totals.bytes = saturatingAdd(totals.bytes, info.st_size);
            continue;
        }
        walkTotals = &totals;
        walkControl = control;
        // FTW_PHYS keeps links unfollowed; 64 limits the directories nftw holds open at once.
        const int stopped = ::nftw(bytes.constData(), countEntry, 64, FTW_PHYS);
        walkTotals = nullptr;
        walkControl = nullptr;
        // Only countEntry's stop returns 1; a walk that fails gives -1, and the next path is still
        // measured.
        if (stopped == 1)
            return totals;
    }
    return totals;
}

} // namespace quon
