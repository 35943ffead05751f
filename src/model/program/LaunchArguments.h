#pragma once

#include <QStringList>

namespace quon::LaunchArguments {

// The file arguments of a launch, from the raw bytes of `argv` (Qt's own
// options already taken out), as absolute clean paths: a relative one is taken
// against `workingFolder`. Names that are not UTF-8 survive the trip.
QStringList paths(int argc, char** argv, const QString& workingFolder);

} // namespace quon::LaunchArguments
