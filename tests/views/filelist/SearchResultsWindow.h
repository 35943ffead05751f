#pragma once

#include "PanelWindow.h"

#include "model/filelist/PanelActions.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"

namespace quon::test {

// A shown panel in search-results mode with no hits yet, seen through the
// view that `Feed` (the table's or the grid's) feeds; counts the view's resets.
template<typename Feed> struct SearchResultsWindow {
    SearchResultsWindow()
    {
        feed.setActive(true);
        w.layout->addWidget(feed.view());
        w.show();
        w.startEmptySearch();
        QObject::connect(feed.view()->fileModel(), &QAbstractItemModel::modelReset, [this] { ++resets; });
    }

    PanelWindow w {QStringList {}};
    TempDir home;
    UserDefaults defaults {home.file(QStringLiteral("defaults.json"))};
    AppSettings settings {defaults};
    Feed feed {w.panel, settings, PanelSide::left, PanelActions::make(w.panel, settings, PanelSide::left)};
    int resets = 0;
};

} // namespace quon::test
