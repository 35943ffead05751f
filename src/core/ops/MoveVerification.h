#pragma once

#include "core/fs/VirtualPath.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace quon {

class FileSystemProvider;

// Checks, before an original is removed, that the copy made for a move holds
// everything of it: each file with its size, each folder (empty ones too),
// each symbolic link with its target text and each other item by its kind,
// and names of one item (hard links) as names of one item. Contents are not read.
class MoveVerification {
public:
    struct Item {
        enum class Kind { file, folder, link, other };
        Kind kind = Kind::file;
        int64_t size = 0; // files only
        QString linkTarget; // links only
        // For an item with more than one name within the tree: the first of
        // those names in plain text order, the same for all of them.
        QString linkedWith;
        friend bool operator==(const Item&, const Item&) = default;
    };
    // Relative path ("" for the root, else "sub/b.bin") to the item there.
    using Manifest = QHash<QString, Item>;

    struct Mismatch {
        QString path;
        int64_t expected = 0; // the original's size; with the copy missing, all sizes summed
        std::optional<int64_t> found;
        friend bool operator==(const Mismatch&, const Mismatch&) = default;
    };

    // Throws FileOperationError::sourceMissing(original) when the original is
    // gone, FileOperationError::notVerified for the first difference. Returns
    // what was verified: the original's manifest.
    static Manifest verifyLocal(const QString& original, const QString& copy);

    // The same between two places reached through their providers, for a move
    // between places. Entries the running operation's overwrite policy
    // skipped (at or below a skipped path) are not expected. Providers report
    // no link targets, so links are checked by kind here. Blocking: it waits
    // for the providers and passes the operation's checkpoint before each
    // folder it lists; run it on a worker.
    static void verify(const VirtualPath& original, const FileSystemProvider& originalPlace, const VirtualPath& copy,
        const FileSystemProvider& copyPlace);

    // Nothing when the path does not exist; folders that cannot be read add nothing.
    static std::optional<Manifest> localManifest(const QString& path);

    // A plain local path is read as `localManifest` does (link targets and
    // hard links left out), any other place through `place`, whose listing
    // errors pass on.
    static std::optional<Manifest> manifest(const VirtualPath& path, const FileSystemProvider& place);

    // The first expected item (in plain text order of the keys) that the copy
    // lacks or holds differently; items only in the copy do not count.
    static std::optional<Mismatch> compare(
        const Manifest& expected, const Manifest& found, const QString& originalRoot, bool copyExists);
};

} // namespace quon
