/*
 * Carries out copy, move, trash, delete, new folder and rename as work queued on one executor.
 * Copy and move share run, which checks each source and hands it to place; place merges folders,
 * consults the overwrite policy and calls copyItem or moveItem for what is left. Those two write a
 * copy under a staging name beside the target, and settle renames it into place. A move tries a
 * plain rename first and copies only between devices, removing the original last. The operation
 * control and the table of hard links are shared by all items of one operation.
 */
#include "core/ops/FileOperator.h"

#include "core/base/Blanks.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/base/SerialExecutor.h"
#include "core/fs/PathText.h"
#include "core/fs/TreeRemoval.h"
#include "core/ops/ChangeStamps.h"
#include "core/ops/Conflict.h"
#include "core/ops/CopyProgress.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/HardLinks.h"
#include "core/ops/MoveVerification.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/PlainTextOrder.h"
#include "core/ops/RenameNoReplace.h"
#include "core/ops/StagingJournal.h"
#include "core/ops/Trash.h"
#include "core/ops/TreeCopier.h"
#include "core/ops/TreeRemover.h"

#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quon {

namespace {

// Any failure gives false, not only a missing path, so callers that need the reason have to make
// their own system call and read errno.
bool statOf(const QString& path, struct stat& info, bool followLinks)
{
    const QByteArray bytes = FileName::encode(path);
    return (followLinks ? ::stat(bytes.constData(), &info) : ::lstat(bytes.constData(), &info)) == 0;
}

int renamePathNoReplace(const QString& from, const QString& to)
{
    return quon::renameNoReplace(FileName::encode(from), FileName::encode(to));
}

// Puts a complete staged item at `target`: over the item there when replacing,
// else only when nothing appeared there meanwhile.
void settle(const QString& staged, const QString& target, bool replacing)
{
    // renameOver removes the staged item itself when it fails, so this branch needs no cleanup of
    // its own.
    if (replacing) {
        FileOperator::renameOver(staged, target);
        return;
    }
    const int code = renamePathNoReplace(staged, target);
    if (code == 0)
        return;
    // The staged item goes before either error is thrown; otherwise a hidden full copy would stay
    // beside the target.
    removeTree(staged);
    if (code == EEXIST || code == ENOTEMPTY)
        throw FileOperationError::destinationExists(target);
    throw FileOperationError::failed(target, code);
}

// Copies are made under a hidden staging name and renamed into place when
// complete: a failure or a stop never leaves a partial item under the final name.
void copyItem(const QString& source, const QString& target, bool replacing, OperationControl* control, HardLinks& links)
{
    // The staging path lies in the target's folder, so the last step is a rename within that
    // folder instead of a second copy.
    const QString staged = FileOperator::stagingName(target);
    // The record is made before the first byte is written and marked done only after settle, so it
    // covers the whole time the staged item exists.
    StagingRecord recorded = StagingJournal::shared().record(staged);
    FileOperator::copyfileReporting(source, staged, control, &links);
    settle(staged, target, replacing);
    recorded.done();
    // Copies were made below the staging path, which no longer exists after settle. Without this
    // update a later name of the same file would be linked to a path that is gone.
    links.moved(FileName::encode(staged), FileName::encode(target));
}

// The original that changed while it was copied and so stayed where it was,
// the first in plain text order; nothing when everything moved.
std::optional<QString> moveItem(const QString& source, const QString& target, bool replacing, OperationControl* control,
    HardLinks& links, const std::function<void(const QString&)>& countAtOnce)
{
    int code = 0;
    // The rename is tried first because on one device it moves a whole tree in a single step,
    // without copying. Only the replacing form may overwrite; the other fails if something
    // appeared at the target since place looked.
    if (replacing) {
        const QByteArray from = FileName::encode(source);
        const QByteArray to = FileName::encode(target);
        code = ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    } else {
        code = renamePathNoReplace(source, target);
    }
    if (code == 0) {
        // A rename gives no progress of its own, so the item is counted in one go, by its new path
        // because the old one is gone.
        countAtOnce(target);
        return std::nullopt;
    }
    if (!replacing && (code == EEXIST || code == ENOTEMPTY))
        throw FileOperationError::destinationExists(target);
    // Only EXDEV leads on to the copy; after any other code a copy is not attempted, and the
    // original is untouched.
    if (code != EXDEV)
        throw FileOperationError::failed(source, code);

    // Another device: copy, check the copy against the original, and only then
    // remove the original.
    const QString staged = FileOperator::stagingName(target);
    StagingRecord recorded = StagingJournal::shared().record(staged);
    // The stamps are taken before the copy starts, so a write during the copy or the check after
    // it shows up as a change.
    const ChangeStamps stamps = ChangeStamps::of(source);
    FileOperator::copyfileReporting(source, staged, control, &links);
    if (control)
        control->working(target);
    MoveVerification::Manifest verified;
    try {
        verified = MoveVerification::verifyLocal(source, staged);
    } catch (...) {
        // The original has not been touched yet, so dropping the staged copy puts everything back
        // as it was.
        removeTree(staged);
        throw;
    }
    // The copy of an original written meanwhile may be stale or torn even at
    // the right size: it goes, and the original stays.
    QStringList changed = stamps.changedKeys();
    // A key is relative to the moved item, so the same key finds the original below source and its
    // copy below staged. With the key "notes.txt", only the staged notes.txt is dropped and the
    // rest still moves.
    for (const QString& key : changed)
        removeTree(ChangeStamps::joined(staged, key));
    // The empty key is the item itself. Its staged copy was removed in the loop above, so nothing
    // is left to settle.
    if (changed.contains(QString()))
        return source;
    // The copy gets its final name before anything is removed from the source, so a failure here
    // still leaves the original whole.
    settle(staged, target, replacing);
    recorded.done();
    links.moved(FileName::encode(staged), FileName::encode(target));
    // Only what was verified and is unchanged still goes: an item that appeared
    // in the source since was not copied, so it stays, and the folders holding it too.
    const TreeRemover::Filter wasVerified = [&](const QString& key) {
        if (!verified.contains(key))
            return false;
        // Checked again for each item as its turn to be removed comes, which catches a write made
        // after changedKeys ran.
        if (!stamps.changed(key))
            return true;
        changed.append(key);
        return false;
    };
    try {
        TreeRemover::remove(source, nullptr, &wasVerified);
    } catch (const FileOperationError& error) {
        // A changed original that was kept leaves its folder non-empty, so ENOTEMPTY is expected
        // then. Without such an original, or with another code, the error goes on to the caller.
        if (changed.isEmpty() || error.code() != ENOTEMPTY)
            throw;
    }
    if (changed.isEmpty())
        return std::nullopt;
    return ChangeStamps::joined(source, changed.first());
}

void checkpoint(const std::shared_ptr<OperationControl>& control)
{
    if (control)
        control->checkpoint();
}

} // namespace

