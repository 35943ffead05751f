#include "core/base/ByteSize.h"

#include <array>
#include <cmath>

namespace quon::ByteSize {

namespace {

// To `decimals` places, halves away from zero: the test for moving to the next unit.
double roundedAway(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// To `decimals` places, halves to even: the shown digits.
double roundedEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace

std::optional<QString> shortText(qint64 bytes, const QLocale& locale)
{
    if (bytes < 1024)
        return std::nullopt;
    static constexpr std::array<const char*, 3> larger {"MB", "GB", "TB"};
    double value = double(bytes) / 1024;
    if (roundedAway(value, 0) < 1024)
        return locale.toString(roundedEven(value, 0), 'f', 0) + QStringLiteral(" KB");
    value /= 1024;
    size_t unit = 0;
    while (unit + 1 < larger.size() && roundedAway(value, 1) >= 1024) {
        value /= 1024;
        ++unit;
    }
    return locale.toString(roundedEven(value, 1), 'f', 1) + u' ' + QLatin1String(larger[unit]);
}

} // namespace quon::ByteSize
