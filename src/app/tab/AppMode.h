#pragma once

#include <QHashFunctions>
#include <QString>
#include <array>
#include <optional>

namespace quon {

// The mode of a window tab.
enum class AppMode { files, sql, terminal };

// Every mode, in the order lookups try them.
inline constexpr std::array<AppMode, 3> allAppModes {AppMode::files, AppMode::sql, AppMode::terminal};

// The stored name of a mode ("files", "sql", "terminal").
QString rawValue(AppMode mode);
std::optional<AppMode> appModeFromRawValue(const QString& raw);
// "New Files Tab", "New SQL Tab", "New Terminal Tab".
QString newTabTitle(AppMode mode);
// The kind of tab: "Files", "SQL", "Terminal".
QString tabName(AppMode mode);

inline size_t qHash(AppMode mode, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(mode), seed);
}

} // namespace quon
