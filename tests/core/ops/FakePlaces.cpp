/*
 * Stands in for remote and archive providers in tests by working on ordinary local folders. Each
 * provider call runs as a job through offCaller and maps its virtual paths to local ones; copies
 * in either direction then meet in one recursive routine that merges folders and asks the current
 * overwrite policy about clashes. Hooks shared with the test can make a named call fail, observe
 * steps or record what was asked. Errors mostly carry the path as the provider shows it, not the
 * local folder behind it.
 */
#include "FakePlaces.h"

#include "core/base/FileName.h"
#include "core/fs/BulkLister.h"
#include "core/fs/PathText.h"
#include "core/fs/TreeRemoval.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"

#include <QDir>
#include <cerrno>
#include <sys/stat.h>

namespace quon::test {

namespace {

// The name is compared as plain text, so a test must spell it exactly as the call site does. The
// error is a fixed EIO, thrown before the step it guards.
void failIfAsked(const FakeHooks& hooks, const QString& call, const QString& path)
{
    if (hooks.failing == call)
        throw FileOperationError::failed(path, EIO);
}

// Links are not followed: a link to a folder is no folder here, and a dangling link still occupies
// its name.
bool statOf(const QString& path, struct stat& info)
{
    return ::lstat(FileName::encode(path).constData(), &info) == 0;
}

// One side of a copy: where the item lives here and how the provider names it.
struct Spot {
    QString local;
    QString shown;
    // Extends both names together, so errors deeper in a tree still show the provider's path.
    Spot child(const QString& name) const { return {local + u'/' + name, shown + u'/' + name}; }
};

// Puts `source` at `target` as a provider's copy does: whole where nothing is
// in the way, folders merged, every other clash decided by the policy.
void place(const Spot& source, const Spot& target, const FakeHooks& hooks)
{
    struct stat from {
    }, to {};
    if (!statOf(source.local, from))
        throw FileOperationError::sourceMissing(source.shown);
    // Both come from the operation that is current where this runs and are not passed in, so the
    // recursion needs no extra parameters.
    const auto control = OperationControl::current();
    const auto policy = OverwritePolicy::current();
    const bool occupied = statOf(target.local, to);
    // Only two real folders merge. A file against a folder, or a link against either, goes to the
    // policy below.
    if (occupied && S_ISDIR(from.st_mode) && S_ISDIR(to.st_mode)) {
        policy->merging();
        // Without the hidden and system flags, dot files and special entries would be silently
        // left out of a merge. Sorting by name makes the order of policy questions and hook calls
        // repeatable.
        const QStringList names
            = QDir(source.local)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names)
            place(source.child(name), target.child(name), hooks);
        // A merged folder isn't reported as placed itself; only the items put into it are.
        return;
    }
    if (occupied) {
        const Conflict clash {Conflict::Side(source.shown, from.st_size, from.st_mtim.tv_sec, S_ISDIR(from.st_mode)),
            Conflict::Side(target.shown, to.st_size, to.st_mtim.tv_sec, S_ISDIR(to.st_mode))};
        // Any answer except skip leads to replacement.
        if (policy->decide(clash) == OverwriteDecision::skip)
            return;
    }
    // The copy grows under a staging name and is renamed when complete, so a copy that fails
    // midway never appears under the target's name.
    const QString staged = FileOperator::stagingName(target.local);
    FileOperator::copyfileReporting(source.local, staged, control.get());
    // A plain rename can't replace a folder that has contents or swap a file for a folder, so an
    // occupied target takes another route.
    if (occupied) {
        FileOperator::renameOver(staged, target.local);
    } else if (::rename(FileName::encode(staged).constData(), FileName::encode(target.local).constData()) != 0) {
        removeTree(staged);
        throw FileOperationError::failed(target.shown, errno);
    }
    if (hooks.placed)
        hooks.placed(target.local);
}

// The given names run parallel to the items, so the list needs an entry for each index.
QString nameOf(const VirtualPath& item, const std::optional<QStringList>& naming, qsizetype index)
{
    return naming ? naming->at(index) : item.leaf();
}

QList<FileEntry> listLocal(const QString& path, const VirtualPath& folder, const FakeHooks& hooks)
{
    failIfAsked(hooks, QStringLiteral("list"), folder.display());
    // Runs before the folder is read, so what a test changes in the hook can still show up in the
    // listing.
    if (hooks.listing)
        hooks.listing(folder);
    return BulkLister().list(path);
}

// Copies provider items out into a plain local folder.
template<typename Local>
QStringList copyOutOf(const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming,
    const FakeHooks& hooks, Local local)
{
    // Checked once for the whole call, so a requested failure leaves nothing copied.
    failIfAsked(hooks, QStringLiteral("copyOut"), into);
    QStringList landed;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString target = PathText::appendingComponent(into, nameOf(items[i], naming, i));
        // The destination is an ordinary local folder, so its local and shown names are the same.
        place({local(items[i]), items[i].display()}, {target, target}, hooks);
        // The target is listed even if the policy skipped the item.
        landed.append(target);
    }
    return landed;
}

} // namespace

FakeRemote::FakeRemote(RemoteHost host, QString root) : m_host(std::move(host)), m_root(std::move(root)) { }

