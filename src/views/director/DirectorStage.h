#pragma once

#include "core/base/Error.h"
#include "views/director/DirectorEnvironment.h"

#include <QStringList>
#include <functional>

class QWidget;

namespace quon {

class AppModel;
class PanelModel;
class TabsModel;

// Why a scene or a picture step could not be made; the run prints it and goes on.
class DirectorFailure final : public Error {
public:
    using Error::Error;
};

// What the director plays on: the program's tabs and main window (either may be
// missing, as while the program starts), its environment, and the run's tally.
struct DirectorStage {
    std::function<TabsModel*()> tabs;
    std::function<QWidget*()> mainWindow;
    DirectorEnvironment environment;
    QString demo; // the demo folder, the prefix of every demo path
    QStringList written; // every picture file written, in order
    QStringList failed; // the slots of every scene that failed

    // The tab model; a scene without it fails with "no tab model".
    TabsModel& requireTabs() const;
    // Whether `panel` is the left panel of the selected tab.
    bool isLeft(const PanelModel& panel) const;
};

} // namespace quon
