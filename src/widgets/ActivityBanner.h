#pragma once

#include "model/window/Activity.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;

namespace quon {

class ElidedLabel;
class Spinner;

// The busy banner of a panel or view: invisible for the first 0.3 seconds of
// an activity, so quick work never flickers; then a spinner, the text, the
// seconds since it began from the second second on, and Stop when the work can
// be stopped. It floats over its parent, at the bottom centre or the centre,
// sized to its content.
class ActivityBanner final : public QWidget {
    Q_OBJECT

public:
    static constexpr int delayMs = 300;

    // `where`: Qt::AlignBottom (the bottom centre of a list) or Qt::AlignCenter.
    ActivityBanner(QWidget* parent, Qt::Alignment where);

    // A new activity (another id) starts the delay again; none hides the banner at once.
    void setActivity(const std::optional<Activity>& activity);
    const std::optional<Activity>& activity() const { return m_activity; }
    // Whether the delay has passed for the current activity.
    bool isShown() const { return m_shown; }

    // "7 s" from two seconds on, else nothing.
    static QString elapsedText(qint64 seconds);

    QLabel* elapsedLabel() const { return m_elapsed; }
    QPushButton* stopButton() const { return m_stop; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reveal();
    void tick();
    void place();

    Qt::Alignment m_where;
    std::optional<Activity> m_activity;
    bool m_shown = false;
    QTimer m_delay;
    QTimer m_clock;
    Spinner* m_spinner;
    ElidedLabel* m_text;
    QLabel* m_elapsed;
    QPushButton* m_stop;
};

} // namespace quon
