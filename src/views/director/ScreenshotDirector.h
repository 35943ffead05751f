#pragma once

#include "views/director/DirectorScene.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace quon {

class DirectorEnvironment;
class TabsModel;

// The developer mode that makes the help pages' pictures: with "QUON_SHOTS_OUT"
// set it stores demo settings, waits for the main window, plays the scene
// list over the demo folder in one coroutine on the main thread, writes one PNG
// per slot, prints its progress and ends the process: 3 when a slot failed or
// the window never came, else 0.
class ScreenshotDirector {
public:
    ScreenshotDirector() = delete;

    // Why this process may not run the director, checked before the program
    // touches any setting; none also when no run is asked for.
    static std::optional<QString> refusal(const DirectorEnvironment& environment);
    // Starts the run when asked: `tabs` and `mainWindow` give the program's tab
    // model and main window, or null while they are missing.
    static void startIfAsked(std::function<TabsModel*()> tabs, std::function<QWidget*()> mainWindow);

    // The slots of the whole scene list, in play order.
    static const QList<QStringList>& catalogue();
    // The scenes built so far; the other slots of the catalogue wait for their subsystems.
    static QList<DirectorScene> scenes();
};

} // namespace quon
