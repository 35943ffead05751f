#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace quon::FramePlacement {

// `frame` kept where it overlaps one of `screens` most, else centred on `main`
// (a monitor unplugged since it was saved), then moved and shrunk just enough
// to lie inside that screen. Without screens, `frame` as it is.
QRectF visible(QRectF frame, const QList<QRectF>& screens, const std::optional<QRectF>& main);

// The frame a window opens with. A stored frame counts when it is at least 100
// by 100; otherwise the window opens at `first`, centred on `main`. A window
// that does not keep its position is centred on `main` in any case.
QRectF restored(const std::optional<QRectF>& stored, const QSizeF& first, bool keepsPosition,
    const QList<QRectF>& screens, const std::optional<QRectF>& main);

} // namespace quon::FramePlacement
