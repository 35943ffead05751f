#pragma once

#include "core/fs/FileEntry.h"

#include <QFuture>
#include <QString>
#include <QStringList>

// Mounted volumes the user may eject from a panel: removable and hot-plugged
// disks, disk images, volumes mounted on the user's behalf and network shares;
// never the root file system or a fixed internal disk.
namespace quon::Volumes {

// Whether `path` is the mount point of such a volume. Never fails: whatever
// cannot be read answers false.
bool isEjectable(const QString& path);
// The paths among `paths` that are such mount points, in order; the mount
// table is read once for all of them.
QStringList ejectable(const QStringList& paths);
// The same for the items of one folder, in order: only the mounts right inside
// the folder are matched against them, so many items cost no path each.
QStringList ejectableIn(const QString& folder, const QList<FileEntry>& items);

// Unmounts the volume at `path`, with every other mounted partition of its
// disk, and then lets the disk go. Runs off the calling thread; the future
// fails with VolumeError (a busy volume, a refusal, not an ejectable volume).
QFuture<void> eject(const QString& path);

} // namespace quon::Volumes
