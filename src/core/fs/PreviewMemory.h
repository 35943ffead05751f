#pragma once

#include "core/base/SerialExecutor.h"
#include "core/base/SqliteDatabase.h"

#include <QFuture>
#include <QMap>
#include <QString>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace quon {

// Remembers, per previewed file, the preview options the user chose last, in the
// table preview_options of "state.sqlite". Failures are silent: a database that
// cannot be used reads as nothing remembered and loses writes.
//
// Writes leave the caller at once: they wait in memory, where reads see them, and
// a serial worker stores them a moment later, one write per option however often
// it changed meanwhile (a zoom by the wheel changes it many times a second). The
// database is shared with other stores of the program: a statement that finds it
// locked waits for it a while instead of failing.
class PreviewMemory {
public:
    enum class Field { fontSize, lineNumbers, imageZoom, rotation, alternateView };

    // The column that keeps a field, and back; nothing for any other text.
    static QString column(Field field);
    static std::optional<Field> field(const QString& column);

    struct Remembered {
        std::optional<double> fontSize;
        std::optional<bool> lineNumbers;
        std::optional<double> imageZoom;
        std::optional<qint64> rotation; // quarter turns clockwise
        std::optional<bool> alternateView;
        bool operator==(const Remembered&) const = default;
    };

    // How long a write waits for later changes of the same options.
    static constexpr std::chrono::milliseconds gatheringTime {250};
    // How long a statement waits for another connection's lock on the database.
    static constexpr std::chrono::milliseconds lockWait {3000};

    // The one instance the program uses, on the state folder's database; what it
    // holds is stored when the program exits.
    static PreviewMemory& shared();

    explicit PreviewMemory(const QString& path, std::chrono::milliseconds gathering = gatheringTime);
    ~PreviewMemory(); // stores what waits
    PreviewMemory(const PreviewMemory&) = delete;
    PreviewMemory& operator=(const PreviewMemory&) = delete;

    // Nothing when no row exists for the path or the database cannot be read.
    // Blocks while the database is busy: a window recalls through `recall`.
    std::optional<Remembered> remembered(const QString& path);
    // `remembered` on a thread of the memory's own, in the order asked.
    QFuture<std::optional<Remembered>> recall(const QString& path);
    // Sets one option of one path; Booleans as 1.0 and 0.0, the rotation whole.
    void remember(Field field, double value, const QString& path);
    // Returns once every option remembered so far is stored.
    void flush();

private:
    using Values = std::array<std::optional<double>, 5>; // by Field
    void storeWaiting();
    void store(const QMap<QString, Values>& batch);

    SqliteDatabase m_db;
    std::mutex m_dbLock; // the connection is used from the caller's thread and the worker
    const std::chrono::milliseconds m_gathering;
    std::mutex m_lock; // guards what follows
    std::condition_variable m_hurry;
    QMap<QString, Values> m_waiting; // remembered, not yet known to be stored
    bool m_storeQueued = false;
    bool m_hurrying = false;
    // Last: they stop first.
    SerialExecutor m_reader {"quon.prevread"};
    SerialExecutor m_worker {"quon.previewmem"};
};

} // namespace quon
