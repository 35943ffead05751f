/*
 * Lays two widgets and a divider out along one axis from a single fraction. Resizes, drag steps
 * and toggling the second pane all end in layoutPanes(), which turns the fraction into pixels
 * through lead(). Dragging runs through an event filter on the divider: the press notes the
 * pointer, moves turn its distance into a new fraction, and the release stores it. Until a stored
 * value or a drag sets the fraction, the initial one applies.
 */
#include "widgets/PaneSplit.h"

#include "model/settings/Theme.h"
#include "model/settings/UserDefaults.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace quon {

namespace {

// The divider paints the theme's splitter colour and shows the resize cursor.
class Divider : public QWidget {
public:
    Divider(Qt::Orientation axis, QWidget* parent) : QWidget(parent)
    {
        setCursor(axis == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::splitter().resolve(palette())); }
};

} // namespace

PaneSplit::PaneSplit(Qt::Orientation axis, double initialFraction, int minimumLength, const QString& autosaveName,
    QWidget* first, QWidget* second, UserDefaults& defaults, QWidget* parent)
    : QWidget(parent), m_axis(axis), m_initialFraction(initialFraction), m_minimumLength(minimumLength),
      m_autosaveName(autosaveName), m_first(first), m_second(second), m_divider(new Divider(axis, this)),
      m_defaults(defaults)
{
    first->setParent(this);
    second->setParent(this);
    m_divider->installEventFilter(this);
}

void PaneSplit::setShowsSecond(bool shows)
{
    m_showsSecond = shows;
    m_divider->setVisible(shows);
    if (m_second)
        m_second->setVisible(shows);
    layoutPanes();
}

std::optional<double> PaneSplit::storedFraction(const QString& name, const UserDefaults& defaults)
{
    const QVariant value = defaults.object(name);
    // Only a double counts; text or an integer is refused even if it could be converted.
    if (value.typeId() != QMetaType::Double)
        return std::nullopt;
    const double x = value.toDouble();
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(x > 0 && x < 1))
        return std::nullopt;
    return x;
}

double PaneSplit::lead(
    double length, std::optional<double> fraction, double initialFraction, double minimumLength, bool showsSecond)
{
    if (!showsSecond)
        return length;
    const double r = room(length);
    // With no room for both minimums the panes share evenly. This also keeps the lower bound of
    // the clamp below from passing its upper one, which would be undefined behaviour.
    if (r <= 2 * minimumLength)
        return r / 2;
    // For a length of 607, a fraction of 0.1 and a minimum of 100, the room is 600 and the 60 is
    // raised to 100.
    return std::clamp(fraction.value_or(initialFraction) * r, minimumLength, r - minimumLength);
}

double PaneSplit::dragLead(double start, double translation, double room, double minimumLength)
{
    if (room <= 2 * minimumLength)
        return room / 2;
    return std::clamp(start + translation, minimumLength, room - minimumLength);
}

double PaneSplit::length() const
{
    return m_axis == Qt::Horizontal ? width() : height();
}

double PaneSplit::along(QPointF point) const
{
    return m_axis == Qt::Horizontal ? point.x() : point.y();
}

void PaneSplit::layoutPanes()
{
    const double total = length();
    const int first = qRound(lead(total, m_fraction, m_initialFraction, m_minimumLength, m_showsSecond));
    // The second pane gets what rounding leaves, so no gap appears: a room of 101 shared evenly
    // gives 50.5, rounded to 51, and leaves 50. The floor of 0 covers a split thinner than its
    // divider.
    const int rest = std::max(int(total) - first - dividerThickness, 0);
    const bool horizontal = m_axis == Qt::Horizontal;
    const auto place = [&](QWidget* widget, int at, int extent) {
        if (widget)
            widget->setGeometry(horizontal ? QRect(at, 0, extent, height()) : QRect(0, at, width(), extent));
    };
    place(m_first, 0, first);
    if (m_showsSecond) {
        place(m_divider, first, dividerThickness);
        place(m_second, first + dividerThickness, rest);
    }
}

void PaneSplit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanes();
}

void PaneSplit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Read only while there is no fraction, so showing the split again does not replace a dragged
    // one.
    if (!m_fraction && !m_autosaveName.isEmpty()) {
        m_fraction = storedFraction(m_autosaveName, m_defaults);
        layoutPanes();
    }
}

bool PaneSplit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_divider)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Global positions are needed because the divider moves during the drag, and local ones
        // would shift with it.
        m_pressAt = along(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseMove: {
        const double r = room(length());
        // The first move fixes the starting length and later moves add the whole distance since
        // the press, so rounding does not build up and a pointer gone past a limit must come back
        // before the divider follows.
        if (!m_dragStart)
            m_dragStart = lead(length(), m_fraction, m_initialFraction, m_minimumLength, true);
        const double translation = along(static_cast<QMouseEvent*>(event)->globalPosition()) - m_pressAt;
        const double moved = dragLead(*m_dragStart, translation, r, m_minimumLength);
        // The room is 0 when the split is no longer than its divider, which would divide by zero.
        m_fraction = r > 0 ? moved / r : m_initialFraction;
        layoutPanes();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragStart.reset();
        if (!m_autosaveName.isEmpty() && m_fraction)
            m_defaults.set(m_autosaveName, *m_fraction);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace quon