FileOperator::FileOperator() : m_executor(std::make_unique<SerialExecutor>("quon-fileop")) { }

// Defined here because the header only declares SerialExecutor, and unique_ptr needs the complete
// type to delete it.
FileOperator::~FileOperator() = default;

// The wrapping by carried happens on the calling thread, where the caller's control is bound; the
// work then finds that control through OperationControl::current() on the executor's thread.
template<typename F> auto FileOperator::submit(F work) -> QFuture<std::invoke_result_t<F>>
{
    return m_executor->run(OperationControl::carried(std::move(work)));
}

QFuture<void> FileOperator::copy(
    const QStringList& sources, const QString& into, const std::optional<QStringList>& naming, Progress progress)
{
    // Everything is captured by value, since the work runs later on another thread, when the
    // caller's arguments may be gone.
    return submit([=] {
        const auto control = OperationControl::current();
        // One table for all sources, so two selected names of one file can end up as two names of
        // one copy.
        HardLinks links;
        run(sources, into, naming, progress, false,
            [&control, &links](const QString& source, const QString& target, bool replacing) {
                copyItem(source, target, replacing, control.get(), links);
            });
    });
}

QFuture<void> FileOperator::move(
    const QStringList& sources, const QString& into, const std::optional<QStringList>& naming, Progress progress)
{
    return submit([=] {
        const auto control = OperationControl::current();
        // An original that changed while it was copied stays; the other items still move.
        std::optional<QString> kept;
        // After the first of two names has moved to another device, the second has a link count of
        // 1; the flag makes the lookup happen all the same.
        HardLinks links(true);
        run(sources, into, naming, progress, true,
            [&control, &kept, &links](const QString& source, const QString& target, bool replacing) {
                const auto changed = moveItem(source, target, replacing, control.get(), links,
                    [&](const QString& placed) { countedAtOnce(placed, control.get()); });
                // Only the first kept original is remembered, as the error holds a single path.
                if (changed && !kept)
                    kept = changed;
            });
        // Thrown after run has finished, so the remaining items have had their turn.
        if (kept)
            throw FileOperationError::changed(*kept);
    });
}

