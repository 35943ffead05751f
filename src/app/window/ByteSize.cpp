/*
 * Turns a byte count into a short size in steps of 1024, choosing the unit by the rounded value.
 */
#include "app/window/ByteSize.h"

#include <array>
#include <cmath>

namespace quon {

std::optional<QString> ByteSize::shortText(qint64 bytes, const QLocale& locale)
{
    if (bytes < 1024)
        return std::nullopt;
    double value = double(bytes) / 1024;
    if (std::round(value) < 1024)
        return locale.toString(value, 'f', 0) + QStringLiteral(" KB");
    static const std::array<const char*, 3> units {"MB", "GB", "TB"};
    value /= 1024;
    size_t unit = 0;
    // Compares the value as it will be shown: 1023.96 MB would print as 1024.0, so it becomes 1.0
    // GB.
    while (unit + 1 < units.size() && std::round(value * 10) / 10 >= 1024) {
        value /= 1024;
        ++unit;
    }
    return locale.toString(value, 'f', 1) + u' ' + QLatin1String(units[unit]);
}

} // namespace quon
