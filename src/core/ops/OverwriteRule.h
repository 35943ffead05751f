#pragma once

#include "core/ops/Conflict.h"

#include <array>

namespace quon {

enum class OverwriteDecision { overwrite, skip };

// A standing answer to every name clash of one operation.
enum class OverwriteRule { overwriteAll, skipAll, overwriteOlder, overwriteIfSizeDiffers };

inline constexpr std::array<OverwriteRule, 4> allOverwriteRules = {OverwriteRule::overwriteAll, OverwriteRule::skipAll,
    OverwriteRule::overwriteOlder, OverwriteRule::overwriteIfSizeDiffers};

// The rule applied to one clash; a file and a folder never replace each other.
OverwriteDecision decision(OverwriteRule rule, const Conflict& conflict);

} // namespace quon
