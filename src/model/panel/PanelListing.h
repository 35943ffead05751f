#pragma once

#include "core/fs/DirectorySizeState.h"
#include "core/fs/EntrySort.h"
#include "core/fs/FileEntry.h"
#include "core/fs/FileSystems.h"
#include "core/fs/VirtualPath.h"
#include "core/git/GitRepository.h"
#include "model/panel/FolderSizeSource.h"

#include <QHash>
#include <QList>
#include <optional>

namespace quon {

// One folder as a panel shows it: sorted rows with the ".." row first.
struct PanelListing {
    VirtualPath location; // the place actually listed (the fallback folder when one was used)
    QList<FileEntry> entries;
    QHash<QString, DirectorySizeState> sizes; // remembered folder sizes of the listed folders
    std::optional<GitRepository> repository; // the repository holding a local folder

    // The ".." row every listing but one of "/" starts with.
    static FileEntry parentRow();
    static bool hasParentRow(const VirtualPath& place);

    // The size a folder row sorts by: known and remembered totals count,
    // a total being computed does not.
    static EntrySort::DirectorySize sizesOf(const QHash<QString, DirectorySizeState>& sizes);

    // The nearest existing folder of this machine to fall back to; nothing for
    // a place that still exists and for a place with a host. Reads the file system.
    static std::optional<VirtualPath> nearestExisting(const VirtualPath& place);
};

// What a panel hands to the listing work off the main thread: a copy of all it needs.
struct PanelListingRequest {
    VirtualPath location; // already standardised
    WritableHandle local;
    EntrySort sort;
    bool ascending = true;
    bool fallingBack = false;
    SizeScope sizeScope = CacheSizeSource::forPlace; // where the remembered folder totals come from

    // Lists the place, else (when falling back) its nearest existing folder;
    // throws the error of the requested place. Blocking.
    PanelListing run() const;
    PanelListing listing(const VirtualPath& place) const;
};

} // namespace quon
