/*
 * Ejects real mounted volumes through a tab and checks both the system's mounts and what the
 * panels show afterwards. A test mounts its volumes, opens panels on them, calls eject() and then
 * settles, because the ejection runs as an operation of the tab and its results arrive later.
 * Failures are gathered into one text on the tab, while panels inside a volume that is gone move
 * to the folder that held it. The tests mount file systems, so they run as root or are skipped.
 */
#include "model/tab/VolumeEjection.h"
#include "TabFixture.h"
#include "core/fs/MountTable.h"
#include "core/fs/PathText.h"
#include "core/fs/Volumes.h"
#include "model/panel/MenuItems.h"
#include "support/Shell.h"
#include "support/TmpfsMount.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <unistd.h>

namespace quon::test {
namespace {

using namespace Qt::StringLiterals;

// Two small ext2 disk images mounted as loop devices under one folder, the
// way a user's disks appear under /media; whatever is left is let go at the end.
class DiskImages {
public:
    // Stops at the first image that fails and keeps the command's output in error, which each test
    // asserts to be empty before it goes on. A loop device is recorded after its mount succeeded,
    // so in a complete set loops.at(0) belongs to vol1 and loops.at(1) to vol2.
    DiskImages()
    {
        media = dir.mkdir(u"media"_s);
        for (const QString& name : {u"vol1"_s, u"vol2"_s}) {
            const QString image = dir.file(name + u".img"_s);
            const QString mountPoint = dir.mkdir(u"media/"_s + name);
            // The && chain makes the status that of the first step to fail. With -o loop, mount
            // picks a free loop device itself, which is why its name has to be looked up
            // afterwards.
            const ShellResult made = shell(u"truncate -s 4M %1 && mkfs.ext2 -q -F %1 && mount -o loop %1 %2"_s.arg(
                shellQuote(image), shellQuote(mountPoint)));
            if (made.status != 0) {
                error = made.output;
                return;
            }
            loops.append(loopOf(mountPoint));
        }
    }
    ~DiskImages()
    {
        // Unmounting comes first, since a mounted loop device is still in use. Errors are dropped
        // because a test may already have ejected the volume. This body runs before the member dir
        // is destroyed, so the mounts are dealt with ahead of the folder that holds them.
        for (const QString& name : {u"vol1"_s, u"vol2"_s})
            shell(u"umount %1 2>/dev/null"_s.arg(shellQuote(dir.file(u"media/"_s + name))));
        for (const QString& loop : loops)
            shell(u"losetup -d %1 2>/dev/null"_s.arg(loop));
    }

    // The loop device mounted at `mountPoint`, or empty.
    static QString loopOf(const QString& mountPoint)
    {
        const MountTable table = MountTable::current();
        const MountEntry* mount = table.at(mountPoint);
        return mount ? mount->source : QString();
    }

    // Whether the loop device still holds its image.
    static bool attached(const QString& loop)
    {
        // For /dev/loop3 this looks at /sys/block/loop3/loop/backing_file, which the kernel shows
        // while an image is attached.
        return QFileInfo::exists(u"/sys/block/"_s + loop.section(u'/', -1) + u"/loop/backing_file"_s);
    }

