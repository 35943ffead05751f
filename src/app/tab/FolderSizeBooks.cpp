/*
 * Carries the effect of file operations over to the cached folder sizes. Footprints are taken
 * first, while the items still stand at their old paths; once the operation is done, they are
 * booked against the places where the items landed. Where the footprints cannot tell the outcome,
 * cached figures are forgotten instead.
 */
#include "app/tab/FolderSizeBooks.h"

#include "core/fs/DirectorySizeCache.h"
#include "core/fs/PathText.h"
#include "core/ops/OverwritePolicy.h"

#include <QCoro/QCoroFuture>

namespace quon {

// Null means that the place has no cache: it is neither local nor root, or it is a root place
// inside an archive.
DirectorySizeCache* FolderSizeBooks::scope(const VirtualPath& place)
{
    if (place.isLocal())
        return &DirectorySizeCache::shared();
    if (place.isRoot() && !place.isInsideArchive())
        return &DirectorySizeCache::root();
    return nullptr;
}

// The list is taken by value, as in the other coroutines here, because a reference could dangle
// once the coroutine suspends.
QCoro::Task<QList<ItemFootprint>> FolderSizeBooks::footprints(QStringList paths)
{
    QList<ItemFootprint> result;
    for (const QString& path : paths)
        result << co_await DirectorySizeCache::shared().footprint(path);
    co_return result;
}

// The result has one slot per place in the same order; a place that is not local leaves its slot
// empty, so indexes still match.
QCoro::Task<QList<std::optional<ItemFootprint>>> FolderSizeBooks::weigh(QList<VirtualPath> places)
{
    // Root: places are weighed from one attribute read over the root session,
    // which comes with remote access; until then they weigh nothing and book nothing.
    QList<std::optional<ItemFootprint>> result;
    for (const VirtualPath& place : places) {
        if (place.isLocal())
            result << co_await DirectorySizeCache::shared().footprint(place.real);
        else
            result << std::nullopt;
    }
    co_return result;
}

// Items beyond the end of `naming` keep their own names: /a/x and /a/y going into /b with the one
// name "z" land at /b/z and /b/y.
QStringList FolderSizeBooks::landings(
    const QList<ItemFootprint>& footprints, const QString& into, const std::optional<QStringList>& naming)
{
    QStringList result;
    for (qsizetype i = 0; i < footprints.size(); ++i) {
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

// An item without a known landing, because the list is shorter or its text is empty, is booked as
// removed rather than moved.
QCoro::Task<> FolderSizeBooks::afterTrash(QList<ItemFootprint> footprints, QStringList landed)
{
    for (qsizetype i = 0; i < footprints.size(); ++i) {
        if (i < landed.size() && !landed[i].isEmpty())
            co_await DirectorySizeCache::shared().moved(footprints[i], landed[i]);
        else
            co_await DirectorySizeCache::shared().removed(footprints[i]);
    }
}

QCoro::Task<bool> FolderSizeBooks::afterLocalTransfer(bool moving, QList<ItemFootprint> footprints, QString into,
    std::optional<QStringList> naming, std::shared_ptr<OverwritePolicy> policy)
{
    // The footprints match what landed only if nothing existing was touched and nothing was
    // skipped. Having no policy counts as that case.
    const bool clean = !policy || (!policy->touchedExisting() && policy->skipped().isEmpty());
    if (clean) {
        if (moving)
            co_await afterMove(footprints, into, naming);
        else
            co_await afterCopy(footprints, into, naming);
        co_return false;
    }
    // After an overwrite or a skip the footprints no longer say what changed, so the target's
    // figures are dropped; a move also drops those of the first item's parent folder.
    co_await DirectorySizeCache::shared().forget(into);
    if (moving && !footprints.isEmpty())
        co_await DirectorySizeCache::shared().forget(PathText::deletingLastComponent(footprints.first().path));
    // True tells the caller that figures were forgotten, false that they were adjusted.
    co_return true;
}

QCoro::Task<bool> FolderSizeBooks::rootStartOver(QList<VirtualPath> places)
{
    for (const VirtualPath& place : places) {
        if (place.isRoot()) {
            // One root place is enough to clear the whole root cache, so the search stops at the
            // first.
            co_await DirectorySizeCache::root().forgetAll();
            co_return true;
        }
    }
    co_return false;
}

} // namespace quon
