#pragma once

#include <QString>

namespace quon {

// Deletes the item at `path`: a file, a link (never what it points to), or a
// folder with everything below it. Folders of ours that lack the owner's
// write or search bit get them, so read-only copies can be cleaned up too.
// True when the item is gone because of this call.
bool removeTree(const QString& path);

} // namespace quon
