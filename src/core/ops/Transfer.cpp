/*
 * Copies and moves items between file systems on a background worker that waits for each step. A
 * copy goes directly when the target or all sources are local, else through a scratch folder. A
 * move within one file system is handed to that file system; otherwise each item is copied,
 * verified and only then removed, less what was skipped or changed meanwhile. Skips recorded in
 * the running operation's overwrite policy during the copy decide what the removal keeps.
 */
#include "core/ops/Transfer.h"

#include "core/base/Background.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/fs/Scratch.h"
#include "core/ops/ChangeStamps.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/MoveVerification.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"

#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <sys/stat.h>

namespace quon {

namespace {

bool allLocal(const QList<VirtualPath>& items)
{
    return std::all_of(items.begin(), items.end(), [](const VirtualPath& item) { return item.isLocal(); });
}

// A given `naming` must hold one name per item, since later steps index it by item: two names for
// three items throw here, before anything is copied.
void checkNaming(const QList<VirtualPath>& items, const std::optional<QStringList>& naming)
{
    if (naming && naming->size() != items.size())
        throw FileOperationError::invalidName(naming->join(u", "));
}

// The naming of the item at `index` copied alone.
std::optional<QStringList> namingOf(const std::optional<QStringList>& naming, qsizetype index)
{
    if (!naming)
        return std::nullopt;
    return QStringList {naming->at(index)};
}

// A forecast for the log's `begin`, made before the copy runs; `finish` gets the path the copy
// returned.
VirtualPath predictedLanding(
    const QList<VirtualPath>& items, qsizetype index, const VirtualPath& into, const std::optional<QStringList>& naming)
{
    return into.entering(naming ? naming->at(index) : items[index].leaf(), false);
}

// The overwrite policy met the scratch copies, not the originals: what it
// skipped under a copy is recorded again under the original it came from, so
// verification and removal keep that original whatever the sizes say.
// Copies are found by name, since an item left out of the copy has none.
void relateSkipsToOriginals(
    const QList<VirtualPath>& items, const QString& scratch, const std::optional<QStringList>& naming)
{
    const auto policy = OverwritePolicy::current();
    const QSet<QString> skipped = policy->skipped();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // With the scratch folder /tmp/s and the original /a/docs, a skipped /tmp/s/docs/x.txt is
        // cut after /tmp/s/docs and recorded as /a/docs/x.txt.
        const QString copy = PathText::appendingComponent(scratch, naming ? naming->at(i) : items[i].leaf());
        for (const QString& path : skipped) {
            if (PathText::isAtOrBelow(path, copy))
                policy->noteSkipped(items[i].display() + path.mid(copy.size()));
        }
    }
}

QList<VirtualPath> copyThroughScratch(const QList<VirtualPath>& items, const FileSystemProvider& from,
    const VirtualPath& into, const WritableFileSystem& of, const std::optional<QStringList>& naming)
{
    const QString prefix = Transfer::scratchPrefix.toString();
    const QString temporary = Scratch::temporary();
    const QString scratch = Scratch::path(prefix, temporary);
    // Made before the guard below exists, so a failed mkdir, such as on a name already taken,
    // throws without removing what is there. Mode 0700 keeps the copies private to the user.
    if (::mkdir(FileName::encode(scratch).constData(), 0700) != 0)
        throw FileOperationError::failed(scratch, errno);
    // Runs on exceptions too. Both copies are awaited inside this scope because the second one
    // reads from the scratch folder.
    const auto removal = qScopeGuard([&] { Scratch::remove(scratch, prefix, temporary); });
    const QStringList copies = awaitOnPool(from.copyOut(items, scratch, naming));
    // No naming here: the scratch copies already bear the final names.
    const QList<VirtualPath> landed = awaitOnPool(of.copyIn(copies, into, std::nullopt));
    relateSkipsToOriginals(items, scratch, naming);
    return landed;
}

QList<VirtualPath> copyAtOnce(const QList<VirtualPath>& items, const FileSystemProvider& from, const VirtualPath& into,
    const WritableFileSystem& of, const std::optional<QStringList>& naming)
{
    // Tested first, so with both sides local the source's `copyOut` does the work.
    if (into.isLocal())
        return localPlaces(awaitOnPool(from.copyOut(items, into.real, naming)));
    if (allLocal(items))
        return awaitOnPool(of.copyIn(realPaths(items), into, naming));
    return copyThroughScratch(items, from, into, of, naming);
}

QList<VirtualPath> copyLogged(const QList<VirtualPath>& items, const FileSystemProvider& from, const VirtualPath& into,
    const WritableFileSystem& of, const std::optional<QStringList>& naming, TransferLog& log)
{
    checkNaming(items, naming);
    QList<VirtualPath> landed;
    // One item per call, so each returned path can be logged against its item. An exception ends
    // the loop with that item begun but not finished.
    for (qsizetype i = 0; i < items.size(); ++i) {
        log.begin(items[i], predictedLanding(items, i, into, naming));
        const QList<VirtualPath> paths = copyAtOnce({items[i]}, from, into, of, namingOf(naming, i));
        for (const VirtualPath& path : paths)
            log.finish(items[i], path);
        landed += paths;
    }
    return landed;
}

// Deletes the item except for the paths in `keeping` and the folders that lead to them; true only
// when the item itself went. Paths are compared in their display form.
bool removeMovedNow(const VirtualPath& item, const WritableFileSystem& from, const QSet<QString>& keeping)
{
    const QString shown = item.display();
    if (keeping.contains(shown))
        return false;
    // The slash keeps a sibling out: /a/bc is not below /a/b.
    const QString below = shown + u'/';
    const bool keepsInside
        = std::any_of(keeping.begin(), keeping.end(), [&](const QString& kept) { return kept.startsWith(below); });
    if (keepsInside) {
        bool removedAll = true;
        // Every child is visited, also after one was kept.
        for (const FileEntry& row : awaitOnPool(from.list(item)))
            removedAll = removeMovedNow(item.entering(row.name, false), from, keeping) && removedAll;
        // A kept child needs its folder, so false climbs to every folder above it: keeping /a/b/x
        // leaves /a/b and /a, while their other children go.
        if (!removedAll)
            return false;
    }
    // Deletes the whole item at once when nothing inside is to be kept, or the folder itself after
    // all its children went.
    awaitOnPool(from.deleteItems({item}, true));
    return true;
}

// Moves item by item, so one that fails verification or changed meanwhile does not stop the rest.
// An exception from the copy or the removal itself does end the loop.
QList<VirtualPath> moveBetween(const QList<VirtualPath>& items, const WritableFileSystem& from, const VirtualPath& into,
    const WritableFileSystem& of, const std::optional<QStringList>& naming, TransferLog* log)
{
    checkNaming(items, naming);
    QList<VirtualPath> landed;
    std::exception_ptr firstFailure;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const VirtualPath& item = items[i];
        if (log)
            log->begin(item, predictedLanding(items, i, into, naming));
        // Taken before the copy starts; stamps taken later would miss a write made during it.
        const std::optional<ChangeStamps> stamps
            = item.isLocal() ? std::optional(ChangeStamps::of(item.real)) : std::nullopt;
        const QList<VirtualPath> paths = copyAtOnce({item}, from, into, of, namingOf(naming, i));
        // Nothing landed, so there is no copy to verify, and the original must not be removed.
        if (paths.isEmpty()) {
            if (!firstFailure)
                firstFailure
                    = std::make_exception_ptr(FileOperationError::notVerified(item.display(), 0, std::nullopt));
            continue;
        }
        landed.append(paths.first());
        try {
            MoveVerification::verify(item, from, paths.first(), of);
        } catch (const Cancelled&) {
            // Caught ahead of std::exception so that a cancel ends the whole move at once instead
            // of counting as one item's failure.
            throw;
        } catch (const std::exception&) {
            // The original and its copy both stay; the other items still move.
            if (!firstFailure)
                firstFailure = std::current_exception();
            continue;
        }
        // A local original written while it was copied stays, with its copy.
        QSet<QString> keeping = OverwritePolicy::current()->skipped();
        const QStringList changed = stamps ? stamps->changedKeys() : QStringList();
        // Changed paths join the skipped ones, so the removal spares these files and still deletes
        // their unchanged siblings.
        for (const QString& key : changed)
            keeping.insert(ChangeStamps::joined(item.real, key));
        if (!changed.isEmpty() && !firstFailure)
            firstFailure = std::make_exception_ptr(
                FileOperationError::changed(ChangeStamps::joined(item.real, changed.first())));
        // The empty key stands for the item as a whole: nothing of it is removed and the log gets
        // no `finish`.
        if (changed.contains(QString()))
            continue;
        removeMovedNow(item, from, keeping);
        if (log)
            log->finish(item, paths.first());
    }
    // Thrown only after every item had its turn. The caller then gets the first failure in place
    // of the landed paths, though other items may have moved.
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    return landed;
}

} // namespace

