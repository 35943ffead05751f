/*
 * Floats a busy capsule over its parent, driven by setActivity and two timers. A new activity id
 * hides the banner and starts the delay; reveal then shows it and lines up the one-second clock,
 * whose ticks refresh the text, the elapsed time and the Stop button and place the banner again.
 * An update with the same id refreshes the contents and leaves the timers running.
 */
#include "widgets/ActivityBanner.h"

#include "model/settings/Theme.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Spinner.h"
#include "widgets/ViewStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quon {

namespace {

// Empty space around the capsule in which paintEvent draws the shadow; the layout margins add the
// capsule's own padding to it.
constexpr int clearMargin = 12;
constexpr int fontPixels = 12;

} // namespace

ActivityBanner::ActivityBanner(QWidget* parent, Qt::Alignment where)
    : QWidget(parent), m_where(where), m_spinner(new Spinner(14)), m_text(new ElidedLabel(Qt::ElideMiddle)),
      m_elapsed(ViewStyle::label(QString(), ViewStyle::font(fontPixels), true)), m_stop(new QPushButton)
{
    setFont(ViewStyle::font(fontPixels));
    m_text->setFont(font());
    // Its full width counts in the banner's size; room short of it elides the middle.
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    //: Button of the busy banner that stops the work it shows.
    m_stop->setText(QCoreApplication::translate("ActivityBanner", "Stop"));
    m_stop->setFont(ViewStyle::font(11));
    m_stop->setCursor(Qt::ArrowCursor);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_activity && m_activity->stop)
            m_activity->stop();
    });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(clearMargin + 12, clearMargin + 7, clearMargin + 12, clearMargin + 7);
    row->setSpacing(8);
    row->addWidget(m_spinner);
    row->addWidget(m_text, 1);
    row->addWidget(m_elapsed);
    row->addWidget(m_stop);
    m_delay.setSingleShot(true);
    m_delay.setInterval(delayMs);
    connect(&m_delay, &QTimer::timeout, this, &ActivityBanner::reveal);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &ActivityBanner::tick);
    // A child gets no event of its own when its parent is resized, so the parent is watched; it
    // must not be null here.
    parent->installEventFilter(this);
    hide();
}

void ActivityBanner::setActivity(const std::optional<Activity>& activity)
{
    // Restarting the delay for each update of the same work would keep pushing the banner back.
    const bool sameWork = activity && m_activity && activity->id == m_activity->id;
    m_activity = activity;
    if (sameWork) {
        tick();
        return;
    }
    m_shown = false;
    m_delay.stop();
    m_clock.stop();
    hide();
    if (activity)
        m_delay.start();
}

QString ActivityBanner::elapsedText(qint64 seconds)
{
    if (seconds < 2)
        return {};
    //: Seconds a busy banner has been shown, as in "7 s".
    return QCoreApplication::translate("ActivityBanner", "%1 s").arg(seconds);
}

void ActivityBanner::reveal()
{
    if (!m_activity)
        return;
    m_shown = true;
    tick();
    // Ticks land on whole seconds after the start.
    const qint64 sinceStart = m_activity->started.msecsTo(QDateTime::currentDateTime());
    // Revealed 300 ms after the start, this waits 700 ms and the clock then ticks at 1 s, 2 s and
    // so on; at 2450 ms it would wait 550 ms.
    QTimer::singleShot(int(1000 - sinceStart % 1000), this, [this, id = m_activity->id] {
        // The work may have ended or been replaced during the wait, and a late call must not start
        // the clock for other work.
        if (m_shown && m_activity && m_activity->id == id) {
            tick();
            m_clock.start();
        }
    });
    show();
    raise();
}

void ActivityBanner::tick()
{
    if (!m_activity)
        return;
    m_text->setText(m_activity->text);
    const qint64 seconds = m_activity->started.secsTo(QDateTime::currentDateTime());
    const QString elapsed = elapsedText(seconds);
    m_elapsed->setText(elapsed);
    m_elapsed->setVisible(!elapsed.isEmpty());
    m_stop->setVisible(bool(m_activity->stop));
    place();
}

void ActivityBanner::place()
{
    const QWidget* host = parentWidget();
    // A host smaller than the hint caps the banner, and the text then elides.
    const QSize wanted = sizeHint().boundedTo(host->size());
    const int x = (host->width() - wanted.width()) / 2;
    const int y = m_where & Qt::AlignBottom ? host->height() - wanted.height() : (host->height() - wanted.height()) / 2;
    setGeometry(x, y, wanted.width(), wanted.height());
}

bool ActivityBanner::eventFilter(QObject* watched, QEvent* event)
{
    // Before the delay has passed there is nothing to move, since reveal places the banner through
    // tick.
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_shown)
        place();
    return QWidget::eventFilter(watched, event);
}

void ActivityBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(clearMargin, clearMargin, -clearMargin, -clearMargin);
    const double radius = capsule.height() / 2;
    painter.setPen(Qt::NoPen);
    // Four faint layers, widest first, overlap most next to the capsule, so the shadow fades
    // outwards; each sits one pixel low. The widest reaches 5 pixels below, well within
    // clearMargin.
    for (int spread = 4; spread >= 1; --spread) {
        painter.setBrush(QColor(0, 0, 0, 10));
        painter.drawRoundedRect(
            capsule.adjusted(-spread, -spread + 1, spread, spread + 1), radius + spread, radius + spread);
    }
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.94f);
    painter.setBrush(fill);
    painter.setPen(QPen(Theme::listBorder().resolve(palette()), 1));
    // The half-pixel inset centres the one-pixel pen on the pixel grid, which keeps straight edges
    // crisp under antialiasing.
    painter.drawRoundedRect(capsule.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace quon
