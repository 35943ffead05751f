#pragma once

#include <QString>

namespace quon::PathProbe {

// Anything at `path`, a dangling link included: a name that must not be written through.
bool occupied(const QString& path);
// A regular file at `path` itself, links not followed.
bool isRegularFile(const QString& path);

} // namespace quon::PathProbe
