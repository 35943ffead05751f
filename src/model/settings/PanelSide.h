#pragma once

#include <QHashFunctions>
#include <QString>
#include <array>

namespace quon {

// The two panels of a tab. The raw value prefixes per-side settings keys ("left.sortColumn").
enum class PanelSide { left, right };

inline constexpr std::array<PanelSide, 2> allPanelSides {PanelSide::left, PanelSide::right};

inline QString rawValue(PanelSide side)
{
    return side == PanelSide::left ? QStringLiteral("left") : QStringLiteral("right");
}

inline size_t qHash(PanelSide side, size_t seed = 0)
{
    return ::qHash(static_cast<int>(side), seed);
}

} // namespace quon
