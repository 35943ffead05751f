#include "model/base/AppMode.h"

#include <QCoreApplication>
#include <algorithm>

namespace quon {

bool isAvailable(AppMode mode)
{
    return std::find(availableAppModes.begin(), availableAppModes.end(), mode) != availableAppModes.end();
}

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

QString goToTabTitle(AppMode mode)
{
    switch (mode) {
    case AppMode::files:
        //: Menu item that shows the next Files tab, or opens one
        return QCoreApplication::translate("AppMode", "Go to a Files tab");
    case AppMode::sql:
        //: Menu item that shows the next SQL tab, or opens one
        return QCoreApplication::translate("AppMode", "Go to a SQL tab");
    case AppMode::terminal:
        //: Menu item that shows the next Terminal tab, or opens one
        return QCoreApplication::translate("AppMode", "Go to a Terminal tab");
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
