#pragma once

#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"

#include <QList>

namespace quon {

// One result of a search: its full place, and its row named by its path
// relative to the search root ("src/util/strings.txt").
struct FileSearchHit {
    VirtualPath location;
    FileEntry entry;

    friend bool operator==(const FileSearchHit&, const FileSearchHit&) = default;
};

using FileSearchHits = QList<FileSearchHit>;

} // namespace quon
