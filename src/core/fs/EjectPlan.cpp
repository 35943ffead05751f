#include "core/fs/EjectPlan.h"

#include <QStandardPaths>

namespace quon {

namespace {

std::optional<QString> findTool(const QString& name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name,
            {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

QString devicePath(const QString& name)
{
    return u"/dev/" + name;
}

} // namespace

EjectPlan::Tools EjectPlan::Tools::find()
{
    Tools tools;
    tools.udisksctl = findTool(QStringLiteral("udisksctl"));
    tools.eject = findTool(QStringLiteral("eject"));
    tools.fusermount = findTool(QStringLiteral("fusermount3"));
    if (!tools.fusermount)
        tools.fusermount = findTool(QStringLiteral("fusermount"));
    tools.umount = findTool(QStringLiteral("umount"));
    return tools;
}

std::optional<EjectPlan> EjectPlan::make(
    const MountEntry& mount, const MountTable& table, const BlockLookup& block, const Tools& tools)
{
    EjectPlan plan;
    const std::optional<BlockDevice> device = block(mount);
    if (device && tools.udisksctl) {
        // Every mounted partition of the disk goes first, as a disk is ejected whole.
        QStringList partitions;
        for (const MountEntry& other : table.entries()) {
            const std::optional<BlockDevice> otherDevice
                = other.major == mount.major && other.minor == mount.minor ? device : block(other);
            if (otherDevice && otherDevice->disk == device->disk && !partitions.contains(otherDevice->name))
                partitions.append(otherDevice->name);
        }
        for (const QString& partition : partitions)
            plan.steps.append({*tools.udisksctl,
                {QStringLiteral("unmount"), QStringLiteral("--block-device"), devicePath(partition)}});
        if (device->loop)
            plan.steps.append({*tools.udisksctl,
                {QStringLiteral("loop-delete"), QStringLiteral("--block-device"), devicePath(device->disk)}});
        else if (device->hotplug)
            plan.steps.append({*tools.udisksctl,
                {QStringLiteral("power-off"), QStringLiteral("--block-device"), devicePath(device->disk)}});
        else if (device->removableMedia && tools.eject)
            plan.steps.append({*tools.eject, {devicePath(device->disk)}});
        return plan;
    }
    if (mount.fileSystem.startsWith(u"fuse") && tools.fusermount) {
        plan.steps.append({*tools.fusermount, {QStringLiteral("-u"), mount.mountPoint}});
        return plan;
    }
    if (tools.umount) {
        plan.steps.append({*tools.umount, {QStringLiteral("--"), mount.mountPoint}});
        return plan;
    }
    return std::nullopt;
}

} // namespace quon
