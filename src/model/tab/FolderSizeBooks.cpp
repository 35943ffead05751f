/*
 * Corrects the remembered folder totals after a finished operation instead of measuring folders
 * again. A caller takes footprints() or weigh() while the items still lie at their old places,
 * runs the operation, then hands the same list to the matching after-method, which pairs items and
 * new paths by index. A transfer that overwrote or skipped something is not booked: the folders
 * concerned are forgotten and the method returns true. The class holds no state itself; it lives
 * in the two caches that scope() chooses between.
 */
#include "model/tab/FolderSizeBooks.h"

#include "core/base/Outcome.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/FileSystems.h"
#include "core/fs/PathText.h"
#include "core/ops/OverwritePolicy.h"

#include <QCoro/QCoroFuture>

namespace quon {

DirectorySizeCache* FolderSizeBooks::scope(const VirtualPath& place)
{
    if (place.isLocal())
        return &DirectorySizeCache::shared();
    // A root: place inside an archive falls through to null like an SFTP one, so callers test the
    // result before using it.
    if (place.isRoot() && !place.isInsideArchive())
        return &DirectorySizeCache::root();
    return nullptr;
}

QCoro::Task<QList<ItemFootprint>> FolderSizeBooks::footprints(QStringList paths)
{
    QList<ItemFootprint> result;
    for (const QString& path : paths)
        result << co_await DirectorySizeCache::shared().footprint(path);
    co_return result;
}

QCoro::Task<QList<std::optional<ItemFootprint>>> FolderSizeBooks::weigh(QList<VirtualPath> places)
{
    QList<std::optional<ItemFootprint>> result;
    for (const VirtualPath& place : places) {
        if (place.isLocal()) {
            result << co_await DirectorySizeCache::shared().footprint(place.real);
            continue;
        }
        // Only a root: place gets a provider. An SFTP place leaves it null and shares the branch
        // below with archives, where the appended nullopt keeps the result aligned with `places`,
        // as afterTransfer() needs.
        const ProviderHandle provider = place.isRoot() ? FileSystems::provider(place, nullptr) : nullptr;
        if (!provider || place.isInsideArchive()) {
            result << std::nullopt;
            continue;
        }
        const QList<VirtualPath> one {place};
        auto reading = outcomeOf(provider->entries(one));
        const Outcome<QList<FileEntry>> read = co_await reading;
        // A failed read or an empty answer costs only this place its footprint; the loop goes on
        // with the rest.
        if (!read.succeeded() || read.value->isEmpty())
            result << std::nullopt;
        else
            result << co_await DirectorySizeCache::root().footprint(read.value->first(), place.real);
    }
    co_return result;
}

QStringList FolderSizeBooks::landings(
    const QList<ItemFootprint>& footprints, const QString& into, const std::optional<QStringList>& naming)
{
    QStringList result;
    for (qsizetype i = 0; i < footprints.size(); ++i) {
        // A `naming` shorter than the list is allowed: /a/x and /a/y going into /b with naming {z}
        // land at /b/z and /b/y.
        const QString name = naming && i < naming->size() ? naming->at(i) : PathText::lastComponent(footprints[i].path);
        result << PathText::appendingComponent(into, name);
    }
    return result;
}

QCoro::Task<> FolderSizeBooks::afterMove(
    QList<ItemFootprint> footprints, QString into, std::optional<QStringList> naming)
{
    const QStringList landed = landings(footprints, into, naming);
    for (qsizetype i = 0; i < footprints.size(); ++i)
        co_await DirectorySizeCache::shared().moved(footprints[i], landed[i]);
}

QCoro::Task<> FolderSizeBooks::afterCopy(
    QList<ItemFootprint> footprints, QString into, std::optional<QStringList> naming)
{
    const QStringList landed = landings(footprints, into, naming);
    for (qsizetype i = 0; i < footprints.size(); ++i)
        co_await DirectorySizeCache::shared().added(footprints[i], landed[i]);
}

QCoro::Task<> FolderSizeBooks::afterRemoval(QList<ItemFootprint> footprints)
{
    for (const ItemFootprint& footprint : footprints)
        co_await DirectorySizeCache::shared().removed(footprint);
}

QCoro::Task<> FolderSizeBooks::afterTrash(QList<ItemFootprint> footprints, QStringList landed)
{
    for (qsizetype i = 0; i < footprints.size(); ++i) {
        // An item without a known landing counts as deleted. With three footprints and landed
        // {/t/a, empty}, the first is moved and the other two are removed.
        if (i < landed.size() && !landed[i].isEmpty())
            co_await DirectorySizeCache::shared().moved(footprints[i], landed[i]);
        else
            co_await DirectorySizeCache::shared().removed(footprints[i]);
    }
}

bool FolderSizeBooks::clean(const std::shared_ptr<OverwritePolicy>& policy)
{
    // No policy at all counts as clean, so such a transfer is booked.
    return !policy || (!policy->touchedExisting() && policy->skipped().isEmpty());
}

QCoro::Task<bool> FolderSizeBooks::afterLocalTransfer(bool moving, QList<ItemFootprint> footprints, QString into,
    std::optional<QStringList> naming, std::shared_ptr<OverwritePolicy> policy)
{
    if (clean(policy)) {
        if (moving)
            co_await afterMove(footprints, into, naming);
        else
            co_await afterCopy(footprints, into, naming);
        co_return false;
    }
    co_await DirectorySizeCache::shared().forget(into);
    // One parent stands for all sources, so the items of a move are expected to come from one
    // folder.
    if (moving && !footprints.isEmpty())
        co_await DirectorySizeCache::shared().forget(PathText::deletingLastComponent(footprints.first().path));
    co_return true;
}

QCoro::Task<bool> FolderSizeBooks::afterTransfer(bool moving, QList<VirtualPath> sources,
    QList<std::optional<ItemFootprint>> footprints, VirtualPath into, QList<VirtualPath> placed,
    std::shared_ptr<OverwritePolicy> policy)
{
    if (!clean(policy)) {
        if (DirectorySizeCache* target = scope(into))
            co_await target->forget(into.real);
        if (!sources.isEmpty()) {
            const VirtualPath from = sources.first().parent();
            if (DirectorySizeCache* origin = scope(from))
                co_await origin->forget(from.real);
        }
        co_return true;
    }
    // Without a cache for the destination nothing is charged, but a move still discharges its
    // sources below.
    if (DirectorySizeCache* target = scope(into)) {
        auto weighing = weigh(placed);
        const QList<std::optional<ItemFootprint>> fresh = co_await weighing;
        // Own footprints are matched by index, so all three lists must have the same length;
        // otherwise only the fresh ones are used.
        const bool paired = placed.size() == sources.size() && footprints.size() == sources.size();
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const std::optional<ItemFootprint> own = paired ? footprints[i] : std::nullopt;
            // A file's own footprint is enough, but a folder's counts only with its bytes known. A
            // folder from an SFTP host has none, so the weight taken at its new place is charged.
            const bool ownKnown = own && (!own->isDirectory || own->bytes);
            const std::optional<ItemFootprint> footprint = ownKnown ? own : fresh[i];
            if (footprint)
                co_await target->added(*footprint, placed[i].real);
        }
    }
    if (moving) {
        for (qsizetype i = 0; i < sources.size() && i < footprints.size(); ++i) {
            // Each source is discharged from its own cache: a move from a local folder to a root:
            // one charges the root cache and relieves the user's.
            DirectorySizeCache* origin = scope(sources[i]);
            if (footprints[i] && origin)
                co_await origin->removed(*footprints[i]);
        }
    }
    co_return false;
}

QCoro::Task<bool> FolderSizeBooks::rootStartOver(QList<VirtualPath> places)
{
    for (const VirtualPath& place : places) {
        if (place.isRoot()) {
            // The whole root cache is cleared at once, so the first root: place settles the answer
            // and the others need no look.
            co_await DirectorySizeCache::root().forgetAll();
            co_return true;
        }
    }
    co_return false;
}

} // namespace quon
