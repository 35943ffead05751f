/*
 * Reads a font size from the settings and works out the next one for a zoom request. Stored values
 * count only if they are numeric by type, so a string "14" gives the fallback, as does a number
 * outside 1 to 200.
 */
#include "model/sql/SQLFontSize.h"

#include "model/settings/UserDefaults.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

namespace quon {

double SQLFontSize::stored(const UserDefaults& defaults, const QString& key, double fallback)
{
    const QVariant value = defaults.object(key);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        break;
    default:
        return fallback;
    }
    const double size = value.toDouble();
    return std::isfinite(size) && size >= 1 && size <= 200 ? size : fallback;
}

double SQLFontSize::zoomed(double current, const PreviewZoom& zoom, double fallback)
{
    double size = fallback;
    switch (zoom.kind) {
    case PreviewZoom::Kind::step:
        // Rounded after the step: 12.4 and one step give 13, not 13.4.
        size = std::max(std::round(current + zoom.steps), zoomSmallest);
        break;
    case PreviewZoom::Kind::set:
        size = std::isfinite(zoom.factor) ? std::max(std::round(zoom.factor), zoomSmallest) : current;
        break;
    case PreviewZoom::Kind::reset:
        break;
    }
    // The upper bound applies to a reset as well, so a larger fallback is cut too.
    return std::min(size, zoomLargest);
}

} // namespace quon
