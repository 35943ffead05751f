#pragma once

#include "core/search/FileSearchHit.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

namespace quon {

// The throttle between a search walk and its caller: hits go out 500 at a
// time, or once a quarter of a second has passed since the last report.
class SearchBatch {
public:
    // Called on the walk's thread, one call at a time; the walk waits for it.
    using Report = std::function<void(const FileSearchHits& hits, const QString& scanning)>;

    static constexpr qsizetype size = 500;
    static constexpr qint64 intervalMs = 250;

    // `interval` other than the default is for tests that must not depend on the clock.
    explicit SearchBatch(Report report, qint64 interval = intervalMs);

    void add(FileSearchHit hit);
    // Reports what is pending when the interval has passed, hits or none.
    void flushIfDue();
    // Reports what is pending now, with `scanning` as the place.
    void flush();

    const QString& current() const { return m_current; }
    void setCurrent(const QString& place) { m_current = place; }

private:
    bool due() const;

    Report m_report;
    qint64 m_interval;
    FileSearchHits m_pending;
    QElapsedTimer m_last; // since the last report
    QString m_current;
};

} // namespace quon
