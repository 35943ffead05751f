#pragma once

#include <QString>
#include <optional>

namespace quon {

// The title of the Open With previews' entry for the desktop's default
// application of files with `extension` (without the dot): "Mousepad (Default)",
// or "Default App" without an extension, for a type no file name tells, or one
// that no application opens.
QString defaultAppTitle(const std::optional<QString>& extension);

} // namespace quon
