#pragma once

#include <QtGlobal>

namespace quon {

// A folder's total size. `partial` when some folder below could not be read:
// the bytes are then a lower bound, never to be shown as the exact size.
struct DirectoryTotal {
    qint64 bytes = 0;
    bool partial = false;
    bool operator==(const DirectoryTotal&) const = default;
};

} // namespace quon
