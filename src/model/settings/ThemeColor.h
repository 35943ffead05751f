#pragma once

#include <QColor>
#include <QPalette>

namespace quon {

// One palette colour with a dark and a light value, chosen when it is drawn from
// the palette in force where it is drawn: a dark palette gives the dark value,
// anything else the light one.
struct ThemeColor {
    QColor dark;
    QColor light;
    // The light side is the palette's own window colour instead of `light`.
    bool lightIsWindow = false;

    QColor resolve(bool isDark) const;
    QColor resolve(const QPalette& palette) const;
    // Refused: a pointer would otherwise pass as `isDark`. Resolve by a widget's palette().
    template<typename T> QColor resolve(const T*) const = delete;
};

} // namespace quon
