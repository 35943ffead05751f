/*
 * Describes each tree as a hash from relative path to kind, size and link details, then looks up
 * each expected path in the copy's hash. Local trees are walked through open directory
 * descriptors, with hard links gathered by device and inode on the way and labelled once the walk
 * ends; other places are listed through their provider. verifyLocal compares two local trees in
 * full, while verify blanks the link details and drops skipped paths first. The first difference,
 * or a missing original, leaves as a FileOperationError.
 */
#include "core/ops/MoveVerification.h"

#include "core/base/FileName.h"
#include "core/fs/FileSystemProvider.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/PlainTextOrder.h"

#include <QList>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

MoveVerification::Item itemOf(int folder, const char* name, const struct stat& info)
{
    using Kind = MoveVerification::Item::Kind;
    if (S_ISREG(info.st_mode))
        return {Kind::file, int64_t(info.st_size), {}};
    if (S_ISDIR(info.st_mode))
        return {Kind::folder, 0, {}};
    if (S_ISLNK(info.st_mode)) {
        // readlinkat adds no terminating zero, so the text is decoded by the returned length. A
        // reported size of 5 gives a buffer of 6 bytes, a reported size of 0 one of 4097.
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlinkat(folder, name, target.data(), size_t(target.size()));
        // An unreadable target is kept as unreadable text, which no copy matches.
        return {Kind::link, 0, length < 0 ? QStringLiteral("\uFFFF?") : FileName::decode(target.constData(), length)};
    }
    return {Kind::other, 0, {}};
}

// The names of each item with more than one name, by device and inode.
using NamesOfItems = QHash<std::pair<dev_t, ino_t>, QStringList>;

// Owns `fd` from the call on: closedir releases it with the stream, and a failed fdopendir has it
// closed by hand. Each level stays open while its subfolders are walked, so a deep tree holds one
// descriptor per level.
void collect(int fd, const QString& prefix, MoveVerification::Manifest& manifest, NamesOfItems& linked)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        // Looked up relative to the open folder, so a rename higher up cannot divert the walk, and
        // without following links, so a link is recorded as itself.
        struct stat info { };
        if (::fstatat(::dirfd(dir), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString decoded = FileName::decode(name, qsizetype(std::strlen(name)));
        const QString key = prefix.isEmpty() ? decoded : prefix + u'/' + decoded;
        manifest.insert(key, itemOf(::dirfd(dir), name, info));
        // Folders stay out of `linked`: many file systems raise a folder's link count for its
        // subfolders, which says nothing about hard links.
        if (S_ISDIR(info.st_mode)) {
            const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0)
                collect(child, key, manifest, linked);
        } else if (info.st_nlink > 1) {
            linked[{info.st_dev, info.st_ino}].append(key);
        }
    }
    ::closedir(dir);
}

MoveVerification::Item itemOf(const FileEntry& row)
{
    using Kind = MoveVerification::Item::Kind;
    // Tested before the other kinds, so a row marked as a link is never taken for a folder and
    // descended into.
    if (row.isSymlink || row.kind == FileEntry::Kind::symlink)
        return {Kind::link, 0, {}};
    if (row.kind == FileEntry::Kind::directory)
        return {Kind::folder, 0, {}};
    if (row.kind == FileEntry::Kind::file)
        return {Kind::file, row.size, {}};
    return {Kind::other, 0, {}};
}

void collect(const VirtualPath& folder, const QString& prefix, const FileSystemProvider& place,
    MoveVerification::Manifest& manifest)
{
    if (const auto control = OperationControl::current())
        control->checkpoint();
    for (const FileEntry& row : awaitOnPool(place.list(folder))) {
        const QString key = prefix.isEmpty() ? row.name : prefix + u'/' + row.name;
        const MoveVerification::Item item = itemOf(row);
        manifest.insert(key, item);
        if (item.kind == MoveVerification::Item::Kind::folder)
            collect(folder.entering(row.name, false), key, place, manifest);
    }
}

// Whether `key` below `root` is a skipped path or lies below one.
bool isSkipped(const QString& root, const QString& key, const QSet<QString>& skipped)
{
    if (skipped.contains(root))
        return true;
    if (key.isEmpty())
        return false;
    // Cuts only at slashes: for root "/a" and key "x/y/z" this tries "/a/x" and "/a/x/y", and the
    // last line the full path. A skipped "/a/x" thus covers "/a/x/y" but not "/a/xy".
    for (qsizetype slash = key.indexOf(u'/'); slash >= 0; slash = key.indexOf(u'/', slash + 1)) {
        if (skipped.contains(root + u'/' + key.left(slash)))
            return true;
    }
    return skipped.contains(root + u'/' + key);
}

// `root` + "/" + `key`, leaving the "//" of a remote root's "sftp://" alone.
QString joined(const QString& root, const QString& key)
{
    return root.endsWith(u'/') ? QString(root + key) : QString(root + u'/' + key);
}

