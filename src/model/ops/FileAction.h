#pragma once

namespace quon {

// The file action of a copy, move or delete command.
enum class FileAction { copy, move, trash };

} // namespace quon
