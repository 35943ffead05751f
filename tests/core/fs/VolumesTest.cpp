/*
 * Checks how mounts are read, judged ejectable and turned into eject commands. Mount text is
 * parsed into a table; an entry and the facts about its block device give a set of properties, and
 * those decide whether ejecting is allowed. The plan uses the same entry, the whole table, a
 * device lookup and the tools present to list the commands in order. A fixed table, a fake lookup
 * and a made-up sysfs tree keep these steps independent of the machine. Only the last test asks
 * the real one, and only about places that must be refused.
 */
#include "core/fs/Volumes.h"
#include "core/base/FileName.h"
#include "core/fs/EjectPlan.h"
#include "core/fs/VolumeError.h"
#include "core/fs/VolumeProperties.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace quon;

namespace {

// A machine with the root disk, pseudo file systems, a two-partition USB
// stick, a CD, a disk image, a second internal disk in two places, network
// shares and a tmpfs.
const QByteArray mountinfo = "22 1 254:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw,errors=remount-ro\n"
                             "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
                             "24 22 0:5 / /dev rw,nosuid shared:2 - devtmpfs udev rw,mode=755\n"
                             "25 22 0:30 / /run/user/1000 rw,nosuid,nodev shared:300 - tmpfs tmpfs rw,mode=700\n"
                             "40 22 8:17 / /media/ann/MY\\040STICK rw,nosuid,nodev shared:80 master:3 - vfat "
                             "/dev/sdb1 rw,uid=1000\n"
                             "41 22 8:18 / /mnt/stick2 rw,nosuid,nodev - ext4 /dev/sdb2 rw\n"
                             "42 22 11:0 / /mnt/cdrom ro,nosuid - iso9660 /dev/sr0 ro\n"
                             "43 22 7:3 / /mnt/image ro shared:90 - squashfs /dev/loop3 ro\n"
                             "44 22 259:2 / /data rw,relatime - ext4 /dev/nvme0n1p2 rw\n"
                             "45 22 259:2 /sub /srv/sub rw,relatime - ext4 /dev/nvme0n1p2 rw\n"
                             "46 22 259:2 / /mnt/udisks rw - ext4 /dev/nvme0n1p2 rw,uhelper=udisks2\n"
                             "47 22 0:50 / /net/share rw - nfs4 server:/export rw,vers=4.2\n"
                             "48 22 0:51 / /home/ann/remote rw,nosuid,nodev - fuse.sshfs ann@host:/ rw,user_id=1000\n"
                             "garbage line\n"
                             "49 22 x:1 / /bad rw - ext4 /dev/x rw\n"
                             "\n";

// Stands in for the sysfs lookup, keyed by the major:minor pair in the third field of a mount
// line. Mounts with major 0, such as proc at 0:21 or the NFS share at 0:50, have no block device
// and get no value.
std::optional<BlockDevice> fakeBlock(const MountEntry& mount)
{
    struct Known {
        quint32 major, minor;
        // The four flags go by position: removable media, a USB or MMC device, a loop device, and
        // that loop device's autoclear setting. The sysfs test further down shows where each comes
        // from.
        BlockDevice device;
    };
    static const Known known[] = {
        {254, 1, {QStringLiteral("vda1"), QStringLiteral("vda"), false, false, false, false}},
        {8, 17, {QStringLiteral("sdb1"), QStringLiteral("sdb"), false, true, false, false}},
        {8, 18, {QStringLiteral("sdb2"), QStringLiteral("sdb"), false, true, false, false}},
        {11, 0, {QStringLiteral("sr0"), QStringLiteral("sr0"), true, false, false, false}},
        {7, 3, {QStringLiteral("loop3"), QStringLiteral("loop3"), false, false, true, false}},
        {259, 2, {QStringLiteral("nvme0n1p2"), QStringLiteral("nvme0n1"), false, false, false, false}},
    };
    for (const Known& k : known) {
        if (k.major == mount.major && k.minor == mount.minor)
            return k.device;
    }
    return std::nullopt;
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(Volumes, DecisionTable)
{
    using B = std::optional<bool>;
    const B yes = true;
    const B no = false;
    // Unknown is a state of its own and must not be folded into no: "not internal" allows an
    // eject, "internal unknown" does not.
    const B unknown = std::nullopt;
    struct Case {
        const char* what;
        // The flags by position are: volume root, link, root file system, ejectable, removable,
        // local, internal.
        VolumeProperties properties;
        bool ejectable;
    };
    // The first three flags act as a gate: the path must be known to be a volume, and neither a
    // link nor the root file system. After that one reason is enough: ejectable, removable, known
    // not to be local, or known not to be internal. An unknown value is never a reason, so a
    // volume with nothing else known is refused.
    const Case cases[] = {
        {"not a volume root", {no, no, no, yes, yes, no, no}, false},
        {"volume flag unknown", {unknown, no, no, yes, yes, no, no}, false},
        {"a link to a volume", {yes, yes, no, yes, yes, no, no}, false},
        {"the root file system", {yes, no, yes, yes, yes, no, no}, false},
        {"ejectable", {yes, no, no, yes, no, yes, yes}, true},
        {"removable", {yes, no, no, no, yes, yes, yes}, true},
        {"a network volume", {yes, no, no, no, no, no, unknown}, true},
        {"local, known not internal", {yes, no, no, no, no, yes, no}, true},
        {"locality unknown, not internal", {yes, no, no, unknown, unknown, unknown, no}, true},
        {"a second internal disk", {yes, no, no, no, no, yes, yes}, false},
        {"internal flag unknown", {yes, no, no, unknown, unknown, yes, unknown}, false},
        {"nothing but the volume flag", {yes, unknown, unknown, unknown, unknown, unknown, unknown}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.properties.allowsEject(), c.ejectable) << c.what;
}

TEST(Volumes, ReadsMountInfo)
{
    const MountTable table = MountTable::parse(mountinfo);
    // Of sixteen lines, three are dropped without failing the rest: "garbage line", the one with
    // the device number x:1, and the empty one.
    ASSERT_EQ(table.entries().size(), 13) << "the garbage lines are skipped";
    // The kernel writes a space in a mount point as the octal escape \040. The table decodes it,
    // so lookups use the real name and the escaped form finds nothing.
    const MountEntry* stick = table.at(text("/media/ann/MY STICK"));
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->major, 8u);
    EXPECT_EQ(stick->minor, 17u);
    // The file system type follows the lone dash. The optional fields before the dash vary in
    // number, two on this line and none for /mnt/stick2, so it cannot be found by counting
    // columns.
    EXPECT_EQ(stick->fileSystem, text("vfat"));
    EXPECT_EQ(stick->source, text("/dev/sdb1"));
    EXPECT_EQ(stick->options, (QStringList {text("rw"), text("nosuid"), text("nodev")}));
    // These come from the last field, after the source, and are kept apart from the options of the
    // mount itself. The udisks mark uhelper=udisks2 is found here.
    EXPECT_EQ(stick->superOptions, QStringList {text("rw,uid=1000").split(u',')});
    EXPECT_EQ(table.at(text("/media/ann/MY\\040STICK")), nullptr);
    EXPECT_EQ(table.at(text("/data/")), nullptr) << "mount points compare exactly";

    // Names that are not UTF-8 survive, and the last mount at a point is the one on top.
    const MountTable odd = MountTable::parse("1 0 8:1 / /mnt/caf\xE9 rw - ext4 /dev/sda1 rw\n"
                                             "2 0 8:1 / /mnt/a rw - ext4 /dev/sda1 rw\n"
                                             "3 2 0:9 / /mnt/a rw - tmpfs tmpfs rw\n");
    // The lone byte E9 is not valid UTF-8. The lookup matches because FileName::decode turns the
    // same byte into the same text as the parser does.
    EXPECT_NE(odd.at(FileName::decode(QByteArray("/mnt/caf\xE9"))), nullptr);
    ASSERT_NE(odd.at(text("/mnt/a")), nullptr);
    EXPECT_EQ(odd.at(text("/mnt/a"))->fileSystem, text("tmpfs"));
}

TEST(Volumes, MapsMountsOntoTheDecisionTable)
{
    const MountTable table = MountTable::parse(mountinfo);
    // /data and /mnt/udisks are the same internal partition, 259:2. The udisks mark in the super
    // options is what makes the second one ejectable.
    const std::pair<const char*, bool> cases[] = {
        {"/", false}, {"/proc", false}, // a pseudo file system: internal flag unknown
        {"/dev", false}, {"/run/user/1000", false}, // tmpfs
        {"/media/ann/MY STICK", true}, // USB, mounted by udisks
        {"/mnt/stick2", true}, // USB, mounted by hand
        {"/mnt/cdrom", true}, // removable media
        {"/mnt/image", true}, // a disk image
        {"/data", false}, // a second internal disk
        {"/srv/sub", false}, {"/mnt/udisks", true}, // an internal disk the user mounted through udisks
        {"/net/share", true}, // network
        {"/home/ann/remote", true}, // sshfs
        {"/home", false}, // not a mount point
    };
    for (const auto& [mountPoint, ejectable] : cases) {
        // A path that is not a mount point gives null. The properties accept that and come out as
        // not ejectable, while fakeBlock needs a real entry and is skipped.
        const MountEntry* mount = table.at(text(mountPoint));
        const VolumeProperties properties
            = VolumeProperties::of(mount, mount ? fakeBlock(*mount) : std::nullopt, false);
        EXPECT_EQ(properties.allowsEject(), ejectable) << mountPoint;
        // The last argument says that the path was reached through a link, which rules out
        // ejecting whatever the device is.
        EXPECT_FALSE(VolumeProperties::of(mount, mount ? fakeBlock(*mount) : std::nullopt, true).allowsEject())
            << mountPoint << " through a link";
    }
}

TEST(Volumes, ReadsBlockDevicesFromSysfs)
{
    test::TempDir sys;
    // Copies the sysfs layout, where dev/block/8:17 is a link to the device's own folder. The disk
    // and the bus can then be read from the place the link leads to.
    const auto device = [&](const char* numbers, const char* place) {
        sys.mkdir(text(place));
        QDir().mkpath(sys.file(text("dev/block")));
        ASSERT_TRUE(QFile::link(sys.file(text(place)), sys.file(text("dev/block/") + text(numbers))));
    };
    const QString usb = text("devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb");
    device("8:17", (usb + text("/sdb1")).toUtf8().constData());
    // The partition file marks sdb1 as part of a disk, so its disk is the parent folder, sdb. sr0
    // and loop3 have no such file and are their own disks.
    sys.write(usb + text("/sdb1/partition"), "1");
    // The removable file belongs to the disk, not the partition. It holds 0 here, so the flag
    // expected for sdb1 has to come from the usb2 part of the path.
    sys.write(usb + text("/removable"), "0\n");
    device("11:0", "devices/pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0/block/sr0");
    sys.write(text("devices/pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0/block/sr0/removable"), "1\n");
    device("7:3", "devices/virtual/block/loop3");
    sys.write(text("devices/virtual/block/loop3/loop/autoclear"), "1\n");
    device("259:2", "devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2");
    sys.write(text("devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2/partition"), "2");
    // No removable file is written for this card, so a missing one must count as no. The card's
    // own flag comes from its place under mmc_host.
    device("179:1", "devices/platform/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0/mmcblk0p1");
    sys.write(text("devices/platform/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0/mmcblk0p1/partition"), "1");

    struct Case {
        quint32 major, minor;
        std::optional<BlockDevice> expected;
    };
    // 0:21 has no link in the tree, which must give no device rather than an error.
    const Case cases[] = {
        {8, 17, BlockDevice {text("sdb1"), text("sdb"), false, true, false, false}},
        {11, 0, BlockDevice {text("sr0"), text("sr0"), true, false, false, false}},
        {7, 3, BlockDevice {text("loop3"), text("loop3"), false, false, true, true}},
        {259, 2, BlockDevice {text("nvme0n1p2"), text("nvme0n1"), false, false, false, false}},
        {179, 1, BlockDevice {text("mmcblk0p1"), text("mmcblk0"), false, true, false, false}},
        {0, 21, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockDevice::of(c.major, c.minor, sys.path()), c.expected) << c.major << ':' << c.minor;
}

TEST(Volumes, PlansTheEject)
{
    const MountTable table = MountTable::parse(mountinfo);
    EjectPlan::Tools all;
    all.udisksctl = text("/usr/bin/udisksctl");
    all.eject = text("/usr/bin/eject");
    all.fusermount = text("/usr/bin/fusermount3");
    all.umount = text("/usr/bin/umount");
    // With umount alone there is nothing to detach a loop device or open a drive, so the plan for
    // the image ends after the unmount.
    EjectPlan::Tools umountOnly;
    umountOnly.umount = all.umount;
    EjectPlan::Tools withoutUdisks = all; // udisksctl installed, but no udisks service to answer it
    withoutUdisks.udisksctl.reset();
    withoutUdisks.losetup = text("/usr/sbin/losetup");

    const auto udisks = [&](const char* verb, const char* device) {
        return EjectPlan::Step {*all.udisksctl, {text(verb), text("--block-device"), text(device)}};
    };
    // The "--" ends the options, so a mount point that begins with a dash is still read as a path.
    const auto umount = [&](const char* mountPoint) {
        return EjectPlan::Step {*all.umount, {text("--"), text(mountPoint)}};
    };
    struct Case {
        const char* mountPoint;
        EjectPlan::Tools tools;
        // No value means that no plan can be made, as when no tool is present at all.
        std::optional<QList<EjectPlan::Step>> steps;
    };
    // Ejecting one partition of the stick unmounts every partition of it, as the disk can only be
    // powered off once all are free. Through udisks the steps name devices in table order. Plain
    // umount names mount points, the latest mount first: /mnt/udisks, /srv/sub, then /data, all on
    // 259:2. The CD is ejected and the image's loop device detached only after their unmounts. The
    // internal disk is unmounted but never powered off.
    const Case cases[] = {
        {"/mnt/stick2", all,
            QList {udisks("unmount", "/dev/sdb1"), udisks("unmount", "/dev/sdb2"), udisks("power-off", "/dev/sdb")}},
        {"/mnt/cdrom", all, QList {udisks("unmount", "/dev/sr0"), EjectPlan::Step {*all.eject, {text("/dev/sr0")}}}},
        {"/mnt/image", all, QList {udisks("unmount", "/dev/loop3"), udisks("loop-delete", "/dev/loop3")}},
        {"/mnt/udisks", all, QList {udisks("unmount", "/dev/nvme0n1p2")}},
        {"/net/share", all, QList {EjectPlan::Step {*all.umount, {text("--"), text("/net/share")}}}},
        {"/home/ann/remote", all, QList {EjectPlan::Step {*all.fusermount, {text("-u"), text("/home/ann/remote")}}}},
        {"/mnt/stick2", withoutUdisks, QList {umount("/mnt/stick2"), umount("/media/ann/MY STICK")}},
        {"/mnt/cdrom", withoutUdisks, QList {umount("/mnt/cdrom"), EjectPlan::Step {*all.eject, {text("/dev/sr0")}}}},
        {"/mnt/image", withoutUdisks,
            QList {umount("/mnt/image"), EjectPlan::Step {*withoutUdisks.losetup, {text("-d"), text("/dev/loop3")}}}},
        {"/mnt/udisks", withoutUdisks, QList {umount("/mnt/udisks"), umount("/srv/sub"), umount("/data")}},
        {"/mnt/image", umountOnly, QList {umount("/mnt/image")}},
        {"/home/ann/remote", umountOnly, QList {EjectPlan::Step {*all.umount, {text("--"), text("/home/ann/remote")}}}},
        {"/mnt/stick2", EjectPlan::Tools {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const MountEntry* mount = table.at(text(c.mountPoint));
        // Asserted rather than expected, because the entry is dereferenced on the next line.
        ASSERT_NE(mount, nullptr) << c.mountPoint;
        const std::optional<EjectPlan> plan = EjectPlan::make(*mount, table, fakeBlock, c.tools);
        // Stops here on a mismatch, so the steps are compared only when both sides have a value.
        ASSERT_EQ(plan.has_value(), c.steps.has_value()) << c.mountPoint;
        if (plan) {
            EXPECT_EQ(plan->steps, *c.steps) << c.mountPoint;
        }
    }
}

TEST(Volumes, RefusesWhatThisMachineCannotEject)
{
    test::TempDir dir;
    // The link leads to a real mount point, but it must be refused as a link.
    const QString link = dir.file(text("root-link"));
    ASSERT_TRUE(QFile::link(text("/"), link));
    for (const QString& path :
        {text("/"), text("/proc"), text("/usr"), dir.path(), link, dir.file(text("missing")), QString()})
        EXPECT_FALSE(Volumes::isEjectable(path)) << path.toStdString();

    for (const QString& path : {text("/"), dir.path()}) {
        QFuture<void> done = Volumes::eject(path);
        try {
            // eject itself returns a future; the error it holds is thrown again here, while
            // waiting.
            done.waitForFinished();
            ADD_FAILURE() << "ejected " << path.toStdString();
        } catch (const VolumeError& error) {
            EXPECT_EQ(error.kind(), VolumeError::Kind::notEjectable);
            EXPECT_EQ(error.path(), path);
            EXPECT_TRUE(error.description().contains(path));
        }
    }
    // The refused eject must leave the folder in place.
    EXPECT_TRUE(QDir(dir.path()).exists());
}