QFuture<QStringList> FileOperator::trash(const QStringList& paths)
{
    return submit([=] {
        const auto control = OperationControl::current();
        QStringList trashed;
        for (const QString& path : paths) {
            // A stop takes effect between items: what is already in the Trash stays there, and the
            // list of its paths is not returned.
            if (control && control->isCancelled())
                throw Cancelled();
            trashed.append(Trash::move(path));
        }
        return trashed;
    });
}

QFuture<void> FileOperator::remove(const QStringList& paths)
{
    return submit([=] {
        const auto control = OperationControl::current();
        for (const QString& path : paths) {
            if (control && control->isCancelled())
                throw Cancelled();
            TreeRemover::remove(path, control.get());
        }
    });
}

QFuture<QString> FileOperator::createDirectory(const QString& name, const QString& in)
{
    return submit([=] {
        const QString path = PathText::appendingComponent(in, validLeaf(name));
        struct stat info { };
        // Links are followed, so a dangling link passes this check; mkdir then fails with EEXIST,
        // which is reported as failed.
        if (statOf(path, info, true))
            throw FileOperationError::destinationExists(path);
        // The umask narrows the mode: with 022 the folder gets 0755. Parents are not created, so a
        // missing `in` gives ENOENT.
        if (::mkdir(FileName::encode(path).constData(), 0777) != 0)
            throw FileOperationError::failed(path, errno);
        return path;
    });
}

QFuture<QString> FileOperator::renameItem(const QString& path, const QString& newName)
{
    return submit([=] {
        const QString leaf = validLeaf(newName);
        // Not following a final link: a dangling link can be renamed too.
        struct stat item { };
        if (!statOf(path, item, false))
            throw FileOperationError::sourceMissing(path);
        const QString target = PathText::appendingComponent(PathText::deletingLastComponent(path), leaf);
        // Also reached when the typed name differs only in surrounding blanks, which validLeaf has
        // removed.
        if (target == path)
            return path;
        struct stat there { };
        const bool occupied = statOf(target, there, false);
        // Device and inode are compared together because inode numbers are unique only within one
        // device.
        if (occupied && (there.st_dev != item.st_dev || there.st_ino != item.st_ino))
            throw FileOperationError::destinationExists(target);
        int code = 0;
        if (occupied) { // the item itself under another spelling: a change of letter case
            code = ::rename(FileName::encode(path).constData(), FileName::encode(target).constData()) == 0 ? 0 : errno;
        } else {
            code = renamePathNoReplace(path, target);
            // Nothing was there a moment ago, so the item appeared between the check and the
            // rename; it is not overwritten.
            if (code == EEXIST)
                throw FileOperationError::destinationExists(target);
        }
        if (code != 0)
            throw FileOperationError::failed(path, code);
        return target;
    });
}

