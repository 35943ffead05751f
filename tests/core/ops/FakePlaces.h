#pragma once

#include "core/fs/WritableFileSystem.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace quon::test {

// What a test can do to a fake place while a transfer runs. Set before the
// transfer starts; read on its workers.
struct FakeHooks {
    // The call ("copyOut", "copyIn", "list", "deleteItems") that fails with EIO.
    QString failing;
    // Runs before each listing (for example to stop the operation).
    std::function<void(const VirtualPath&)> listing;
    // Runs on the local path of each item a copy placed.
    std::function<void(const QString&)> placed;
    std::atomic<int> moves = 0;
    // The local paths of the last copy into the place.
    QStringList copiedIn;
};

// A remote host whose tree is a local folder: "sftp://<host>/p" lives at
// root + "/p". It records clashes as the SFTP provider does: the remote side
// by its display text, a local source by its path.
class FakeRemote final : public WritableFileSystem {
public:
    FakeRemote(RemoteHost host, QString root);

    VirtualPath at(const QString& path) const { return VirtualPath(m_host, path); }
    QString local(const VirtualPath& place) const;
    const std::shared_ptr<FakeHooks> hooks = std::make_shared<FakeHooks>();

    QString identity() const override;
    QFuture<QList<FileEntry>> list(const VirtualPath& folder) const override;
    using FileSystemProvider::copyOut;
    QFuture<QStringList> copyOut(
        const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const override;
    QFuture<VirtualPath> makeDirectory(const QString& named, const VirtualPath& in) const override;
    QFuture<VirtualPath> rename(const VirtualPath& item, const QString& to) const override;
    QFuture<void> deleteItems(const QList<VirtualPath>& items, bool permanently) const override;
    bool deletesToTrash() const override { return false; }
    QFuture<QList<VirtualPath>> copyIn(const QStringList& localPaths, const VirtualPath& into,
        const std::optional<QStringList>& naming) const override;
    QFuture<QList<VirtualPath>> move(const QList<VirtualPath>& items, const VirtualPath& into,
        const std::optional<QStringList>& naming) const override;
    QFuture<std::optional<FileEntry::Kind>> kind(const VirtualPath& path) const override;

private:
    RemoteHost m_host;
    QString m_root;
};

// Archives whose insides are local folders: "<file>/<inner>" lives at the
// folder named like the archive file. Read only, as archives are.
class FakeArchive final : public FileSystemProvider {
public:
    const std::shared_ptr<FakeHooks> hooks = std::make_shared<FakeHooks>();

    QString identity() const override { return QStringLiteral("archive"); }
    QFuture<QList<FileEntry>> list(const VirtualPath& folder) const override;
    using FileSystemProvider::copyOut;
    QFuture<QStringList> copyOut(
        const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const override;
};

} // namespace quon::test