    TempDir dir;
    QString media;
    QStringList loops;
    QString error;
};

class VolumeEjectionTest : public TabFixture {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so no mount is tried without root.
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting disk images needs root";
    }
};

TEST_F(VolumeEjectionTest, EjectsWhatItCanThenMovesPanelsOutOfGoneVolumesAndReportsTheRestOnce)
{
    DiskImages disks;
    ASSERT_TRUE(disks.error.isEmpty()) << disks.error.toStdString();
    const QString vol1 = disks.media + u"/vol1"_s;
    const QString vol2 = disks.media + u"/vol2"_s;
    QDir().mkpath(vol1 + u"/Photos"_s);
    QDir().mkpath(vol2 + u"/work"_s);
    // A plain folder whose path starts with that of vol1. It must be refused as a volume, and a
    // panel in it must not be taken for one inside vol1.
    QDir().mkpath(disks.media + u"/vol1x"_s);
    const QString plainFolder = disks.media + u"/vol1x"_s;

    // Something still works inside vol2.
    QProcess holder;
    // A process whose working directory lies on a file system keeps it busy, so unmounting vol2
    // fails for as long as sleep runs.
    holder.setWorkingDirectory(vol2 + u"/work"_s);
    holder.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(holder.waitForStarted());

    AppModel& tab = tabOn(vol1 + u"/Photos"_s, disks.media);
    AppModel other(std::nullopt, &settings);
    other.left().navigate(plainFolder);
    turnedUntil([&] { return !other.left().isNavigating(); });
    // With nothing marked, the picked item alone is offered. Once three are marked, the plain
    // folder vol1x is left out and the two volumes remain.
    pick(tab.right(), u"vol2"_s);
    EXPECT_EQ(VolumeEjection::ejectableVolumes(tab.right(), MenuItems::of(tab.right())), QStringList {vol2});
    mark(tab.right(), {u"vol1"_s, u"vol1x"_s, u"vol2"_s});
    EXPECT_EQ(VolumeEjection::ejectableVolumes(tab.right(), MenuItems::of(tab.right())), (QStringList {vol1, vol2}));

    bool panelsUpdatedFirst = false;
    // Samples the left panel at the moment the failure is announced. Being on its way counts as
    // much as having arrived, because navigation takes time of its own.
    QObject::connect(&tab, &AppModel::failureChanged,
        [&] { panelsUpdatedFirst = tab.left().isNavigating() || tab.left().location().real == disks.media; });
    tab.volumes().eject({vol1, plainFolder, vol2});
    EXPECT_EQ(tab.runningOperations(), 1) << "release() waits for the ejection";
    settle();

    EXPECT_EQ(tab.left().location(), VirtualPath(disks.media)) << "out of the gone volume, to the folder that held it";
    EXPECT_EQ(tab.right().location(), VirtualPath(disks.media));
    EXPECT_EQ(cursorName(tab.right()), u"vol2"_s) << "the folder was read again, its cursor kept";
    EXPECT_EQ(other.left().location(), VirtualPath(plainFolder)) << "a name that only begins like the volume";
    EXPECT_TRUE(DiskImages::loopOf(vol1).isEmpty());
    // Polled rather than checked once, because the loop device may be released a little after the
    // unmount.
    EXPECT_TRUE(turnedUntil([&] { return !DiskImages::attached(disks.loops.at(0)); })) << "the loop device was let go";
    EXPECT_EQ(DiskImages::loopOf(vol2), disks.loops.at(1)) << "the busy volume stays mounted";

    ASSERT_TRUE(tab.failure());
    const QStringList lines = tab.failure()->split(u'\n');
    // One line for each failed path, in the order given to eject(). The first line carries the
    // words "Could not eject"; the second starts directly with the quoted name.
    ASSERT_EQ(lines.size(), 2) << tab.failure()->toStdString();
    EXPECT_EQ(lines.at(0),
        u"Could not eject \u201Cvol1x\u201D: "_s + plainFolder + u" is not a volume that can be ejected."_s);
    EXPECT_TRUE(lines.at(1).startsWith(u"\u201Cvol2\u201D: "_s)) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).contains(u"target is busy"_s)) << lines.at(1).toStdString();
    EXPECT_TRUE(panelsUpdatedFirst) << "the alert comes after the panels were updated";

    // A panel inside the volume that stayed stays too; once the holder is gone it follows the volume out.
    tab.setFailure(std::nullopt);
    tab.left().navigate(vol2 + u"/work"_s);
    settle();
    tab.volumes().eject({vol2});
    settle();
    EXPECT_TRUE(tab.failure());
    EXPECT_EQ(tab.left().location(), VirtualPath(vol2 + u"/work"_s));
    holder.kill();
    // Waits until the process has really ended, since its working directory holds vol2 until then.
    holder.waitForFinished();
    // Clears the earlier failure, so that the check below speaks for this ejection alone.
    tab.setFailure(std::nullopt);
    tab.volumes().eject({vol2});
    settle();
    EXPECT_FALSE(tab.failure()) << tab.failure().value_or(QString()).toStdString();
    EXPECT_EQ(tab.left().location(), VirtualPath(disks.media));
}

