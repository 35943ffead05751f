#pragma once

#include <QString>

// The temporary folders that local copies of remote and archived items go
// into: "quondeck-copy-" + a UUID in the private per-user scratch folder,
// made 0700. They outlive their use (an opened program may still hold the
// copies) and are swept at start-up once a day old.
namespace quon::LocalCopyScratch {

inline constexpr QStringView prefix = u"quondeck-copy-";
// The age past which start-up sweeps a folder: one day.
inline constexpr double sweepAge = 86400;

// A new root folder; FileOperationError::failed when it cannot be made.
QString make();

// Takes the execute bits off every regular file at or below `path`, links not
// followed: a copy of a fetched item opens as a document, never runs as a program.
void disarm(const QString& path);

// Removes the root folders older than `age` seconds; reports nothing.
void sweep(double age);

} // namespace quon::LocalCopyScratch
