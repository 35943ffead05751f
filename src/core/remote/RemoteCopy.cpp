/*
 * Walks trees over an SFTP session, copying them down or up, moving them within the host or
 * deleting them, with one recursive call for each item. The download, upload and move walks share
 * a shape: pass a checkpoint, look at the destination without following links, settle a clash
 * through the overwrite policy, then act by kind. The control and the policy are not parameters
 * but come from `current()`, so they must be bound before a walk starts; the control may be
 * absent, while the policy is used without a null check. Errors leave as exceptions and end the
 * whole walk, with finished items left as they are.
 */
#include "core/remote/RemoteCopy.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/Quarantine.h"
#include "core/remote/RemoteRows.h"
#include "core/sftp/SFTPSession.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::RemoteCopy {

namespace {

using Kind = FileEntry::Kind;

// Called once for each item, so pause and stop also take effect between the items of a deep tree.
// The control is null when no operation is bound.
void checkpoint(const std::shared_ptr<OperationControl>& control)
{
    if (control)
        control->checkpoint();
}

// A child of a folder the host listed. A name that would leave the folder is a
// hostile reply, never a path to follow.
QString child(const QString& folder, const QString& name)
{
    // The name is joined to local paths as well as remote ones. A slash lets "../x" climb out of
    // the folder, and a NUL would cut the encoded path short when it is passed as a C string: "a",
    // NUL, "b" would become "a". One such name ends the whole walk; it is not skipped.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        throw SFTPError::protocolError(QStringLiteral("The host sent the name \"%1\" in a folder.").arg(name));
    return PathText::appendingComponent(folder, name);
}

// What runs here leaves the cancelled operation alone: its stop would end it at once.
template<typename Step> void quietly(Step step)
{
    // Binds no control for the length of the step, so the cleanup calls see none even after a
    // stop.
    OperationControl::Scope unbound(nullptr);
    // Only these two error types are swallowed, and a lost connection is among them; anything else
    // still reaches the caller. Within a catch block this keeps a failed cleanup from taking the
    // place of the first error.
    try {
        step();
    } catch (const SFTPError&) {
    } catch (const FileOperationError&) {
    }
}

bool localStatus(const QString& path, struct stat& info)
{
    // Uses lstat, so a dangling link counts as present. False means any failure, not just a
    // missing item.
    return ::lstat(FileName::encode(path).constData(), &info) == 0;
}

// Needs the item at its final path, so callers run it after the mkdir or after the staging file is
// renamed.
void markFetched(const QString& local, const QString& remote, const RemoteHost& host)
{
    // The local disk as root is no other computer.
    if (!host.sudo)
        Quarantine::markFetched(local, RemoteRows::origin(host, remote));
}

void downloadFile(
    const QString& remote, const QString& local, bool replacing, const SFTPAttributes& attributes, SFTPSession& session)
{
    // A link was never asked for here: its attributes are the link's, not the file's.
    const std::optional<SFTPAttributes> known
        = attributes.kind() == FileEntry::Kind::file ? std::optional(attributes) : std::nullopt;
    // With nothing in the way the data goes straight to its final name; staging is only needed to
    // keep an existing item whole during the transfer.
    if (!replacing) {
        session.download(remote, local, known);
        return;
    }
    const QString staging = FileOperator::stagingName(local);
    session.download(remote, staging, known);
    FileOperator::renameOver(staging, local);
}

// Uploads into a staging name with `make`, then puts it in the target's place.
template<typename Make> void stageAndReplace(const QString& remote, SFTPSession& session, Make make)
{
    const QString staging = FileOperator::stagingName(remote);
    try {
        make(staging);
        replace(remote, staging, session);
    } catch (...) {
        // Runs for every exception, a stop included, so a partial upload does not stay on the
        // host. By now `replace` has tried to put the old target back if its second rename failed.
        quietly([&] { session.removeFile(staging); });
        throw;
    }
}

} // namespace

QStringList names(const QList<VirtualPath>& items, const std::optional<QStringList>& naming)
{
    QStringList result;
    if (naming) {
        // Names pair with items by position, so a differing count is refused before anything is
        // copied.
        if (naming->size() != items.size())
            throw FileOperationError::invalidName(naming->join(u", "));
        for (const QString& name : *naming)
            result << FileOperator::validLeaf(name);
        return result;
    }
    for (const VirtualPath& item : items) {
        const QString name = PathText::lastComponent(item.real);
        if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
            throw FileOperationError::invalidName(item.real);
        result << name;
    }
    return result;
}

