#pragma once

#include <QFont>

namespace quon {

// `base` at `size` points of a desktop whose text is 13 points, scaled to this one's.
inline QFont scaledFont(const QFont& base, qreal size, QFont::Weight weight)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * size / 13.0);
    font.setWeight(weight);
    return font;
}

} // namespace quon
