/*
 * Works out a window's enlarged frame from plain rectangles: the size is settled first, because
 * how far the window must move depends on it.
 */
#include "model/settingswindow/WindowGrowth.h"

#include <algorithm>
#include <cmath>

namespace quon::WindowGrowth {

namespace {

double step(double growth)
{
    return growth > 0 ? std::ceil(growth) : 0;
}

} // namespace

QRectF grown(const QRectF& frame, const QSizeF& growth, const QRectF& screen)
{
    // A frame 800 wide with growth 10.2 asks for 811; on a screen 805 wide it gets 805.
    const double width = std::min(frame.width() + step(growth.width()), std::max(screen.width(), frame.width()));
    const double height = std::min(frame.height() + step(growth.height()), std::max(screen.height(), frame.height()));
    double left = frame.left();
    if (left + width > screen.right())
        left = std::max(screen.right() - width, screen.left());
    double top = frame.top();
    if (top + height > screen.bottom())
        top = screen.bottom() - height;
    return {left, top, width, height};
}

bool needsGrowth(const QSizeF& overflow)
{
    return overflow.width() > 0.5 || overflow.height() > 0.5;
}

} // namespace quon::WindowGrowth
