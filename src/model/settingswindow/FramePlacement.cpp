/*
 * Chooses a screen for a window frame and fits the frame into it. A restored frame is first
 * checked and perhaps centred, then goes through the same fitting step, so a stored position
 * cannot bypass it.
 */
#include "model/settingswindow/FramePlacement.h"

#include <algorithm>
#include <cmath>

namespace quon::FramePlacement {

namespace {

double area(const QRectF& rect)
{
    return rect.isValid() ? rect.width() * rect.height() : 0;
}

bool usable(const QRectF& frame)
{
    // Infinity would pass the minimum size, so finiteness is tested separately.
    return std::isfinite(frame.x()) && std::isfinite(frame.y()) && frame.width() >= 100 && frame.height() >= 100
        && std::isfinite(frame.width()) && std::isfinite(frame.height());
}

} // namespace

QRectF visible(QRectF frame, const QList<QRectF>& screens, const std::optional<QRectF>& main)
{
    std::optional<QRectF> target;
    double best = 0;
    for (const QRectF& screen : screens) {
        const double overlap = area(screen.intersected(frame));
        // Strictly greater: on a tie the earlier screen wins, and a frame touching no screen
        // leaves the target unset.
        if (overlap > best) {
            best = overlap;
            target = screen;
        }
    }
    if (!target) {
        if (!main)
            return frame;
        target = main;
        frame.moveCenter(main->center());
    }
    frame.setWidth(std::min(frame.width(), target->width()));
    frame.setHeight(std::min(frame.height(), target->height()));
    // The size is cut first, so the upper bound cannot fall below the left edge. On a screen from
    // 0 to 1920, a frame 400 wide at 1800 moves to 1520.
    const double x = std::min(std::max(frame.x(), target->left()), target->x() + target->width() - frame.width());
    const double y = std::min(std::max(frame.y(), target->top()), target->y() + target->height() - frame.height());
    frame.moveTo(x, y);
    return frame;
}

QRectF restored(const std::optional<QRectF>& stored, const QSizeF& first, bool keepsPosition,
    const QList<QRectF>& screens, const std::optional<QRectF>& main)
{
    const bool counts = stored && usable(*stored);
    QRectF frame = counts ? *stored : QRectF(QPointF(), first);
    if ((!keepsPosition || !counts) && main)
        frame.moveCenter(main->center());
    return visible(frame, screens, main);
}

} // namespace quon::FramePlacement
