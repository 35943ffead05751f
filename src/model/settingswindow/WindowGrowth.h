#pragma once

#include <QRectF>
#include <QSizeF>

namespace quon::WindowGrowth {

// The frame grown by `growth` within the screen's available area `screen`, in
// Qt's coordinates (y grows downwards). Each growth is rounded up to a whole
// pixel, or zero when not positive; the frame never shrinks, and grows past the
// screen only where it was larger already. The top edge stays; the left edge
// stays unless the right one would pass the screen's, then it moves left, but
// not past the screen's left edge; a bottom below the screen's is raised to it.
QRectF grown(const QRectF& frame, const QSizeF& growth, const QRectF& screen);

// Whether an overflow is worth growing for: more than half a pixel either way.
bool needsGrowth(const QSizeF& overflow);

} // namespace quon::WindowGrowth
