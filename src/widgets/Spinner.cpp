/*
 * Paints a wheel of fading spokes and moves it on by one spoke per timer tick. The timer runs from
 * the show event to the hide event, and the step is kept in between, so the wheel goes on from
 * where it stopped.
 */
#include "widgets/Spinner.h"

#include <QPainter>

namespace quon {

namespace {

constexpr int spokes = 8;
constexpr int stepMs = 100;

} // namespace

Spinner::Spinner(int size, QWidget* parent) : QWidget(parent)
{
    setFixedSize(size, size);
    m_turn.setInterval(stepMs);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        // Eight steps of 100 ms make a full turn in 800 ms.
        m_step = (m_step + 1) % spokes;
        update();
    });
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const double radius = width() / 2.0;
    QColor colour = palette().color(QPalette::WindowText);
    for (int i = 0; i < spokes; ++i) {
        // The spoke of the current step is darkest; the others fade behind it.
        const int age = (m_step - i + spokes) % spokes;
        // At step 2, spoke 2 has age 0 and alpha 1.0, spoke 1 has age 1 and alpha 0.9, and spoke 3
        // has age 7 and alpha 0.3.
        colour.setAlphaF(float(1.0 - 0.8 * age / spokes));
        painter.setPen(QPen(colour, std::max(1.5, radius / 4), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
        // The rotation adds up, so spoke i is drawn at i * 45 degrees clockwise from the top.
        painter.rotate(360.0 / spokes);
    }
}

void Spinner::showEvent(QShowEvent*)
{
    m_turn.start();
}

void Spinner::hideEvent(QHideEvent*)
{
    m_turn.stop();
}

} // namespace quon
