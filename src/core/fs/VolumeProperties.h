#pragma once

#include "core/fs/BlockDevice.h"
#include "core/fs/MountTable.h"

#include <optional>

namespace quon {

// What is known of the item at a path as a volume; each flag may be unknown.
struct VolumeProperties {
    std::optional<bool> isVolume;
    std::optional<bool> isSymbolicLink;
    std::optional<bool> isRootFileSystem;
    std::optional<bool> isEjectable; // media that can be taken out, or a disk image
    std::optional<bool> isRemovable; // a USB or card device, or a volume the user mounted (udisks, /media)
    std::optional<bool> isLocal; // false for network shares
    std::optional<bool> isInternal; // known only for block devices

    // The properties of `mount` (null: the path is not a mount point), backed by `block`.
    static VolumeProperties of(const MountEntry* mount, const std::optional<BlockDevice>& block, bool isSymbolicLink);

    // Whether the user may eject the volume: never the root file system or a
    // link; any ejectable, removable or network volume; otherwise only one
    // known not to be internal.
    bool allowsEject() const;

    friend bool operator==(const VolumeProperties&, const VolumeProperties&) = default;
};

} // namespace quon