TEST_F(VolumeEjectionTest, SearchResultsLoseOnlyTheHitsOnTheEjectedVolume)
{
    DiskImages disks;
    ASSERT_TRUE(disks.error.isEmpty()) << disks.error.toStdString();
    for (const QString& folder : {u"vol1"_s, u"vol1x"_s}) {
        // For vol1 the folder is already there as the mount point; for vol1x this creates it. Each
        // file closes at the end of its round, so no open file keeps vol1 busy.
        QDir().mkpath(disks.media + u'/' + folder);
        QFile hit(disks.media + u'/' + folder + u"/hit.txt"_s);
        ASSERT_TRUE(hit.open(QIODevice::WriteOnly));
    }
    AppModel& tab = tabOn(disks.media, disks.media);
    tab.left().startSearch(FileSearchQuery {u"hit.txt"_s, FileSearchQuery::NameMode::wildcard, false, {},
                               FileSearchQuery::ContentMode::text, false, false, true},
        VirtualPath(disks.media));
    // The search has to exist before its running flag can be read, hence both conditions.
    ASSERT_TRUE(turnedUntil([&] { return tab.left().search() && !tab.left().search()->running; }));
    ASSERT_EQ(names(tab.left()), (QStringList {u".."_s, u"vol1/hit.txt"_s, u"vol1x/hit.txt"_s}));

    tab.volumes().eject({disks.media + u"/vol1"_s});
    settle();
    EXPECT_FALSE(tab.failure()) << tab.failure().value_or(QString()).toStdString();
    EXPECT_TRUE(tab.left().search()) << "the results stay";
    // The list shrinks from three rows to two once the hit on vol1 is dropped; the row for the
    // parent folder stays.
    EXPECT_TRUE(turnedUntil([&] { return names(tab.left()).size() == 2; }));
    EXPECT_EQ(names(tab.left()), (QStringList {u".."_s, u"vol1x/hit.txt"_s}));
}

TEST_F(VolumeEjectionTest, AVolumeUnmountedBehindOurBackIsReportedAndItsPanelLeavesIt)
{
    const TmpfsMount tmpfs;
    ASSERT_TRUE(tmpfs.mounted()) << tmpfs.error().toStdString();
    const QString inside = tmpfs.file(u"inside"_s);
    QDir().mkpath(inside);
    const QString holder = PathText::deletingLastComponent(tmpfs.path());
    AppModel& tab = tabOn(inside, holder);

    // The volume is unmounted outside the application while the left panel stands inside it, so
    // eject() is handed a path that no longer is a mount point.
    ASSERT_EQ(shell(u"umount %1"_s.arg(shellQuote(tmpfs.path()))).status, 0);
    tab.volumes().eject({tmpfs.path()});
    settle();

    ASSERT_TRUE(tab.failure());
    EXPECT_EQ(*tab.failure(),
        u"Could not eject \u201C"_s + PathText::lastComponent(tmpfs.path()) + u"\u201D: "_s + tmpfs.path()
            + u" is not a volume that can be ejected."_s);
    EXPECT_EQ(tab.left().location(), VirtualPath(holder)) << "no panel keeps showing a volume that is gone";
    EXPECT_EQ(tab.right().location(), VirtualPath(holder));
}

TEST_F(VolumeEjectionTest, AMountPointReachedThroughALinkIsNotEjectable)
{
    DiskImages disks;
    ASSERT_TRUE(disks.error.isEmpty()) << disks.error.toStdString();
    const QString vol1 = disks.media + u"/vol1"_s;
    const QString link = disks.media + u"/vol1-link"_s;
    ASSERT_TRUE(QFile::link(vol1, link));
    // A marker file on the volume: as long as it can be seen through the link, the volume is still
    // mounted. It is closed at once, so that an open file cannot be the reason the volume stays.
    QFile kept(vol1 + u"/kept"_s);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    AppModel& tab = tabOn(link, disks.media);
    // Taken from the panel instead of built here, so the later comparison holds however the panel
    // spells a path that leads through a link.
    const VirtualPath through = tab.left().location();
    mark(tab.right(), {u"vol1-link"_s});
    EXPECT_TRUE(VolumeEjection::ejectableVolumes(tab.right(), MenuItems::of(tab.right())).isEmpty());
    EXPECT_FALSE(Volumes::isEjectable(link));

    tab.volumes().eject({link});
    settle();
    ASSERT_TRUE(tab.failure());
    EXPECT_EQ(*tab.failure(),
        u"Could not eject \u201Cvol1-link\u201D: "_s + link + u" is not a volume that can be ejected."_s);
    EXPECT_EQ(DiskImages::loopOf(vol1), disks.loops.at(0)) << "the volume behind the link stays mounted";
    EXPECT_TRUE(QFileInfo::exists(link + u"/kept"_s));
    EXPECT_EQ(tab.left().location(), through) << "a panel inside the volume stays";
}

} // namespace
} // namespace quon::test
