#pragma once

#include <QString>

namespace quon {

class OperationControl;

// Deletes an item and everything below it with openat/unlinkat, relative to
// each folder's own descriptor: a symbolic link is removed, never followed,
// also when one replaces a folder while the walk runs.
class TreeRemover {
public:
    enum class Mode {
        asIs, // the user's own items: permission bits are respected
        makeWritable, // an item we made ourselves (a half copy): folders are opened up first
    };

    // Throws FileOperationError::failed with `path` and the error number of the
    // first failure, quon::Cancelled when `control` is stopped meanwhile.
    static void remove(const QString& path, const OperationControl* control = nullptr, Mode mode = Mode::asIs);

    // Removal that cannot fail: for cleaning up after another failure.
    static void discard(const QString& path) noexcept;
};

} // namespace quon
