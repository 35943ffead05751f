#pragma once

#include <QFuture>
#include <QString>
#include <optional>

namespace quon {

// The bytes an unprivileged user may still write on the volume holding a
// local folder, as `df` shows them as available.
namespace FreeSpace {

// Blocking: statvfs can hang on a network mount whose server went away.
std::optional<qint64> readBlocking(const QString& folder);

// Off the caller's thread, on the threads that wait for tools, so a hanging
// volume holds up no other background work. None when it cannot be read.
QFuture<std::optional<qint64>> read(const QString& folder);

} // namespace FreeSpace

} // namespace quon
