#pragma once

#include "core/fs/FileEntry.h"
#include "core/git/GitStatus.h"
#include "model/settings/ThemeColor.h"

#include <optional>

namespace quon {

// The text colours of list rows: by the kind of entry, and for the name also by
// its git mark.
class EntryColours {
public:
    // Every column but the name.
    static const ThemeColor& of(const FileEntry& entry);
    // The name.
    static const ThemeColor& of(const FileEntry& entry, const std::optional<GitMark>& mark);
    // The git badge.
    static const ThemeColor& of(const GitMark& mark);
};

} // namespace quon
