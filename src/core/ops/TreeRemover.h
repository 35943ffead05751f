#pragma once

#include <QString>
#include <functional>

namespace quon {

class OperationControl;

// Deletes an item and everything below it with openat/unlinkat, relative to
// each folder's own descriptor: a symbolic link is removed, never followed,
// also when one replaces a folder while the walk runs.
class TreeRemover {
public:
    // Says whether the item at a path relative to the removed one ("" for the
    // item itself, "sub/b" below it) may go.
    using Filter = std::function<bool(const QString& relativePath)>;

    // Throws FileOperationError::failed with `path` and the error number of the
    // first failure, quon::Cancelled when `control` is stopped meanwhile.
    // Permission bits are respected: these are the user's own items. With
    // `only`, items it refuses stay, and so do the folders above them, which is
    // then reported as ENOTEMPTY.
    static void remove(const QString& path, const OperationControl* control = nullptr, const Filter* only = nullptr);
};

} // namespace quon
