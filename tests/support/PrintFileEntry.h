#pragma once

#include "core/fs/FileEntry.h"

#include <ostream>
#include <string>

namespace quon {

// Readable rows in gtest failure messages. Every test file that compares rows
// includes this, so that all of them print rows the same way.
inline void PrintTo(const FileEntry& entry, std::ostream* out)
{
    *out << '"' << entry.name.toStdString() << "\" kind " << int(entry.kind) << " size " << entry.size << " modified "
         << entry.modified << " mode " << std::oct << entry.mode << std::dec << " owner " << entry.ownerID << ':'
         << entry.groupID << (entry.isSymlink ? " link" : "") << (entry.isHidden ? " hidden" : "")
         << (entry.ownerLabel ? " label " + entry.ownerLabel->toStdString() : std::string());
}

} // namespace quon