[[noreturn]] void fail(const MoveVerification::Mismatch& mismatch)
{
    throw FileOperationError::notVerified(mismatch.path, mismatch.expected, mismatch.found);
}

} // namespace

std::optional<MoveVerification::Manifest> MoveVerification::manifest(
    const VirtualPath& path, const FileSystemProvider& place)
{
    if (path.isLocal()) {
        // Other places show neither link targets nor hard links.
        std::optional<Manifest> local = localManifest(path.real);
        if (local) {
            // Needed even when both places are local or only one is: compare uses Item's full
            // equality, so a detail present on one side alone would count as a difference.
            for (Item& item : *local) {
                item.linkTarget.clear();
                item.linkedWith.clear();
            }
        }
        return local;
    }
    const QList<FileEntry> rows = awaitOnPool(place.entries({path}));
    if (rows.isEmpty())
        return std::nullopt;
    Manifest result;
    const Item root = itemOf(rows.first());
    result.insert(QString(), root);
    if (root.kind == Item::Kind::folder)
        collect(path, QString(), place, result);
    return result;
}

void MoveVerification::verify(const VirtualPath& original, const FileSystemProvider& originalPlace,
    const VirtualPath& copy, const FileSystemProvider& copyPlace)
{
    if (const auto control = OperationControl::current())
        control->working(copy.display());
    const QString root = original.display();
    std::optional<Manifest> expected = manifest(original, originalPlace);
    if (!expected)
        throw FileOperationError::sourceMissing(root);
    const QSet<QString> skipped = OverwritePolicy::current()->skipped();
    // Must come before compare, which demands each key left in `expected`.
    if (!skipped.isEmpty())
        expected->removeIf([&](const Manifest::iterator& entry) { return isSkipped(root, entry.key(), skipped); });
    const std::optional<Manifest> found = manifest(copy, copyPlace);
    if (const auto mismatch = compare(*expected, found.value_or(Manifest()), root, found.has_value()))
        fail(*mismatch);
}

std::optional<MoveVerification::Manifest> MoveVerification::localManifest(const QString& path)
{
    const QByteArray bytes = FileName::encode(path);
    struct stat info { };
    if (::lstat(bytes.constData(), &info) != 0)
        return std::nullopt;
    Manifest manifest;
    manifest.insert(QString(), itemOf(AT_FDCWD, bytes.constData(), info));
    if (S_ISDIR(info.st_mode)) {
        const int fd = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        NamesOfItems linked;
        if (fd >= 0)
            collect(fd, QString(), manifest, linked);
        for (QStringList& names : linked) {
            if (names.size() < 2)
                continue; // its other names lie outside the tree
            // Folders are read in no fixed order, so the smallest name serves as a label both
            // trees agree on: "b" and "a/x" both get "a/x". If the copy holds them as two separate
            // files, linkedWith stays empty there and the comparison fails.
            const QString first = *std::min_element(names.begin(), names.end(), plainTextLess);
            for (const QString& name : names)
                manifest[name].linkedWith = first;
        }
    }
    return manifest;
}

std::optional<MoveVerification::Mismatch> MoveVerification::compare(
    const Manifest& expected, const Manifest& found, const QString& originalRoot, bool copyExists)
{
    if (!copyExists) {
        // A missing copy is reported once for the whole tree: files of 3 and 5 bytes give an
        // expected 8 and no found size.
        int64_t total = 0;
        for (const Item& item : expected)
            total += item.size;
        return Mismatch {originalRoot, total, std::nullopt};
    }
    QList<QString> keys = expected.keys();
    // QHash order can differ between runs; sorting makes the same differences report the same
    // path.
    std::sort(keys.begin(), keys.end(), plainTextLess);
    for (const QString& key : keys) {
        const Item& want = expected[key];
        const auto have = found.constFind(key);
        const bool matches = have != found.constEnd() && *have == want;
        if (matches)
            continue;
        std::optional<int64_t> size;
        // A folder or link in a file's place leaves `size` empty, just as a missing item does.
        if (have != found.constEnd() && have->kind == Item::Kind::file)
            size = have->size;
        return Mismatch {key.isEmpty() ? originalRoot : joined(originalRoot, key), want.size, size};
    }
    return std::nullopt;
}

// Consults no overwrite policy, unlike verify: what localManifest finds in the original must all
// be in the copy.
MoveVerification::Manifest MoveVerification::verifyLocal(const QString& original, const QString& copy)
{
    const auto expected = localManifest(original);
    if (!expected)
        throw FileOperationError::sourceMissing(original);
    const auto found = localManifest(copy);
    if (const auto mismatch = compare(*expected, found.value_or(Manifest()), original, found.has_value()))
        fail(*mismatch);
    return *expected;
}

} // namespace quon
