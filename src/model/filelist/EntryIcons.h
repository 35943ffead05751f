#pragma once

#include "core/fs/FileEntry.h"

#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace quon {

// The icon of a row, from its name alone: the MIME type its name suggests and
// the desktop's icon theme, remembered by extension for the program's life.
// Never touches the disk, so painting never waits on it. Main thread only.
class EntryIcons {
public:
    // Null where the theme has none; `paintStandIn` then draws one.
    static QIcon icon(const FileEntry& entry);
    static QIcon folder();
    // A plain drawing in place of a missing icon: a folder or a page.
    static void paintStandIn(QPainter& painter, const QRectF& box, const FileEntry& entry, const QColor& colour);
};

} // namespace quon
