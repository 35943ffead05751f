#include "app/tab/AppMode.h"

#include <QCoreApplication>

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

QString newTabTitle(AppMode mode)
{
    switch (mode) {
    case AppMode::files:
        //: Menu item that opens a new tab showing two file panels
        return QCoreApplication::translate("AppMode", "New Files Tab");
    case AppMode::sql:
        //: Menu item that opens a new tab with the SQL client
        return QCoreApplication::translate("AppMode", "New SQL Tab");
    case AppMode::terminal:
        //: Menu item that opens a new tab with a terminal
        return QCoreApplication::translate("AppMode", "New Terminal Tab");
    }
    return {};
}

QString tabName(AppMode mode)
{
    switch (mode) {
    case AppMode::files:
        //: A kind of tab
        return QCoreApplication::translate("AppMode", "Files");
    case AppMode::sql:
        return QStringLiteral("SQL"); // the same in every language
    case AppMode::terminal:
        //: A kind of tab
        return QCoreApplication::translate("AppMode", "Terminal");
    }
    return {};
}

} // namespace quon
