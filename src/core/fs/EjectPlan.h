#pragma once

#include "core/fs/BlockDevice.h"
#include "core/fs/MountTable.h"

#include <QList>
#include <functional>
#include <optional>

namespace quon {

// The commands that unmount a volume and then let its disk go: every mounted
// partition of the disk, then the disk powered off (USB and card devices, only
// through udisks), its loop device detached (disk images) or its media ejected
// (optical drives). Without udisks the partitions go through umount and the
// loop device through losetup. Network and other mounts go through fusermount
// or umount.
struct EjectPlan {
    struct Step {
        QString tool; // an absolute path
        QStringList arguments;
        friend bool operator==(const Step&, const Step&) = default;
    };

    // The programs present on this system, by absolute path.
    struct Tools {
        std::optional<QString> udisksctl; // only while the udisks service can answer
        std::optional<QString> eject;
        std::optional<QString> fusermount;
        std::optional<QString> umount;
        std::optional<QString> losetup;
        static Tools find(); // searches PATH, then the system folders
    };

    using BlockLookup = std::function<std::optional<BlockDevice>(const MountEntry&)>;

    QList<Step> steps;

    // Nothing when no tool here can unmount `mount`.
    static std::optional<EjectPlan> make(
        const MountEntry& mount, const MountTable& table, const BlockLookup& block, const Tools& tools);
};

} // namespace quon
