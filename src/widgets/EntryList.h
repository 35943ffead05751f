#pragma once

#include "core/fs/FileEntry.h"

#include <QList>

class QListWidget;

namespace quon {

// The items a sheet is about, one line each in a fixed-width font, the names
// lined up: "[dir]  " before a folder's name, seven spaces before any other.
// At most `maxHeight` high; it scrolls beyond.
QListWidget* entryList(const QList<FileEntry>& entries, int maxHeight);

} // namespace quon
