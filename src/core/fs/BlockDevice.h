#pragma once

#include <QString>
#include <optional>

namespace quon {

// What sysfs tells of the block device behind a mount.
struct BlockDevice {
    QString name; // "sdb1", "loop3", "sr0"
    QString disk; // the whole disk: "sdb" for "sdb1", the device itself otherwise
    bool removableMedia = false; // the disk's media can be taken out (optical drives, card readers)
    bool hotplug = false; // attached over USB or as a memory card
    bool loop = false; // a mounted disk image
    bool autoclear = false; // a loop device that lets its image go by itself once unmounted

    // The device numbered `major`:`minor`, or nothing when it is not a block device.
    static std::optional<BlockDevice> of(quint32 major, quint32 minor, const QString& sysfs = QStringLiteral("/sys"));

    friend bool operator==(const BlockDevice&, const BlockDevice&) = default;
};

} // namespace quon
