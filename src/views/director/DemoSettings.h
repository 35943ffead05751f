#pragma once

#include "model/settings/AppSettings.h"

#include <QColor>
#include <QMap>
#include <optional>
#include <qcoro/qcorotask.h>

namespace quon {

class ConnectionStore;
struct DirectorStage;

// The settings a screenshot run stores before its first scene, and the base
// state every scene starts from.
class DemoSettings {
public:
    // Stores the demo settings for good (in the run's own configuration): no
    // launch update check, the demo's Quick Access places and columns, and the
    // "Demo store" connection unless one of that name exists, wherever it points.
    // Notes the theme and pane colours in force, which every reset brings back.
    DemoSettings(const QString& demo, AppSettings& settings, ConnectionStore& connections);

    // One window of 1280 by 800 centred on its screen, one files tab with the
    // left panel active, and no other window, sheet, question, preview,
    // thumbnails, marks, running operation or remote panel.
    QCoro::Task<void> reset(DirectorStage& stage);

private:
    void restoreAppearance();

    AppSettings& m_settings;
    AppSettings::Theme m_theme;
    QMap<AppSettings::PaneKind, std::optional<QColor>> m_backgrounds;
};

} // namespace quon
