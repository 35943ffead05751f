/*
 * Works out which commands release a mounted volume, without running them. Tools::find records the
 * usable programs, and make picks the first branch that fits: udisks for a block device, umount
 * for a block device, fusermount for FUSE, then plain umount. In the two device branches
 * diskMounts widens the request to every mount on the same disk, and the disk is let go only after
 * the unmount steps. Steps are therefore meant to run in list order.
 */
#include "core/fs/EjectPlan.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QStandardPaths>

namespace quon {

namespace {

// The fixed folders are a second try, since an ordinary user's PATH often lacks the sbin ones.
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

// udisksctl alone does nothing: the udisks service must run or be startable.
bool udisksAnswers()
{
    const QString name = QStringLiteral("org.freedesktop.UDisks2");
    QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    // There is no interface without a connection to the system bus.
    if (!bus)
        return false;
    if (bus->isServiceRegistered(name).value())
        return true;
    // A service that is not running still counts if the bus can start it on demand.
    const QDBusReply<QStringList> activatable = bus->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(name);
}

// The mounts of every partition of the disk behind `mount`, by device name, in mount order.
QList<std::pair<QString, QString>> diskMounts(
    const MountEntry& mount, const BlockDevice& device, const MountTable& table, const EjectPlan::BlockLookup& block)
{
    QList<std::pair<QString, QString>> result;
    for (const MountEntry& other : table.entries()) {
        // The device of `mount` is already known, so entries with its device number skip the
        // lookup. A partition mounted at two places yields two pairs with the same name.
        const std::optional<BlockDevice> otherDevice
            = other.major == mount.major && other.minor == mount.minor ? device : block(other);
        if (otherDevice && otherDevice->disk == device.disk)
            result.append({otherDevice->name, other.mountPoint});
    }
    return result;
}

} // namespace

EjectPlan::Tools EjectPlan::Tools::find()
{
    Tools tools;
    tools.udisksctl = findTool(QStringLiteral("udisksctl"));
    // Dropping the tool here is what sends make to its umount branch.
    if (tools.udisksctl && !udisksAnswers())
        tools.udisksctl.reset();
    tools.eject = findTool(QStringLiteral("eject"));
    tools.fusermount = findTool(QStringLiteral("fusermount3"));
    if (!tools.fusermount)
        tools.fusermount = findTool(QStringLiteral("fusermount"));
    tools.umount = findTool(QStringLiteral("umount"));
    tools.losetup = findTool(QStringLiteral("losetup"));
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
        for (const auto& [partition, mountPoint] : diskMounts(mount, *device, table, block)) {
            // The step names the partition, not the mount point, so a partition mounted twice is
            // listed once. A USB stick with sdb1 and sdb2 mounted gives unmount /dev/sdb1, unmount
            // /dev/sdb2, power-off /dev/sdb.
            if (!partitions.contains(partition))
                partitions.append(partition);
        }
        for (const QString& partition : partitions)
            plan.steps.append({*tools.udisksctl,
                {QStringLiteral("unmount"), QStringLiteral("--block-device"), devicePath(partition)}});
        // At most one closing step, aimed at the whole disk. A disk that is neither loop, hotplug
        // nor removable media is just unmounted.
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
    if (device && tools.umount) {
        // The last mounted first, so a mount inside another goes before it.
        const QList<std::pair<QString, QString>> mounts = diskMounts(mount, *device, table, block);
        // Here every mount point gets its own step: with /mnt/a mounted before /mnt/a/b, the plan
        // unmounts /mnt/a/b first. The "--" ends the options, so the path is read as an operand.
        for (auto it = mounts.crbegin(); it != mounts.crend(); ++it)
            plan.steps.append({*tools.umount, {QStringLiteral("--"), it->second}});
        // The kernel detaches an autoclear loop device itself after its last use, so it gets no
        // losetup step. Such a device falls through to the next test, which is why that one
        // excludes loops again.
        if (device->loop && !device->autoclear && tools.losetup)
            plan.steps.append({*tools.losetup, {QStringLiteral("-d"), devicePath(device->disk)}});
        else if (device->removableMedia && !device->loop && tools.eject)
            plan.steps.append({*tools.eject, {devicePath(device->disk)}});
        return plan;
    }
    // Reached when the mount has no known block device, or has one but umount is absent. The
    // prefix also matches subtypes such as "fuse.sshfs".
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
