#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace quon {

class FileSystemProvider;
struct VirtualPath;

// Checks, before an original is removed, that the copy made for a move holds
// everything of it: each file with its size, each folder (empty ones too),
// each symbolic link with its target text and each other item by its kind.
// Contents are not read.
class MoveVerification {
public:
    struct Item {
        enum class Kind { file, folder, link, other };
        Kind kind = Kind::file;
        int64_t size = 0; // files only
        std::optional<QString> linkTarget; // links only; nothing where a place does not tell it
        friend bool operator==(const Item&, const Item&) = default;
        // Whether `copy` reproduces this item: same kind, a file of the same
        // size, a link to the same target where both targets are known.
        bool reproducedBy(const Item& copy) const;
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

    // The same between two places, each read through its provider. Items the
    // running operation's policy skipped are not expected. Blocking: runs on the
    // operation's worker; passes the control's checkpoint before each remote or
    // archived folder, so a stop ends it with quon::Cancelled. Listing errors
    // pass through.
    static void verify(const VirtualPath& original, const FileSystemProvider& originalPlace, const VirtualPath& copy,
        const FileSystemProvider& copyPlace);

    // Nothing when the place does not exist.
    static std::optional<Manifest> manifest(const VirtualPath& path, const FileSystemProvider& place);

    // Nothing when the path does not exist; folders that cannot be read add nothing.
    static std::optional<Manifest> localManifest(const QString& path);

    // The first expected item (in plain text order of the keys) that the copy
    // lacks or holds differently; items only in the copy do not count.
    static std::optional<Mismatch> compare(
        const Manifest& expected, const Manifest& found, const QString& originalRoot, bool copyExists);

    // `manifest` without the entries whose full path (`root` for the root,
    // else `root` + "/" + key) is in `skipped` or lies below one that is.
    static Manifest withoutSkipped(const Manifest& manifest, const QString& root, const QSet<QString>& skipped);
};

} // namespace quon
