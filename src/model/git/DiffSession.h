#pragma once

#include "core/git/DiffRunner.h"
#include "model/preview/PreviewZoom.h"

#include <QObject>
#include <QUuid>
#include <optional>
#include <stop_token>

namespace quon {

// One comparison in a diff window: runs diff once and holds its outcome and
// the window's own text size. Lives on the main thread; stopping it
// terminates a diff still running and drops what it would have given.
class DiffSession final : public QObject {
    Q_OBJECT

public:
    struct State {
        enum class Kind { running, done, failed };
        Kind kind = Kind::running;
        DiffResult result; // done
        QString failure; // failed: the message shown
        bool operator==(const State&) const = default;
    };

    static constexpr double smallest = 6;
    static constexpr double largest = 72;

    DiffSession(DiffRunner::Mode mode, QString left, QString right, QObject* parent = nullptr);
    ~DiffSession() override;

    const QUuid& id() const { return m_id; }
    DiffRunner::Mode mode() const { return m_mode; }
    const QString& left() const { return m_left; }
    const QString& right() const { return m_right; }
    const State& state() const { return m_state; }
    // None: the list font's size.
    const std::optional<double>& fontSize() const { return m_fontSize; }
    double currentSize() const;

    // "Diff: src/a.txt ↔ old/a.txt".
    QString title() const;
    // "Running diff…", "Identical", "Different", "diff exited with 2", …
    QString summary() const;
    QString text() const;

    void zoom(const PreviewZoom& zoom);
    // Runs the comparison once.
    void start(const DiffRunner& runner);
    // Ends a run still going; its outcome is dropped.
    void stop();

    // The last two components of a path joined by "/".
    static QString shortForm(const QString& path);

signals:
    void stateChanged();
    void fontSizeChanged();

private:
    void setState(const State& state);

    const QUuid m_id = QUuid::createUuid();
    const DiffRunner::Mode m_mode;
    const QString m_left;
    const QString m_right;
    State m_state;
    std::optional<double> m_fontSize;
    std::optional<std::stop_source> m_task;
};

} // namespace quon
