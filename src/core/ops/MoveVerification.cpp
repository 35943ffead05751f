#include "core/ops/MoveVerification.h"

#include "core/base/Background.h"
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
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlinkat(folder, name, target.data(), size_t(target.size()));
        // An unreadable target is kept as unreadable text, which no copy matches.
        return {Kind::link, 0,
            length < 0 ? std::nullopt : std::optional<QString>(FileName::decode(target.constData(), length))};
    }
    return {Kind::other, 0, {}};
}

void collect(int fd, const QString& prefix, MoveVerification::Manifest& manifest)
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
        struct stat info { };
        if (::fstatat(::dirfd(dir), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString decoded = FileName::decode(name, qsizetype(std::strlen(name)));
        const QString key = prefix.isEmpty() ? decoded : prefix + u'/' + decoded;
        manifest.insert(key, itemOf(::dirfd(dir), name, info));
        if (S_ISDIR(info.st_mode)) {
            const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0)
                collect(child, key, manifest);
        }
    }
    ::closedir(dir);
}

MoveVerification::Item itemOf(const FileEntry& entry)
{
    using Kind = MoveVerification::Item::Kind;
    if (entry.isSymlink || entry.kind == FileEntry::Kind::symlink)
        return {Kind::link, 0, std::nullopt};
    switch (entry.kind) {
    case FileEntry::Kind::file:
        return {Kind::file, entry.size, {}};
    case FileEntry::Kind::directory:
        return {Kind::folder, 0, {}};
    default:
        return {Kind::other, 0, {}};
    }
}

void collect(const VirtualPath& folder, const QString& prefix, const FileSystemProvider& place,
    MoveVerification::Manifest& manifest)
{
    if (const auto control = OperationControl::current())
        control->checkpoint();
    for (const FileEntry& entry : awaitOnPool(place.list(folder))) {
        const QString key = prefix.isEmpty() ? entry.name : prefix + u'/' + entry.name;
        const MoveVerification::Item item = itemOf(entry);
        manifest.insert(key, item);
        if (item.kind == MoveVerification::Item::Kind::folder)
            collect(folder.entering(entry.name, false), key, place, manifest);
    }
}

// The path of `key` on the original's side; "sftp://" keeps its two slashes.
QString pathOf(const QString& root, const QString& key)
{
    if (key.isEmpty())
        return root;
    return root.endsWith(u'/') ? QString(root + key) : QString(root + u'/' + key);
}

} // namespace

bool MoveVerification::Item::reproducedBy(const Item& copy) const
{
    if (kind != copy.kind)
        return false;
    if (kind == Kind::file)
        return size == copy.size;
    if (kind == Kind::link && linkTarget && copy.linkTarget)
        return *linkTarget == *copy.linkTarget;
    return true;
}

std::optional<MoveVerification::Manifest> MoveVerification::manifest(
    const VirtualPath& path, const FileSystemProvider& place)
{
    if (path.isLocal())
        return localManifest(path.real);
    const QList<FileEntry> rows = awaitOnPool(place.entries({path}));
    if (rows.isEmpty())
        return std::nullopt;
    Manifest manifest;
    const Item root = itemOf(rows.first());
    manifest.insert(QString(), root);
    if (root.kind == Item::Kind::folder)
        collect(path, QString(), place, manifest);
    return manifest;
}

MoveVerification::Manifest MoveVerification::withoutSkipped(
    const Manifest& manifest, const QString& root, const QSet<QString>& skipped)
{
    if (skipped.isEmpty())
        return manifest;
    Manifest kept;
    for (auto it = manifest.cbegin(); it != manifest.cend(); ++it) {
        QString path = pathOf(root, it.key());
        bool skip = false;
        // The path itself or any folder above it within the item.
        while (!skip && path.size() >= root.size()) {
            skip = skipped.contains(path);
            const qsizetype slash = path.lastIndexOf(u'/');
            if (slash < root.size())
                break;
            path.truncate(slash);
        }
        if (!skip)
            kept.insert(it.key(), it.value());
    }
    return kept;
}

void MoveVerification::verify(const VirtualPath& original, const FileSystemProvider& originalPlace,
    const VirtualPath& copy, const FileSystemProvider& copyPlace)
{
    if (const auto control = OperationControl::current())
        control->working(copy.display());
    const QString root = original.display();
    const auto expected = manifest(original, originalPlace);
    if (!expected)
        throw FileOperationError::sourceMissing(root);
    const Manifest wanted = withoutSkipped(*expected, root, OverwritePolicy::current()->skipped());
    const auto found = manifest(copy, copyPlace);
    const auto mismatch = compare(wanted, found.value_or(Manifest()), root, found.has_value());
    if (mismatch)
        throw FileOperationError::notVerified(mismatch->path, mismatch->expected, mismatch->found);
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
        if (fd >= 0)
            collect(fd, QString(), manifest);
    }
    return manifest;
}

std::optional<MoveVerification::Mismatch> MoveVerification::compare(
    const Manifest& expected, const Manifest& found, const QString& originalRoot, bool copyExists)
{
    if (!copyExists) {
        int64_t total = 0;
        for (const Item& item : expected)
            total += item.size;
        return Mismatch {originalRoot, total, std::nullopt};
    }
    QList<QString> keys = expected.keys();
    std::sort(keys.begin(), keys.end(), plainTextLess);
    for (const QString& key : keys) {
        const Item& want = expected[key];
        const auto have = found.constFind(key);
        const bool matches = have != found.constEnd() && want.reproducedBy(*have);
        if (matches)
            continue;
        std::optional<int64_t> size;
        if (have != found.constEnd() && have->kind == Item::Kind::file)
            size = have->size;
        return Mismatch {pathOf(originalRoot, key), want.size, size};
    }
    return std::nullopt;
}

MoveVerification::Manifest MoveVerification::verifyLocal(const QString& original, const QString& copy)
{
    const auto expected = localManifest(original);
    if (!expected)
        throw FileOperationError::sourceMissing(original);
    const auto found = localManifest(copy);
    const auto mismatch = compare(*expected, found.value_or(Manifest()), original, found.has_value());
    if (mismatch)
        throw FileOperationError::notVerified(mismatch->path, mismatch->expected, mismatch->found);
    return *expected;
}

} // namespace quon
