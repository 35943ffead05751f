#pragma once

#include <QString>

namespace quon::TabTitle {

// `path` with the home folder written "~": the home itself gives "~", a path
// below it "~/" and the rest. Exact, case-sensitive comparison; a home of "" or
// "/" shortens nothing.
QString abbreviatingHome(const QString& path, const QString& home);

} // namespace quon::TabTitle
