#pragma once

#include "app/settings/AppSettings.h"
#include "app/settings/UserDefaults.h"
#include "app/shell/QuondeckApp.h"
#include "app/shell/TabsModel.h"
#include "app/window/MainWindow.h"

#include <QJsonArray>
#include <QTest>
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

} // namespace quon::test
