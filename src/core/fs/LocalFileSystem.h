#pragma once

#include "core/fs/DirectoryLister.h"
#include "core/fs/WritableFileSystem.h"

#include <memory>

namespace quon {

class FileOperator;

// The provider of plain local paths. It does no file work of its own: folders
// are read by its lister and every change goes to its local engine, which
// takes pause, stop, progress and overwrite questions from the running
// operation's control.
class LocalFileSystem final : public WritableFileSystem {
public:
    LocalFileSystem(std::shared_ptr<const DirectoryLister> lister, std::shared_ptr<FileOperator> operations);

    QString identity() const override;
    QFuture<QList<FileEntry>> list(const VirtualPath& folder) const override;
    using FileSystemProvider::copyOut;
    QFuture<QStringList> copyOut(
        const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const override;
    QFuture<VirtualPath> makeDirectory(const QString& named, const VirtualPath& in) const override;
    QFuture<VirtualPath> rename(const VirtualPath& item, const QString& to) const override;
    QFuture<void> deleteItems(const QList<VirtualPath>& items, bool permanently) const override;
    bool deletesToTrash() const override;
    QFuture<QList<VirtualPath>> copyIn(const QStringList& localPaths, const VirtualPath& into,
        const std::optional<QStringList>& naming) const override;
    QFuture<QList<VirtualPath>> move(const QList<VirtualPath>& items, const VirtualPath& into,
        const std::optional<QStringList>& naming) const override;
    // Follows links: a link to a folder is a folder; a dangling link is nothing.
    QFuture<std::optional<FileEntry::Kind>> kind(const VirtualPath& path) const override;

    const std::shared_ptr<const DirectoryLister>& lister() const { return m_lister; }
    const std::shared_ptr<FileOperator>& operations() const { return m_operations; }

private:
    // Where the items of a finished copy or move landed: computed, not observed,
    // so an item whose clash was skipped names the item already there.
    static QStringList landings(
        const QStringList& sources, const QString& into, const std::optional<QStringList>& naming);

    std::shared_ptr<const DirectoryLister> m_lister;
    std::shared_ptr<FileOperator> m_operations;
};

} // namespace quon
