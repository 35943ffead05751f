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

// The modes a tab can show itself in today; the others have no view yet.
// Menus, new tabs and restored tabs offer only these.
inline constexpr std::array<AppMode, 3> availableAppModes {AppMode::files, AppMode::sql, AppMode::terminal};
bool isAvailable(AppMode mode);

// The stored name of a mode ("files", "sql", "terminal").
QString rawValue(AppMode mode);
std::optional<AppMode> appModeFromRawValue(const QString& raw);
// "New Files Tab", "New SQL Tab", "New Terminal Tab".
QString newTabTitle(AppMode mode);
// "Go to a Files tab", "Go to a SQL tab", "Go to a Terminal tab".
QString goToTabTitle(AppMode mode);
// The kind of tab: "Files", "SQL", "Terminal".
QString tabName(AppMode mode);

inline size_t qHash(AppMode mode, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(mode), seed);
}

} // namespace quon
