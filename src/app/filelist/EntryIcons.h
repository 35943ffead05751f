#pragma once

#include "core/fs/FileEntry.h"

#include <QIcon>
#include <QString>

namespace quon {

// The icon of a row, from its name alone: the MIME type its name suggests and
// the desktop's icon theme, remembered by extension for the program's life.
// Never touches the disk, so painting never waits on it. Main thread only.
class EntryIcons {
public:
    // Null where the theme has none; `sign` then stands in.
    static QIcon icon(const FileEntry& entry);
    static QIcon folder();
    // A one-character stand-in for a missing icon.
    static QString sign(const FileEntry& entry);
};

} // namespace quon
