/*
 * Turns a mount entry and its block device into flags that may be unknown, then decides from them
 * whether ejecting is allowed. A flag stays empty when its source is missing, and allowsEject
 * compares with true or false explicitly, so an unknown flag satisfies neither.
 */
#include "core/fs/VolumeProperties.h"

namespace quon {

namespace {

bool isNetworkFileSystem(const QString& type)
{
    static const QStringList network = {
        QStringLiteral("nfs"),
        QStringLiteral("nfs4"),
        QStringLiteral("cifs"),
        QStringLiteral("smb3"),
        QStringLiteral("smbfs"),
        QStringLiteral("ncpfs"),
        QStringLiteral("afs"),
        QStringLiteral("ceph"),
        QStringLiteral("glusterfs"),
        QStringLiteral("lustre"),
        QStringLiteral("9p"),
        QStringLiteral("davfs"),
        QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.rclone"),
        QStringLiteral("fuse.s3fs"),
        QStringLiteral("fuse.davfs2"),
        QStringLiteral("fuse.curlftpfs"),
        QStringLiteral("fuse.glusterfs"),
    };
    // Whole names are compared, so "fuse.sshfs" is a network type while a type not listed counts
    // as local.
    return network.contains(type);
}

// Mounted on the user's behalf by udisks or a desktop: the places a file manager lets the user unmount.
bool isUserMount(const MountEntry& mount)
{
    const QString udisks = QStringLiteral("uhelper=udisks2");
    return mount.mountPoint.startsWith(u"/media/") || mount.mountPoint.startsWith(u"/run/media/")
        || mount.options.contains(udisks) || mount.superOptions.contains(udisks);
}

} // namespace

VolumeProperties VolumeProperties::of(
    const MountEntry* mount, const std::optional<BlockDevice>& block, bool isSymbolicLink)
{
    VolumeProperties properties;
    properties.isVolume = mount != nullptr;
    properties.isSymbolicLink = isSymbolicLink;
    if (!mount)
        return properties;
    properties.isRootFileSystem = mount->mountPoint == u"/";
    properties.isLocal = !isNetworkFileSystem(mount->fileSystem);
    // Set only when true: without a block device, `isRemovable` otherwise stays unknown instead of
    // false.
    if (isUserMount(*mount))
        properties.isRemovable = true;
    if (block) {
        properties.isEjectable = block->removableMedia || block->loop;
        // A user mount under /media on a fixed disk keeps true here although `hotplug` is false,
        // so allowsEject accepts it even while `isInternal` is true.
        properties.isRemovable = properties.isRemovable.value_or(false) || block->hotplug;
        properties.isInternal = !block->removableMedia && !block->loop && !block->hotplug;
    }
    return properties;
}

bool VolumeProperties::allowsEject() const
{
    // These refusals come first, so a root file system on a USB disk stays refused.
    if (isVolume != true || isSymbolicLink == true || isRootFileSystem == true)
        return false;
    if (isEjectable == true || isRemovable == true || isLocal == false)
        return true;
    return isInternal == false;
}

} // namespace quon
