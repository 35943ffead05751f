#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

namespace quon {

class UserDefaults;

// Two panes side by side (horizontal) or stacked (vertical) with a 7-point divider
// the user drags. The share of the first pane is a fraction of the room without the
// divider, read from the user defaults under the autosave name when the split first
// shows and written back only when a drag ends.
class PaneSplit : public QWidget {
    Q_OBJECT

public:
    static constexpr int dividerThickness = 7;

    PaneSplit(Qt::Orientation axis, double initialFraction, int minimumLength, const QString& autosaveName,
        QWidget* first, QWidget* second, UserDefaults& defaults, QWidget* parent = nullptr);

    void setShowsSecond(bool shows);
    bool showsSecond() const { return m_showsSecond; }
    std::optional<double> fraction() const { return m_fraction; }
    QWidget* divider() const { return m_divider; }

    // The saved fraction under `name`: only a number strictly between 0 and 1.
    static std::optional<double> storedFraction(const QString& name, const UserDefaults& defaults);
    // The first pane's length in a space of `length` along the axis.
    static double lead(
        double length, std::optional<double> fraction, double initialFraction, double minimumLength, bool showsSecond);
    // The first pane's length for a drag by `translation` that began at `start`.
    static double dragLead(double start, double translation, double room, double minimumLength);
    static double room(double length) { return std::max(length - dividerThickness, 0.0); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double length() const;
    double along(QPointF point) const;
    void layoutPanes();

    Qt::Orientation m_axis;
    double m_initialFraction;
    double m_minimumLength;
    QString m_autosaveName;
    QPointer<QWidget> m_first;
    QPointer<QWidget> m_second;
    QWidget* m_divider;
    UserDefaults& m_defaults;
    bool m_showsSecond = true;
    std::optional<double> m_fraction;
    std::optional<double> m_dragStart;
    double m_pressAt = 0;
};

} // namespace quon
