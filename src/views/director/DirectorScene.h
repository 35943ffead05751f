#pragma once

#include <QStringList>
#include <functional>
#include <qcoro/qcorotask.h>

namespace quon {

struct DirectorStage;

// One scripted scene: the pictures it makes, and the body that drives the
// program into its state and takes them. A body throws DirectorFailure when the
// scene cannot be made.
struct DirectorScene {
    QStringList slotNames;
    std::function<QCoro::Task<void>(DirectorStage& stage)> body;
};

// The scenes of the panels, the command palette and the window tabs.
QList<DirectorScene> panelScenes();

} // namespace quon