QFuture<QList<VirtualPath>> Transfer::copy(const QList<VirtualPath>& items, ProviderHandle from,
    const VirtualPath& into, WritableHandle of, const std::optional<QStringList>& naming, std::shared_ptr<Log> log)
{
    return inBackground(OperationControl::carried([=] {
        if (!log)
            return copyAtOnce(items, *from, into, *of, naming);
        return copyLogged(items, *from, into, *of, naming, *log);
    }));
}

QFuture<QList<VirtualPath>> Transfer::move(const QList<VirtualPath>& items, WritableHandle from,
    const VirtualPath& into, WritableHandle of, const std::optional<QStringList>& naming, std::shared_ptr<Log> log)
{
    return inBackground(OperationControl::carried([=] {
        // The file system's own move replaces the copy, verification and removal; the log is not
        // used on this path.
        if (from->identity() == of->identity())
            return awaitOnPool(of->move(items, into, naming));
        return moveBetween(items, *from, into, *of, naming, log.get());
    }));
}

QFuture<bool> Transfer::removeMoved(const VirtualPath& item, WritableHandle from, const QSet<QString>& keeping)
{
    // The same removal that ends a move; false means that the item, or something inside it, was
    // kept.
    return inBackground(OperationControl::carried([=] { return removeMovedNow(item, *from, keeping); }));
}

} // namespace quon