QString FakeRemote::local(const VirtualPath& place) const
{
    return PathText::appendingComponent(m_root, place.real);
}

QString FakeRemote::identity() const
{
    return u"sftp://" + m_host.authority();
}

QFuture<QList<FileEntry>> FakeRemote::list(const VirtualPath& folder) const
{
    // The job captures a copy of the object, so it doesn't depend on this one staying alive. The
    // hooks are reached through a pointer, so the copy still reports to the same ones.
    return offCaller([=, *this] { return listLocal(local(folder), folder, *hooks); });
}

QFuture<QStringList> FakeRemote::copyOut(
    const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const
{
    return offCaller([=, *this] {
        // Here "this" is the copy inside the outer job, which lasts until copyOutOf returns.
        return copyOutOf(items, into, naming, *hooks, [this](const VirtualPath& item) { return local(item); });
    });
}

QFuture<QList<VirtualPath>> FakeRemote::copyIn(
    const QStringList& localPaths, const VirtualPath& into, const std::optional<QStringList>& naming) const
{
    return offCaller([=, *this] {
        failIfAsked(*hooks, QStringLiteral("copyIn"), into.display());
        // Recorded before the first copy, so a test can read the list even when an item fails.
        hooks->copiedIn = localPaths;
        QList<VirtualPath> landed;
        for (qsizetype i = 0; i < localPaths.size(); ++i) {
            // The local path is wrapped in a VirtualPath only so that nameOf can take its last
            // component.
            const VirtualPath target = into.entering(nameOf(VirtualPath(localPaths[i]), naming, i), false);
            place({localPaths[i], localPaths[i]}, {local(target), target.display()}, *hooks);
            landed.append(target);
        }
        return landed;
    });
}

QFuture<QList<VirtualPath>> FakeRemote::move(
    const QList<VirtualPath>& items, const VirtualPath& into, const std::optional<QStringList>& naming) const
{
    // Counted before the job is handed over, so a move that fails later counts as well.
    ++hooks->moves;
    return offCaller([=, *this] {
        QList<VirtualPath> landed;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const VirtualPath target = into.entering(nameOf(items[i], naming, i), false);
            // A bare rename that asks no policy. Items moved before a failing one stay at their
            // new place.
            if (::rename(FileName::encode(local(items[i])).constData(), FileName::encode(local(target)).constData())
                != 0)
                throw FileOperationError::failed(items[i].display(), errno);
            landed.append(target);
        }
        return landed;
    });
}

// The flag is ignored; items are removed from the local folder in either case.
QFuture<void> FakeRemote::deleteItems(const QList<VirtualPath>& items, bool) const
{
    return offCaller([=, *this] {
        for (const VirtualPath& item : items) {
            // Asked for each item, so the error names an item, and an empty list can't fail.
            failIfAsked(*hooks, QStringLiteral("deleteItems"), item.display());
            if (!removeTree(local(item)))
                throw FileOperationError::failed(item.display(), ENOENT);
        }
    });
}

QFuture<VirtualPath> FakeRemote::makeDirectory(const QString& named, const VirtualPath& in) const
{
    return offCaller([=, *this] {
        const VirtualPath made = in.entering(named, false);
        // An existing folder is an error and is not reused, and the parent must already be there.
        if (::mkdir(FileName::encode(local(made)).constData(), 0755) != 0)
            throw FileOperationError::failed(made.display(), errno);
        return made;
    });
}

QFuture<VirtualPath> FakeRemote::rename(const VirtualPath& item, const QString& to) const
{
    return offCaller([=, *this] {
        // The new name replaces only the last component; the item stays in its folder.
        const VirtualPath renamed = item.parent().entering(to, false);
        if (::rename(FileName::encode(local(item)).constData(), FileName::encode(local(renamed)).constData()) != 0)
            throw FileOperationError::failed(item.display(), errno);
        return renamed;
    });
}

QFuture<std::optional<FileEntry::Kind>> FakeRemote::kind(const VirtualPath& path) const
{
    // The return type is spelled out because the two returns have different types. Any path that
    // can't be examined is reported as having no kind, not as an error.
    return offCaller([=, *this]() -> std::optional<FileEntry::Kind> {
        struct stat info { };
        if (!statOf(local(path), info))
            return std::nullopt;
        return FileEntry::kindOfMode(info.st_mode);
    });
}

QFuture<QList<FileEntry>> FakeArchive::list(const VirtualPath& folder) const
{
    return offCaller([=, *this] {
        // The archive is played by a plain folder at its real path. A path with nothing inside set
        // means the top of the archive.
        return listLocal(PathText::appendingComponent(folder.real, folder.inside.value_or(QString())), folder, *hooks);
    });
}

QFuture<QStringList> FakeArchive::copyOut(
    const QList<VirtualPath>& items, const QString& into, const std::optional<QStringList>& naming) const
{
    return offCaller([=, *this] {
        // Needs no capture: unlike the remote, an archive has no separate root, and the item holds
        // its full location.
        return copyOutOf(items, into, naming, *hooks, [](const VirtualPath& item) {
            return PathText::appendingComponent(item.real, item.inside.value_or(QString()));
        });
    });
}

} // namespace quon::test
