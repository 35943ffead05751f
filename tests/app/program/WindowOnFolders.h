#pragma once

#include "app/QuondeckApp.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "views/window/MainWindow.h"

#include <QJsonArray>
#include <QTest>
#include <algorithm>
#include <memory>

namespace quon::test {

// The program started with one tab on `left` and `right`, its window shown and
// active, the preview placed under the list; null when the window never became active.
inline std::unique_ptr<QuondeckApp> windowOnFolders(const QString& left, const QString& right)
{
    TabState saved;
    saved.leftHome = left;
    saved.rightHome = right;
    UserDefaults::standard().setJson(QStringLiteral("tabs"), QJsonArray {saved.toJson()});
    auto app = std::make_unique<QuondeckApp>();
    AppSettings::shared().setPreviewFullWindow(false);
    app->window().resize(1200, 720);
    app->window().show();
    app->window().activateWindow();
    if (!QTest::qWaitForWindowActive(&app->window()))
        return nullptr;
    return app;
}

// Whether the panel's cursor row is the entry `name`.
inline bool cursorOn(const PanelModel& panel, const QString& name)
{
    const int row = panel.selectedIndex();
    return row >= 0 && row < panel.entries().size() && panel.entries().at(row).name == name;
}

// Whether the panel lists an entry `name`.
inline bool shows(const PanelModel& panel, const QString& name)
{
    return std::any_of(
        panel.entries().begin(), panel.entries().end(), [&name](const FileEntry& entry) { return entry.name == name; });
}

} // namespace quon::test
