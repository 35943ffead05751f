#pragma once

#include "core/fs/ItemFootprint.h"
#include "core/fs/VirtualPath.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <optional>

namespace quon {

class DirectorySizeCache;
class OverwritePolicy;

// Keeps the remembered folder totals right after the tab's own operations: the
// footprint of each item is taken before, and charged to its new place and
// discharged from its old one after. Outcomes that cannot be booked exactly
// make the totals concerned forgotten instead. Nothing here fails.
class FolderSizeBooks {
public:
    FolderSizeBooks() = delete;

    // The cache that remembers totals of a place: the user's for a local place,
    // the root one for a root: place, none elsewhere (SFTP hosts, archives).
    static DirectorySizeCache* scope(const VirtualPath& place);

    // One footprint per local path, in order, from the user's cache.
    static QCoro::Task<QList<ItemFootprint>> footprints(QStringList paths);
    // One footprint per place, in order; nothing where no scope can weigh it.
    // A root: place is weighed from one attribute read on its host.
    static QCoro::Task<QList<std::optional<ItemFootprint>>> weigh(QList<VirtualPath> places);

    // The footprints landed in `into`, each under naming[i] or its own name.
    static QCoro::Task<> afterMove(
        QList<ItemFootprint> footprints, QString into, std::optional<QStringList> naming = std::nullopt);
    static QCoro::Task<> afterCopy(
        QList<ItemFootprint> footprints, QString into, std::optional<QStringList> naming = std::nullopt);
    static QCoro::Task<> afterRemoval(QList<ItemFootprint> footprints);
    // Trashed items moved to where the Trash keeps them (`landed`, in order):
    // the home trash lies inside the home folder, whose total stays the same.
    static QCoro::Task<> afterTrash(QList<ItemFootprint> footprints, QStringList landed);

    // A copy or move between local folders that ended without error: books the
    // footprints when no clash was overwritten and nothing was skipped, else
    // forgets the totals under the destination (and the sources' folder for a
    // move). True when it forgot, so the panels must drop the sizes they show.
    static QCoro::Task<bool> afterLocalTransfer(bool moving, QList<ItemFootprint> footprints, QString into,
        std::optional<QStringList> naming, std::shared_ptr<OverwritePolicy> policy);

    // Any other copy or move that ended without error: when nothing was
    // overwritten or skipped, charges what landed in `into` (each source's own
    // footprint where it is known, else the fresh one of the placed item) and,
    // for a move, discharges the sources; otherwise forgets the totals under
    // `into` and under the first source's folder. True when it forgot.
    static QCoro::Task<bool> afterTransfer(bool moving, QList<VirtualPath> sources,
        QList<std::optional<ItemFootprint>> footprints, VirtualPath into, QList<VirtualPath> placed,
        std::shared_ptr<OverwritePolicy> policy);

    // Places an operation touched with an uncertain outcome: when one of them
    // is a root: place, every remembered root total is forgotten. True then.
    static QCoro::Task<bool> rootStartOver(QList<VirtualPath> places);

private:
    // Nothing was overwritten or skipped: the footprints book exactly.
    static bool clean(const std::shared_ptr<OverwritePolicy>& policy);
    static QStringList landings(
        const QList<ItemFootprint>& footprints, const QString& into, const std::optional<QStringList>& naming);
};

} // namespace quon