// The folder and the number of names are checked before any item is touched. After that the items
// go one by one, and an exception ends the loop with the earlier items already in place.
void FileOperator::run(const QStringList& sources, const QString& into, const std::optional<QStringList>& naming,
    const Progress& progress, bool emptyingSource, const ItemAction& each)
{
    struct stat folder { };
    if (!statOf(into, folder, true) || !S_ISDIR(folder.st_mode))
        throw FileOperationError::sourceMissing(into);
    // Names and sources are matched by index. Three sources with the names "a" and "b" are refused
    // with "a, b" as the name.
    if (naming && naming->size() != sources.size())
        throw FileOperationError::invalidName(naming->join(QStringLiteral(", ")));
    const auto control = OperationControl::current();
    const auto policy = control ? control->overwrites() : OverwritePolicy::refusing();
    const int total = int(sources.size());
    for (int i = 0; i < total; ++i) {
        const QString& source = sources[i];
        checkpoint(control);
        const QString name = naming ? validLeaf(naming->at(i)) : PathText::lastComponent(source);
        struct stat item { };
        // The link itself is examined, so a dangling link counts as an existing source.
        if (!statOf(source, item, false))
            throw FileOperationError::sourceMissing(source);
        const QString target = PathText::appendingComponent(into, name);
        if (target == source)
            throw FileOperationError::sameLocation(source);
        // Copying /a/b into /a/b/c would keep finding its own output. A link to a folder is no
        // directory to lstat, so it is not held back here.
        if (S_ISDIR(item.st_mode) && isInside(into, source))
            throw FileOperationError::intoItself(source);
        struct stat there { };
        // A file with several hard links may have a genuine second name at the target, so it goes
        // on to place as an ordinary conflict. For a folder or a file with one link, the same
        // inode means the same entry.
        if (statOf(target, there, false) && there.st_dev == item.st_dev && there.st_ino == item.st_ino
            && (S_ISDIR(item.st_mode) || item.st_nlink == 1)) {
            // The source itself under another form of its path.
            const bool inPlace = PathText::deletingLastComponent(target) == PathText::deletingLastComponent(source);
            // Within one folder a move can still change the spelling of the name, which a plain
            // rename does. A copy, or a target reached by another path to the folder, has nothing
            // to do and is refused.
            if (!emptyingSource || !inPlace
                || ::rename(FileName::encode(source).constData(), FileName::encode(target).constData()) != 0)
                throw FileOperationError::sameLocation(source);
            continue;
        }
        // The second value counts the items before this one: three items report 0, 1 and 2, and
        // the call after the loop reports 3 with an empty name.
        if (progress)
            progress(OperationProgress {total, i, name});
        place(source, target, policy, control, emptyingSource, each);
    }
    if (progress)
        progress(OperationProgress {total, total, QString()});
}

// Calls itself for each child when both sides are folders, so the policy is asked about single
// conflicts deep in the tree, not about the whole folder.
void FileOperator::place(const QString& source, const QString& target, const std::shared_ptr<OverwritePolicy>& policy,
    const std::shared_ptr<OperationControl>& control, bool emptyingSource, const ItemAction& each)
{
    struct stat from { };
    if (!statOf(source, from, false))
        throw FileOperationError::sourceMissing(source);
    struct stat there { };
    if (!statOf(target, there, false)) {
        each(source, target, false);
        return;
    }
    // Both sides come from lstat, so a link to a folder is not merged into; it goes to the policy
    // like a file.
    if (S_ISDIR(from.st_mode) && S_ISDIR(there.st_mode)) {
        if (policy->refuses())
            throw FileOperationError::destinationExists(target);
        policy->merging();
        if (control)
            control->working(target);
        // The names are read in full before the first child is placed, so moving children away
        // does not disturb the listing. Entries that exist only in the target are not visited and
        // stay.
        for (const QString& name : FileOperator::namesIn(source)) {
            checkpoint(control);
            place(PathText::appendingComponent(source, name), PathText::appendingComponent(target, name), policy,
                control, emptyingSource, each);
        }
        if (emptyingSource)
            ::rmdir(FileName::encode(source).constData()); // stays when it still holds skipped items
        return;
    }
    const Conflict conflict {Conflict::Side(source, from), Conflict::Side(target, there)};
    if (policy->decide(conflict) == OverwriteDecision::overwrite) {
        each(source, target, true);
    } else if (control) {
        // A skipped item is measured and passed to skipAhead, since no copy will report its files
        // and bytes.
        const auto skipped = OperationControl::measure({source});
        control->skipAhead(skipped.files, skipped.bytes);
    }
}

// Climbs from the resolved path to the root and compares device and inode at each step, so
// different spellings of one folder still match. If /a/link leads to /x/y, the steps are /x/y, /x
// and /. When either path cannot be examined at the start, the answer is false.
bool FileOperator::isInside(const QString& path, const QString& item)
{
    struct stat itemInfo { };
    if (!statOf(item, itemInfo, true))
        return false;
    // realpath requires room for PATH_MAX bytes when it is given a buffer.
    char resolved[PATH_MAX];
    if (!::realpath(FileName::encode(path).constData(), resolved))
        return false;
    QString current = FileName::decode(QByteArray(resolved));
    for (;;) {
        struct stat info { };
        if (statOf(current, info, true) && info.st_dev == itemInfo.st_dev && info.st_ino == itemInfo.st_ino)
            return true;
        const QString parent = PathText::deletingLastComponent(current);
        // The root has no parent above it, and without this test the loop would not end.
        if (parent == current || parent.isEmpty())
            return false;
        current = parent;
    }
}

