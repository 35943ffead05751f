#pragma once

#include <QString>

namespace quon::bench {

// Fills `path` with `entries` items: mostly files of varied names and sizes,
// some folders and links, like a big download folder. Exits loudly on failure.
void makeBigFolder(const QString& path, int entries);

} // namespace quon::bench
