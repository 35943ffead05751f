#pragma once

#include <QString>
#include <optional>

namespace quon::ToolPathStatus {

// Whether a tool path field shows its tool as found: an empty path by the
// automatic look-up when the field has one (`foundAlone`), else a regular
// executable file at the path, a leading "~" expanded.
bool usable(const QString& path, std::optional<bool> foundAlone);

// The process's PATH, none when it is not set: what the look-ups search.
std::optional<QString> searchPath();

// Where the file chooser starts: the typed path's folder ("~" expanded), else /usr/bin.
QString chooserFolder(const QString& path);

} // namespace quon::ToolPathStatus