QStringList FileOperator::namesIn(const QString& folder)
{
    const QByteArray bytes = FileName::encode(folder);
    DIR* dir = ::opendir(bytes.constData());
    if (!dir)
        throw FileOperationError::failed(folder, errno);
    QStringList names;
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart; a
        // value left from an earlier call would look like a failure.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        const char* name = entry->d_name;
        // Skips exactly "." and ".."; names such as ".git" or "..x" are kept.
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        names.append(FileName::decode(name, qsizetype(std::strlen(name))));
    }
    // Saved before closedir, which may change errno.
    const int code = errno;
    ::closedir(dir);
    if (code != 0)
        throw FileOperationError::failed(folder, code);
    std::sort(names.begin(), names.end(), plainTextLess);
    return names;
}

QString FileOperator::stagingName(const QString& path)
{
    // The name has 46 characters whatever the target is called, 10 for the prefix and 36 for the
    // UUID, so a long target name cannot push it over the length limit.
    const QString name = u".quondeck-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return PathText::appendingComponent(PathText::deletingLastComponent(path), name);
}

void FileOperator::renameOver(const QString& staged, const QString& target)
{
    if (::rename(FileName::encode(staged).constData(), FileName::encode(target).constData()) == 0)
        return;
    // Saved first, because removeTree makes system calls that can overwrite errno.
    const int code = errno;
    removeTree(staged);
    throw FileOperationError::failed(target, code);
}

QString FileOperator::validLeaf(const QString& name)
{
    // Trimming comes before the tests, so " .. " is refused too. A slash would lead into another
    // folder, and a zero character would cut the name short in a system call.
    const QString trimmed = trimmingBlanks(name).toString();
    if (trimmed.isEmpty() || trimmed == u"." || trimmed == u".." || trimmed.contains(u'/')
        || trimmed.contains(QChar(0)))
        throw FileOperationError::invalidName(name);
    return trimmed;
}

int32_t FileOperator::posixCode(const std::exception& error)
{
    // The other kinds carry no system code, so they must not return their 0, which would read as
    // success.
    if (const auto* failure = dynamic_cast<const FileOperationError*>(&error);
        failure && failure->kind() == FileOperationError::Kind::failed)
        return failure->code();
    if (const auto* system = dynamic_cast<const std::system_error*>(&error); system
        && (system->code().category() == std::generic_category()
            || system->code().category() == std::system_category()))
        return system->code().value();
    return EIO;
}

void FileOperator::copyfileReporting(
    const QString& source, const QString& destination, OperationControl* control, HardLinks* links)
{
    if (!control) {
        std::optional<OperationControl::CopyFailure> failure;
        const bool copied = TreeCopier::copy(
            source, destination,
            [&](const CopyEvent& event) {
                // The first error is kept and later ones are ignored; an event without a code
                // counts as EIO.
                if (event.kind == CopyEvent::Kind::error && !failure)
                    failure = OperationControl::CopyFailure {event.source, event.code != 0 ? event.code : EIO};
                return copyfileProgress(event, nullptr);
            },
            links);
        if (!copied)
            throw FileOperationError::failed(
                failure && !failure->path.isEmpty() ? failure->path : source, failure ? failure->code : EIO);
        return;
    }
    // One control serves all items of an operation, so a failure left from an earlier copy must
    // not be charged to this one.
    control->clearCopyFailure();
    const bool copied = TreeCopier::copy(
        source, destination, [control](const CopyEvent& event) { return copyfileProgress(event, control); }, links);
    const auto failure = control->takeCopyFailure();
    if (copied && !failure)
        return;
    // Asked before the failure is reported, because a stopped copy also ends as not copied and
    // would otherwise appear as an I/O error.
    if (control->isCancelled())
        throw Cancelled();
    throw FileOperationError::failed(
        failure && !failure->path.isEmpty() ? failure->path : source, failure ? failure->code : EIO);
}

void FileOperator::countedAtOnce(const QString& path, OperationControl* control)
{
    if (!control)
        return;
    control->working(path);
    const auto placed = OperationControl::measure({path});
    control->skipAhead(placed.files, placed.bytes);
}

} // namespace quon
