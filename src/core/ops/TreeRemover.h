#pragma once

#include <QString>

namespace quon {

class OperationControl;

// Deletes an item and everything below it with openat/unlinkat, relative to
// each folder's own descriptor: a symbolic link is removed, never followed,
// also when one replaces a folder while the walk runs.
class TreeRemover {
public:
    // Throws FileOperationError::failed with `path` and the error number of the
    // first failure, quon::Cancelled when `control` is stopped meanwhile.
    // Permission bits are respected: these are the user's own items.
    static void remove(const QString& path, const OperationControl* control = nullptr);
};

} // namespace quon
