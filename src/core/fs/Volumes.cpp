/*
 * Answers which mount points can be ejected and carries out an eject. Both go through
 * ejectableMount, which joins the mount table, an lstat of the path and VolumeProperties. Each
 * public call reads the table once and works on that snapshot; eject does so on the tool pool,
 * where ejectNow checks the path, makes an EjectPlan and runs its steps.
 */
#include "core/fs/Volumes.h"

#include "core/base/FileName.h"
#include "core/fs/EjectPlan.h"
#include "core/fs/PathText.h"
#include "core/fs/VolumeError.h"
#include "core/fs/VolumeProperties.h"
#include "core/tools/ToolRun.h"

#include <QSet>
#include <QtConcurrent>
#include <sys/stat.h>

namespace quon::Volumes {

namespace {

std::optional<BlockDevice> blockOf(const MountEntry& mount)
{
    return BlockDevice::of(mount.major, mount.minor);
}

// The mount at `path` when the user may eject it.
std::optional<MountEntry> ejectableMount(const QString& path, const MountTable& table)
{
    // Most paths are no mount point: those are answered without a look at the disk.
    const MountEntry* mount = table.at(PathText::standardized(path));
    struct stat info;
    // lstat does not follow a link at `path`, so S_ISLNK below can see it and allowsEject can
    // refuse it.
    if (!mount || lstat(FileName::encode(path).constData(), &info) != 0)
        return std::nullopt;
    const VolumeProperties properties = VolumeProperties::of(mount, blockOf(*mount), S_ISLNK(info.st_mode));
    if (!properties.allowsEject())
        return std::nullopt;
    return *mount;
}

// The tool's message for a failed step: its output, at most a few kilobytes.
std::optional<QString> failureOf(const EjectPlan::Step& step)
{
    try {
        const ToolOutput output = ToolRun::runBlocking({step.tool, step.arguments}, 16384);
        if (output.status == 0)
            return std::nullopt;
        return output.lines().join(u' ');
    } catch (const SpawnError& error) {
        return error.description();
    }
}

void ejectNow(const QString& path)
{
    const MountTable table = MountTable::current();
    const std::optional<MountEntry> mount = ejectableMount(path, table);
    if (!mount)
        throw VolumeError(VolumeError::Kind::notEjectable, path);
    const std::optional<EjectPlan> plan = EjectPlan::make(*mount, table, blockOf, EjectPlan::Tools::find());
    if (!plan)
        throw VolumeError(VolumeError::Kind::noTool, path);
    // Steps run in the plan's order and the first failure ends the loop; what earlier steps did is
    // not undone.
    for (const EjectPlan::Step& step : plan->steps) {
        if (const std::optional<QString> failure = failureOf(step))
            throw VolumeError(VolumeError::Kind::failed, path, *failure);
    }
}

} // namespace

bool isEjectable(const QString& path)
{
    return !ejectable({path}).isEmpty();
}

QStringList ejectable(const QStringList& paths)
{
    const MountTable table = MountTable::current();
    QStringList result;
    for (const QString& path : paths)
        if (ejectableMount(path, table))
            result.append(path);
    return result;
}

QStringList ejectableIn(const QString& folder, const QList<FileEntry>& items)
{
    const MountTable table = MountTable::current();
    const QString here = PathText::standardized(folder);
    // For "/media/ann", a mount at "/media/ann/usb" adds "usb"; one at "/media/ann/usb/x" has
    // another parent and is left out, as is the folder's own mount.
    QSet<QString> mounted;
    for (const MountEntry& mount : table.entries())
        if (mount.mountPoint != here && PathText::deletingLastComponent(mount.mountPoint) == here)
            mounted.insert(PathText::lastComponent(mount.mountPoint));
    QStringList result;
    if (mounted.isEmpty())
        return result;
    for (const FileEntry& item : items) {
        if (!mounted.contains(item.name))
            continue;
        const QString path = PathText::appendingComponent(folder, item.name);
        // The name match only narrows the list; the full check still decides.
        if (ejectableMount(path, table))
            result.append(path);
    }
    return result;
}

QFuture<void> eject(const QString& path)
{
    // `path` is captured by value because the job can outlive the caller's string.
    return QtConcurrent::run(ToolRun::pool(), [path](QPromise<void>& promise) {
        try {
            ejectNow(path);
        } catch (...) {
            // Storing the exception_ptr lets the future rethrow the original type, such as
            // VolumeError.
            promise.setException(std::current_exception());
        }
    });
}

} // namespace quon::Volumes
