#include "app/tab/AppMode.h"

namespace quon {

QString rawValue(AppMode mode)
{
    switch (mode) {
    case AppMode::files:
        return QStringLiteral("files");
    case AppMode::sql:
        return QStringLiteral("sql");
    case AppMode::terminal:
        return QStringLiteral("terminal");
    }
    return {};
}

std::optional<AppMode> appModeFromRawValue(const QString& raw)
{
    for (AppMode mode : allAppModes)
        if (rawValue(mode) == raw)
            return mode;
    return std::nullopt;
}

} // namespace quon
