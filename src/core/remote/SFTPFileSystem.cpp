/*
 * Answers listing, reading and changing calls for places on one host by packing each into a step
 * for run, which hands it a session on a worker thread. Steps that only look are repeated once
 * after a lost connection, while those that write, create, rename, delete, copy or move are not.
 * Steps capture copies of their arguments, because they may run after the caller has returned.
 * Failures leave a step as exceptions. Copies look at all target names before the first transfer,
 * whereas moves check and act item by item.
 */
#include "core/remote/SFTPFileSystem.h"

#include "core/base/FileName.h"
#include "core/fs/FileSystems.h"
#include "core/fs/PathText.h"
#include "core/fs/Scratch.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/TreeRemover.h"
#include "core/remote/RemoteCopy.h"
#include "core/remote/RemoteRows.h"
#include "core/remote/RemoteWrite.h"

#include <QFile>
#include <QSet>
#include <sys/stat.h>

namespace quon {

namespace {

using Kind = FileEntry::Kind;

// A link's target's attributes; the link's own when the target cannot be read.
SFTPAttributes resolved(SFTPSession& session, const QString& path, const SFTPAttributes& own)
{
    try {
        return session.stat(path);
    } catch (const SFTPError& error) {
        // A dangling link or a forbidden target is a status answer, and the row falls back to the
        // link itself. Other errors go on, so that run can see a lost connection and repeat the
        // listing.
        if (error.kind() != SFTPError::Kind::status)
            throw;
        return own;
    }
}

// Where the host keeps the item at `path`: its folder resolved, its own name not followed.
QString ownRealPath(SFTPSession& session, const QString& path)
{
    // A bare name has no folder part; "." then stands for the folder the session starts in. Only
    // the folder goes through realPath, since resolving the full path would follow a link in the
    // last component.
    const QString folder = PathText::deletingLastComponent(path);
    return PathText::appendingComponent(
        session.realPath(folder.isEmpty() ? QStringLiteral(".") : folder), PathText::lastComponent(path));
}

// Root mode and the local disk are one disk: a copy into its own tree would feed itself until the disk is full.
void refuseIntoItself(const QStringList& sources, const QString& destination)
{
    for (const QString& source : sources)
        if (FileOperator::isInside(destination, source))
            throw FileOperationError::intoItself(source);
}

} // namespace

SFTPFileSystem::SFTPFileSystem(RemoteHost host, SFTPConnections& connections)
    : m_host(std::move(host)), m_connections(&connections)
{
}

void SFTPFileSystem::install()
{
    FileSystems::installRemote([](const RemoteHost& host) { return std::make_shared<const SFTPFileSystem>(host); });
}

QThreadPool& SFTPFileSystem::workers()
{
    // Several workers, not one per host: a copy waiting on an overwrite
    // question or a login waiting for a password never holds up a listing.
    static QThreadPool* pool = [] {
        // Never deleted: the destructor of a QThreadPool waits for its running work, which could
        // hold up the program's exit.
        auto* made = new QThreadPool;
        made->setMaxThreadCount(8);
        made->setObjectName(QStringLiteral("quondeck.sftp"));
        return made;
    }();
    return *pool;
}

QString SFTPFileSystem::identity() const
{
    return VirtualPath::sftpScheme + m_host.authority();
}

QFuture<QList<FileEntry>> SFTPFileSystem::list(const VirtualPath& folder) const
{
    return run(Repeat::afterLostConnection, [path = folder.real](SFTPSession& session) {
        QList<FileEntry> rows;
        const QList<SFTPName> names = session.listDirectory(path);
        rows.reserve(names.size());
        for (const SFTPName& name : names) {
            // Noted before the attributes are replaced by the target's, whose kind no longer tells
            // that the row is a link.
            const bool isLink = name.attributes.kind() == Kind::symlink;
            const SFTPAttributes attributes = isLink
                ? resolved(session, PathText::appendingComponent(path, name.name), name.attributes)
                : name.attributes;
            rows << RemoteRows::row(name.name, attributes, isLink, RemoteRows::ownerLabel(name.longName));
        }
        return rows;
    });
}

QFuture<QList<FileEntry>> SFTPFileSystem::entries(const QList<VirtualPath>& paths) const
{
    return run(Repeat::afterLostConnection, [paths](SFTPSession& session) {
        QList<FileEntry> rows;
        for (const VirtualPath& path : paths) {
            SFTPAttributes attributes;
            try {
                attributes = session.lstat(path.real);
            } catch (const SFTPError& error) {
                if (error.isNoSuchFile())
                    continue;
                throw;
            }
            const bool isLink = attributes.kind() == Kind::symlink;
            if (isLink)
                attributes = resolved(session, path.real, attributes);
            rows << RemoteRows::row(PathText::lastComponent(path.real), attributes, isLink);
        }
        return rows;
    });
}

QFuture<std::optional<FileEntry::Kind>> SFTPFileSystem::kind(const VirtualPath& path) const
{
    return run(Repeat::afterLostConnection, [real = path.real](SFTPSession& session) -> std::optional<Kind> {
        // stat follows links, so a link reports its target's kind and a dangling one counts as
        // nothing there.
        try {
            return session.stat(real).kind();
        } catch (const SFTPError& error) {
            if (error.isNoSuchFile())
                return std::nullopt;
            throw;
        }
    });
}

QFuture<QString> SFTPFileSystem::home() const
{
    return run(Repeat::afterLostConnection, [](SFTPSession& session) { return session.realPath(QStringLiteral(".")); });
}

QFuture<FileFingerprint> SFTPFileSystem::fingerprint(const VirtualPath& path) const
{
    return run(Repeat::afterLostConnection, [real = path.real](SFTPSession& session) {
        const SFTPAttributes attributes = session.stat(real);
        // Without the permissions the size counts for folders too.
        return FileFingerprint {.size = RemoteRows::size(SFTPAttributes {.size = attributes.size}),
            .modifiedSeconds = attributes.modifyTime.value_or(0)};
    });
}

QFuture<QByteArray> SFTPFileSystem::read(const VirtualPath& path) const
{
    return run(Repeat::afterLostConnection, [real = path.real](SFTPSession& session) {
        // The private scratch folder: nobody else may read the file while it is there.
        const QString folder = Scratch::temporary();
        const QString scratch = Scratch::path(readPrefix.toString(), folder);
        // Set up before the download, so the scratch file is removed after a failed transfer or
        // open as well as after success. `file` is declared later and is therefore closed before
        // the removal.
        struct Removal {
            QString path;
            QString folder;
            ~Removal() { Scratch::remove(path, readPrefix.toString(), folder); }
        } removal {scratch, folder};
        session.download(real, scratch);
        QFile file(FileName::decode(FileName::encode(scratch)));
        if (!file.open(QIODevice::ReadOnly))
            throw FileOperationError::failed(scratch, EIO);
        return file.readAll();
    });
}

QFuture<void> SFTPFileSystem::write(const QByteArray& data, const VirtualPath& path) const
{
    return run(
        Repeat::never, [data, real = path.real](SFTPSession& session) { RemoteWrite::save(data, real, session); });
}

QFuture<VirtualPath> SFTPFileSystem::makeDirectory(const QString& named, const VirtualPath& in) const
{
    return run(Repeat::never, [named, in](SFTPSession& session) {
        // The name is validated before the host is asked anything; an invalid one never becomes
        // part of a path.
        const VirtualPath target = in.entering(FileOperator::validLeaf(named), false);
        if (RemoteCopy::existing(session, target.real))
            throw FileOperationError::destinationExists(target.real);
        session.makeDirectory(target.real, 0777);
        return target;
    });
}

QFuture<VirtualPath> SFTPFileSystem::rename(const VirtualPath& item, const QString& to) const
{
    return run(Repeat::never, [item, to](SFTPSession& session) {
        const VirtualPath target = item.parent().entering(FileOperator::validLeaf(to), false);
        // An unchanged name ends here. The check below would otherwise find the item itself and
        // report a clash.
        if (target == item)
            return item;
        // Also when only the letter case differs, on a host that ignores it.
        if (RemoteCopy::existing(session, target.real))
            throw FileOperationError::destinationExists(target.real);
        session.rename(item.real, target.real);
        return target;
    });
}

QFuture<void> SFTPFileSystem::deleteItems(const QList<VirtualPath>& items, bool) const
{
    return run(Repeat::never, [items](SFTPSession& session) {
        // The first error ends the loop: earlier items are already deleted and later ones are
        // untouched.
        for (const VirtualPath& item : items)
            RemoteCopy::remove(item.real, session);
    });
}

QFuture<QStringList> SFTPFileSystem::copyOut(
    const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const
{
    return run(Repeat::never, [items, into, naming, host = m_host](SFTPSession& session) {
        // The lists run in parallel: names[i], targets[i] and items[i] belong together, which the
        // transfer loop relies on.
        const QStringList names = RemoteCopy::names(items, naming);
        // Only with sudo do both sides name the same disk. On an ssh host, equal path texts mean
        // different places.
        if (host.sudo)
            refuseIntoItself(realPaths(items), into);
        const auto policy = OverwritePolicy::current();
        QStringList targets;
        // The targets that were there before the copy. A cancelled copy may clear away only what
        // it made itself, never an older item of that name.
        QSet<QString> existed;
        for (const QString& name : names) {
            const QString target = PathText::appendingComponent(into, name);
            struct stat info { };
            // lstat also finds a dangling link, which occupies the name although nothing is behind
            // it.
            if (::lstat(FileName::encode(target).constData(), &info) == 0) {
                // Still before the first transfer, so a refused clash on the last of several items
                // leaves the destination as it was.
                if (policy->refuses())
                    throw FileOperationError::destinationExists(target);
                existed.insert(target);
            }
            targets << target;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            try {
                RemoteCopy::download(items[i].real, targets[i], session, host);
            } catch (const Cancelled&) {
                // When the third of five items is cancelled, the first two stay copied, the third
                // is removed if it is new, and the last two are not started.
                if (!existed.contains(targets[i])) {
                    try {
                        TreeRemover::remove(targets[i]);
                    } catch (const FileOperationError&) {
                    }
                }
                throw;
            }
        }
        return targets;
    });
}

QFuture<QList<VirtualPath>> SFTPFileSystem::copyIn(
    const QStringList& localPaths, const VirtualPath& into, const std::optional<QStringList>& naming) const
{
    return run(Repeat::never, [localPaths, into, naming, host = m_host](SFTPSession& session) {
        const QStringList names = RemoteCopy::names(localPlaces(localPaths), naming);
        if (host.sudo)
            refuseIntoItself(localPaths, into.real);
        const auto policy = OverwritePolicy::current();
        QList<VirtualPath> targets;
        QSet<QString> existed;
        for (const QString& name : names) {
            const VirtualPath target = into.entering(name, false);
            // As in copyOut, all names are looked up before the first upload, and those already
            // taken are remembered for the clean-up.
            if (RemoteCopy::existing(session, target.real)) {
                if (policy->refuses())
                    throw FileOperationError::destinationExists(target.real);
                existed.insert(target.real);
            }
            targets << target;
        }
        for (qsizetype i = 0; i < localPaths.size(); ++i) {
            try {
                RemoteCopy::upload(localPaths[i], targets[i].real, session, host);
            } catch (const Cancelled&) {
                if (!existed.contains(targets[i].real)) {
                    // The clean-up runs with no operation control bound; the one of this copy has
                    // just been cancelled and would still apply to the removal.
                    OperationControl::Scope unbound(nullptr);
                    try {
                        RemoteCopy::remove(targets[i].real, session);
                    } catch (const SFTPError&) {
                    }
                }
                throw;
            }
        }
        return targets;
    });
}

QFuture<QList<VirtualPath>> SFTPFileSystem::move(
    const QList<VirtualPath>& items, const VirtualPath& into, const std::optional<QStringList>& naming) const
{
    return run(Repeat::never, [items, into, naming, host = m_host](SFTPSession& session) {
        const QStringList names = RemoteCopy::names(items, naming);
        // Resolved once, since the destination is the same for every item.
        const QString realInto = session.realPath(into.real);
        QList<VirtualPath> targets;
        // An item refused here leaves those before it moved: a failure on the third does not bring
        // back the first two.
        for (qsizetype i = 0; i < items.size(); ++i) {
            const VirtualPath target = into.entering(names[i], false);
            // Caught by comparing places, before the host is asked about the item.
            if (target == items[i])
                throw FileOperationError::sameLocation(items[i].real);
            // Compared as the host resolves them: a RENAME of a folder into itself may fail late, or not at
            // all. The item itself is not followed: a link moves alone, wherever it leads, if anywhere.
            if (PathText::isAtOrBelow(realInto, ownRealPath(session, items[i].real)))
                throw FileOperationError::intoItself(items[i].real);
            RemoteCopy::move(items[i].real, target.real, session, host);
            targets << target;
        }
        return targets;
    });
}

} // namespace quon
