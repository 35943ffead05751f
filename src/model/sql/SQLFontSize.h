#pragma once

#include "model/preview/PreviewZoom.h"

#include <QString>

namespace quon {

class UserDefaults;

// The point sizes of the SQL grids and editor: read once from the settings,
// changed by zoom requests between 8 and 40 points.
struct SQLFontSize {
    static constexpr double gridDefault = 12;
    static constexpr double editorDefault = 13;
    static constexpr double zoomSmallest = 8;
    static constexpr double zoomLargest = 40;

    // The stored size under `key`; `fallback` for anything but a finite number
    // from 1 to 200, so that a hand-edited "abc", -5, 1e12 or NaN cannot draw
    // the rows unreadable. A stored size inside that range is used unchanged,
    // even outside the zoom's bounds.
    static double stored(const UserDefaults& defaults, const QString& key, double fallback);
    // What `zoom` makes of `current`: whole points from 8 to 40; a reset gives `fallback`.
    static double zoomed(double current, const PreviewZoom& zoom, double fallback);
};

} // namespace quon