std::optional<SFTPAttributes> existing(SFTPSession& session, const QString& path)
{
    try {
        return session.lstat(path);
    } catch (const SFTPError& error) {
        // A status reply is the host's answer about this path and reads as nothing there. Other
        // kinds say nothing about the path, so they must not pass for a free destination.
        if (error.kind() != SFTPError::Kind::status)
            throw;
        return std::nullopt;
    }
}

void download(const QString& remote, const QString& local, SFTPSession& session, const RemoteHost& host,
    const std::optional<SFTPAttributes>& known)
{
    const std::shared_ptr<OperationControl> control = OperationControl::current();
    checkpoint(control);
    // A listing's entry may lack the permissions; then the host is asked.
    const SFTPAttributes attributes = known && known->permissions ? *known : session.lstat(remote);
    const Kind kind = attributes.kind();
    struct stat there { };
    const bool exists = localStatus(local, there);
    if (exists) {
        const auto policy = OverwritePolicy::current();
        if (kind == Kind::directory && S_ISDIR(there.st_mode)) {
            if (policy->refuses())
                throw FileOperationError::destinationExists(local);
            // Folder onto folder is not put to `decide`; the clashes are settled one by one for
            // the children. The existing folder gets no fetched mark.
            policy->merging();
            if (control)
                control->working(remote);
            for (const SFTPName& entry : session.listDirectory(remote))
                download(child(remote, entry.name), child(local, entry.name), session, host, entry.attributes);
            return;
        }
        const Conflict conflict {RemoteRows::side(remote, attributes, host), Conflict::Side(local, there)};
        if (policy->decide(conflict) == OverwriteDecision::skip) {
            // Moves progress past the skipped file by one item and its size, so the totals still
            // add up.
            if (kind != Kind::directory && control)
                control->skipAhead(1, RemoteRows::size(attributes));
            return;
        }
    }
    const QByteArray encoded = FileName::encode(local);
    if (kind == Kind::directory) {
        if (control)
            control->working(remote);
        // The owner bits are forced on so that the children can be written into the folder: 0555
        // becomes 0755. The mask drops the set-id and sticky bits, so 02750 becomes 0750. The
        // process umask still applies to the result.
        const mode_t mode = attributes.permissions ? ((*attributes.permissions | 0700) & 0777) : 0755;
        if (::mkdir(encoded.constData(), mode) != 0)
            throw FileOperationError::failed(local, errno);
        markFetched(local, remote, host);
        for (const SFTPName& entry : session.listDirectory(remote))
            download(child(remote, entry.name), child(local, entry.name), session, host, entry.attributes);
    } else if (kind == Kind::symlink) {
        const QString target = session.readLink(remote);
        if (exists)
            ::unlink(encoded.constData());
        if (::symlink(FileName::encode(target).constData(), encoded.constData()) != 0)
            throw FileOperationError::failed(local, errno);
    } else if (kind == Kind::other && attributes.permissions) {
        // Only reached when the host gave permissions. Without them an item of kind `other` falls
        // through to the last branch and is tried as a plain file.
        OverwritePolicy::current()->noteSkipped(VirtualPath(host, remote).display());
    } else {
        if (control)
            control->begin(remote);
        downloadFile(remote, local, exists, attributes, session);
        markFetched(local, remote, host);
        if (control)
            control->finishFile();
    }
}

