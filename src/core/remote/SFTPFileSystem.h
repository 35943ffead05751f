#pragma once

#include "core/fs/WritableFileSystem.h"
#include "core/ops/FileFingerprint.h"
#include "core/sftp/SFTPConnections.h"

#include <QByteArray>
#include <QThreadPool>

namespace quon {

// The provider of every place on a host: "sftp://" places and the local disk
// as root. It holds no session: each call takes its host's session from the
// pool on one of the SFTP workers, so the caller never waits on the host and
// a listing never waits behind a copy's overwrite question or a password.
class SFTPFileSystem final : public WritableFileSystem {
public:
    explicit SFTPFileSystem(RemoteHost host, SFTPConnections& connections = SFTPConnections::shared());

    // Makes this the provider of remote places for the whole program.
    static void install();

    const RemoteHost& host() const { return m_host; }

    QString identity() const override;
    QFuture<QList<FileEntry>> list(const VirtualPath& folder) const override;
    QFuture<QList<FileEntry>> entries(const QList<VirtualPath>& paths) const override;
    QFuture<std::optional<FileEntry::Kind>> kind(const VirtualPath& path) const override;
    // The login folder, as the host writes it.
    QFuture<QString> home() const;
    QFuture<FileFingerprint> fingerprint(const VirtualPath& path) const;
    // The whole file; callers decide beforehand whether it is small enough.
    QFuture<QByteArray> read(const VirtualPath& path) const;
    // Replaces a file's content, never truncating the live file: see RemoteWrite.
    QFuture<void> write(const QByteArray& data, const VirtualPath& path) const;

    QFuture<VirtualPath> makeDirectory(const QString& named, const VirtualPath& in) const override;
    QFuture<VirtualPath> rename(const VirtualPath& item, const QString& to) const override;
    // Deletion on a host is always for good.
    QFuture<void> deleteItems(const QList<VirtualPath>& items, bool permanently) const override;
    bool deletesToTrash() const override { return false; }

    using FileSystemProvider::copyOut;
    QFuture<QStringList> copyOut(
        const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const override;
    QFuture<QList<VirtualPath>> copyIn(const QStringList& localPaths, const VirtualPath& into,
        const std::optional<QStringList>& naming) const override;
    QFuture<QList<VirtualPath>> move(const QList<VirtualPath>& items, const VirtualPath& into,
        const std::optional<QStringList>& naming) const override;

    // The prefix of the scratch files that `read` goes through.
    static constexpr QStringView readPrefix = u"quon-read-";
    // The worker threads of every SFTP request of the program.
    static QThreadPool& workers();

private:
    // Whether a step may run again on a new session after the old one died:
    // only steps that change nothing, since a repeated RENAME would report
    // failure for a rename that happened.
    enum class Repeat { never, afterLostConnection };

    // Runs `step(session)` on a worker with the caller's operation control bound.
    template<typename Step> auto run(Repeat repeat, Step step) const
    {
        return inBackground(
            OperationControl::carried([host = m_host, connections = m_connections, repeat, step = std::move(step)] {
                try {
                    return step(*connections->session(host));
                } catch (const SFTPError& error) {
                    if (repeat == Repeat::never || error.kind() != SFTPError::Kind::connectionLost)
                        throw;
                }
                // The pool never hands out a dead session: this launches a new one.
                return step(*connections->session(host));
            }),
            &workers());
    }

    RemoteHost m_host;
    SFTPConnections* m_connections;
};

} // namespace quon
