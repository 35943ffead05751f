#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace quon {

class OverwritePolicy;

// The one object a running file operation and the user share: pause, resume and
// stop travel one way, progress and the overwrite policy the other. Every field
// is guarded by one lock; paused workers wait on its condition. The stop is
// also mirrored in an atomic flag so that asking for it costs no lock.
class OperationControl final {
public:
    struct Snapshot {
        QString currentItem;
        int64_t filesDone = 0;
        int64_t bytesDone = 0; // includes the bytes copied so far of the file under way
        std::optional<int64_t> totalFiles;
        std::optional<int64_t> totalBytes;
        bool isPaused = false;
        bool isCancelled = false; // never cleared

        // Done part of the work, capped at 1.0; nothing when no total is known.
        std::optional<double> fraction() const;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    // The first failure the byte copier reported during the current copy.
    struct CopyFailure {
        QString path;
        int32_t code = 0;
    };

    // An item the operation left out, and why; the user reads these when it ends.
    struct Skip {
        QString item;
        QString reason;
        friend bool operator==(const Skip&, const Skip&) = default;
    };

    struct Totals {
        int64_t files = 0;
        int64_t bytes = 0;
        friend bool operator==(const Totals&, const Totals&) = default;
    };

    // Binds a control to the current thread for the scope's life; the previous
    // binding comes back afterwards. Work handed to another thread takes the
    // control along and binds it there again.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<OperationControl> control);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<OperationControl> m_previous;
    };

    OperationControl();

    // The control bound to the running thread, if any.
    static std::shared_ptr<OperationControl> current();
    // `job` wrapped so that it runs under the calling thread's control on
    // whatever thread runs it.
    template<typename F> static auto carried(F job)
    {
        return [control = current(), job = std::move(job)]() mutable {
            Scope scope(std::move(control));
            return job();
        };
    }

    void pause();
    void resume();
    void cancel();
    // Blocks while paused; throws quon::Cancelled once stopped.
    void checkpoint();
    // The pause-and-stop step without the throw: waits while paused, then
    // answers whether the operation may go on.
    bool waitUnlessStopped();
    // Lock-free, for walks that ask once per entry.
    bool isCancelled() const;
    Snapshot snapshot() const;

    void setTotals(int64_t files, int64_t bytes);
    void begin(const QString& file);
    void progress(int64_t fileBytes);
    void finishFile(std::optional<int64_t> bytes = std::nullopt);
    void skipAhead(int64_t files, int64_t bytes);
    void working(const QString& item);
    void report(const std::optional<QString>& item, int64_t filesDone, int64_t bytesDone);

    // Records `item` as left out, among the overwrite policy's skipped paths too.
    void noteSkipped(const QString& item, const QString& reason);
    QList<Skip> skips() const;

    std::shared_ptr<OverwritePolicy> overwrites() const;
    void setOverwrites(std::shared_ptr<OverwritePolicy> policy);

    // Bookkeeping of the byte copier: the first failure of one copy wins.
    void clearCopyFailure();
    void recordCopyFailure(const QString& path, int32_t code);
    std::optional<CopyFailure> takeCopyFailure();

    // Files and bytes under local paths, links not followed, folders not
    // counted; unreadable entries are left out and a stop of `control` returns
    // what was counted so far.
    static Totals measure(const QStringList& paths, const OperationControl* control = nullptr);

private:
    void closeFile(); // lock held

    mutable std::mutex m_mutex;
    std::atomic<bool> m_stopped {false}; // m_state.isCancelled, readable without the lock
    std::condition_variable m_condition;
    Snapshot m_state;
    int64_t m_completedBytes = 0;
    int64_t m_currentBytes = 0;
    bool m_fileOpen = false;
    std::shared_ptr<OverwritePolicy> m_policy;
    std::optional<CopyFailure> m_copyFailure;
    QList<Skip> m_skips;
};

} // namespace quon