void upload(const QString& local, const QString& remote, SFTPSession& session, const RemoteHost& host, bool intoNew)
{
    struct stat info { };
    if (!localStatus(local, info))
        throw FileOperationError::sourceMissing(local);
    const std::shared_ptr<OperationControl> control = OperationControl::current();
    checkpoint(control);
    // `intoNew` saves a round trip to the host for each item below a folder this upload has just
    // made.
    const std::optional<SFTPAttributes> there = intoNew ? std::nullopt : existing(session, remote);
    const bool isFolder = S_ISDIR(info.st_mode);
    if (there) {
        const auto policy = OverwritePolicy::current();
        if (isFolder && there->kind() == Kind::directory) {
            if (policy->refuses())
                throw FileOperationError::destinationExists(remote);
            policy->merging();
            if (control)
                control->working(local);
            // `intoNew` stays false here: the merged folder has contents of its own, so each child
            // is checked for a clash.
            for (const QString& name : FileOperator::namesIn(local))
                upload(PathText::appendingComponent(local, name), PathText::appendingComponent(remote, name), session,
                    host);
            return;
        }
        const Conflict conflict {Conflict::Side(local, info), RemoteRows::side(remote, *there, host)};
        if (policy->decide(conflict) == OverwriteDecision::skip) {
            if (!isFolder && control)
                control->skipAhead(1, info.st_size);
            return;
        }
    }
    if (isFolder) {
        if (control)
            control->working(local);
        session.makeDirectory(remote, info.st_mode & 0777);
        for (const QString& name : FileOperator::namesIn(local))
            upload(PathText::appendingComponent(local, name), PathText::appendingComponent(remote, name), session, host,
                true);
    } else if (S_ISLNK(info.st_mode)) {
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        // readlink adds no terminating NUL, so the text is taken by the returned length.
        const ssize_t length = ::readlink(FileName::encode(local).constData(), target.data(), target.size());
        if (length < 0)
            throw FileOperationError::failed(local, errno);
        const QString text = FileName::decode(target.constData(), length);
        if (!there)
            session.makeSymlink(remote, text);
        else
            stageAndReplace(remote, session, [&](const QString& staging) { session.makeSymlink(staging, text); });
    } else if (S_ISREG(info.st_mode)) {
        if (control)
            control->begin(local);
        if (!there)
            session.upload(local, remote);
        else
            stageAndReplace(remote, session, [&](const QString& staging) { session.upload(local, staging); });
        if (control)
            control->finishFile();
    }
}

void replace(const QString& target, const QString& source, SFTPSession& session)
{
    // The old item is later deleted with `removeFile`, which is not for folders, so a folder is
    // refused before anything is renamed. A missing target throws here too.
    if (session.lstat(target).kind() == Kind::directory)
        throw FileOperationError::failed(target, EISDIR);
    const QString old = FileOperator::stagingName(target);
    // The target's name must be free before `source` takes it. Between the two renames nothing
    // stands at `target`, and the old item waits under its staging name.
    session.rename(target, old);
    try {
        session.rename(source, target);
    } catch (const SFTPError&) {
        // Puts the old item back under its own name; the caller gets the error of the failed
        // rename, not one from this step.
        quietly([&] { session.rename(old, target); });
        throw;
    }
    // The new item is already in place, so failing to delete the old one does not fail the
    // replacement; it then stays under its staging name.
    quietly([&] { session.removeFile(old); });
}

void move(const QString& item, const QString& target, SFTPSession& session, const RemoteHost& host)
{
    const std::shared_ptr<OperationControl> control = OperationControl::current();
    checkpoint(control);
    const std::optional<SFTPAttributes> there = existing(session, target);
    if (!there) {
        // One rename carries a whole folder with its contents; the walk below is only needed when
        // the target exists.
        session.rename(item, target);
        return;
    }
    const auto policy = OverwritePolicy::current();
    const SFTPAttributes attributes = session.lstat(item);
    if (attributes.kind() == Kind::directory && there->kind() == Kind::directory) {
        if (policy->refuses())
            throw FileOperationError::destinationExists(target);
        policy->merging();
        if (control)
            control->working(item);
        for (const SFTPName& entry : session.listDirectory(item))
            move(child(item, entry.name), child(target, entry.name), session, host);
        // A folder that still holds skipped items stays.
        quietly([&] { session.removeDirectory(item); });
        return;
    }
    const Conflict conflict {RemoteRows::side(item, attributes, host), RemoteRows::side(target, *there, host)};
    // Note the order: `replace` takes the target first. On a skip the item stays where it was,
    // which keeps its source folder from being removed.
    if (policy->decide(conflict) == OverwriteDecision::overwrite)
        replace(target, item, session);
}

void remove(const QString& path, SFTPSession& session)
{
    if (const std::shared_ptr<OperationControl> control = OperationControl::current()) {
        control->checkpoint();
        control->working(path);
    }
    // The lstat reports a link to a folder as a link, so it is removed as a file and what it
    // points to is left alone.
    if (session.lstat(path).kind() != Kind::directory) {
        session.removeFile(path);
        return;
    }
    // Children go first, as the folder must be empty for `removeDirectory`. A failure stops here,
    // with the items already removed gone.
    for (const SFTPName& entry : session.listDirectory(path))
        remove(child(path, entry.name), session);
    session.removeDirectory(path);
}

} // namespace quon::RemoteCopy
