#pragma once

#include "core/fs/FileSystemProvider.h"

namespace quon {

// The writing side of places that can be changed (not archives). `naming`, where
// taken, holds one new leaf per item; without it each item keeps its leaf.
class WritableFileSystem : public FileSystemProvider {
public:
    // The new folder `named` in `in`.
    virtual QFuture<VirtualPath> makeDirectory(const QString& named, const VirtualPath& in) const = 0;
    // The item under its new leaf `to`, in the same folder.
    virtual QFuture<VirtualPath> rename(const VirtualPath& item, const QString& to) const = 0;
    // Deletes items: for good with `permanently`, else to the Trash where the
    // place has one (`deletesToTrash`). Named so because `delete` is taken.
    virtual QFuture<void> deleteItems(const QList<VirtualPath>& items, bool permanently) const = 0;
    virtual bool deletesToTrash() const = 0;
    // Copies plain local paths into a folder of this place; the copies in order.
    virtual QFuture<QList<VirtualPath>> copyIn(
        const QStringList& localPaths, const VirtualPath& into, const std::optional<QStringList>& naming) const = 0;
    // Moves items of this place into a folder of this place; their new places.
    virtual QFuture<QList<VirtualPath>> move(
        const QList<VirtualPath>& items, const VirtualPath& into, const std::optional<QStringList>& naming) const = 0;
    // The kind of what is at `path`, or nothing when no item is there.
    virtual QFuture<std::optional<FileEntry::Kind>> kind(const VirtualPath& path) const = 0;
};

} // namespace quon
