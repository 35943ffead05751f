/*
 * Extracts the chosen entries of one archive in a single pass over its headers. run() filters the
 * entries, extract() settles conflicts with what is already there and picks a writer by kind.
 * Files, links and fifos are built as staged items and then placed under their names, while
 * folders are made directly. File contents travel as Fill functions, so writeFile serves entry
 * data, hard-link copies and cpio link groups alike. The paths found, placed, skipped and written
 * so far are shared state that decides how later entries are treated and what run() returns.
 */
#include "core/archive/ArchiveExtraction.h"

#include "core/archive/ArchiveError.h"
#include "core/archive/ArchiveIndex.h"
#include "core/archive/EntryMetadata.h"
#include "core/archive/StagedItem.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/Quarantine.h"

#include <algorithm>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace quon {

namespace {

QString decoded(const char* bytes)
{
    return FileName::decode(bytes, qsizetype(std::strlen(bytes)));
}

} // namespace

// With `deferred`, folder modes and times are gathered for the caller and run() does not apply
// them; without it, run() applies them itself when it ends.
ArchiveExtraction::ArchiveExtraction(QStringList paths, QString archive, QString destination, FolderMetadata* deferred)
    : m_paths(std::move(paths)), m_archive(std::move(archive)), m_folders(deferred ? *deferred : m_ownFolders),
      m_deferring(deferred != nullptr)
{
    m_handle = std::make_unique<ArchiveHandle>(m_archive);
    m_control = OperationControl::current();
    // Outside an operation there is no control to ask, so the refusing policy stands in and
    // m_control is tested before each use.
    m_policy = m_control ? m_control->overwrites() : OverwritePolicy::refusing();
    m_tree = std::make_unique<ExtractionTree>(destination, Quarantine::mark(m_archive));
}

ArchiveExtraction::~ArchiveExtraction() = default;

QStringList ArchiveExtraction::run()
{
    // A guard instead of a last call, so folders get their modes and times even when the loop
    // throws. They wait until the end because writing into a folder changes its modification time,
    // and a mode without write permission would keep its contents out.
    struct FolderMetadataOnExit {
        ArchiveExtraction* run;
        ~FolderMetadataOnExit()
        {
            if (!run->m_deferring)
                run->m_folders.apply(*run->m_tree);
        }
    } onExit {this};

    while (const auto header = m_handle->nextHeader()) {
        if (m_control)
            m_control->checkpoint();
        const QString inner = ArchiveIndex::normalizedComponents(header->path).join(u'/');
        // A request for "docs" covers "docs" itself and "docs/a.txt". Where requests overlap, the
        // first in the list takes the entry.
        const auto requested = std::find_if(m_paths.cbegin(), m_paths.cend(),
            [&inner](const QString& path) { return PathText::isAtOrBelow(inner, path); });
        // Looked up for entries nobody requested too, since the data of a requested name may come
        // with another name of the same group.
        CpioLinkGroups::Group* group = m_handle->isCpio() ? m_links.groupOf(m_handle->current()) : nullptr;
        if (requested != m_paths.cend() && !inner.isEmpty())
            m_found.insert(*requested);
        // An empty reason means the item above was skipped by choice, so its contents are passed
        // over silently. Otherwise each of them is reported.
        const Skipped* above = requested != m_paths.cend() ? skippedAbove(inner) : nullptr;
        if (above && !above->reason.isEmpty())
            //: Why an archive entry was not extracted; %1 is the folder above it inside the archive.
            leaveOut(inner, tr("it is inside “%1”, which was not extracted").arg(above->inner));
        if (inner.isEmpty() || requested == m_paths.cend() || above) {
            // Names written earlier may wait for this entry's data.
            if (group && !group->waiting.empty() && group->bringsData(header->size))
                writeGroup(*group, header->size, entryData(), std::nullopt);
            m_handle->skipData();
            continue;
        }
        extract(*header, inner, *requested, group);
    }
    // Data that never came: the names are the empty files their entries say.
    for (CpioLinkGroups::Group* group : m_links.stillWaiting())
        writeGroup(
            *group, 0, [](int, const QString&) {}, std::nullopt);
    // Checked after the whole pass. A request counts as found once an entry at or below it was
    // seen, even one that was then skipped, so "docs" needs no entry of its own if "docs/a.txt"
    // exists.
    for (const QString& path : std::as_const(m_paths)) {
        if (!m_found.contains(path))
            throw ArchiveError::entryNotFound(path);
    }
    // Requests with nothing placed are left out of the result; the others keep their order.
    // "a/b/c.txt" is returned as "c.txt" in the destination.
    QStringList extracted;
    for (const QString& path : std::as_const(m_paths)) {
        if (m_placed.contains(path))
            extracted.append(m_tree->pathOf(PathText::lastComponent(path)));
    }
    return extracted;
}

// The match includes the skipped path itself, so a second entry of that name is passed over too.
// The result points into m_skipped: use it before anything is added there.
const ArchiveExtraction::Skipped* ArchiveExtraction::skippedAbove(const QString& inner) const
{
    const auto found = std::find_if(m_skipped.cbegin(), m_skipped.cend(),
        [&inner](const Skipped& skipped) { return PathText::isAtOrBelow(inner, skipped.inner); });
    return found == m_skipped.cend() ? nullptr : &*found;
}

void ArchiveExtraction::leaveOut(const QString& inner, const QString& reason)
{
    if (m_control)
        m_control->noteSkipped(m_archive + u'/' + inner, reason);
}

void ArchiveExtraction::extract(
    const ArchiveHandle::Entry& header, const QString& inner, const QString& requested, CpioLinkGroups::Group* group)
{
    const auto type = archive_entry_filetype(m_handle->current());
    if (type == AE_IFCHR || type == AE_IFBLK || type == AE_IFSOCK) {
        leaveOut(inner,
            type == AE_IFSOCK
                //: Why an archive entry was not extracted.
                ? tr("sockets are not extracted")
                : /*: Why an archive entry was not extracted. */ tr("devices are not extracted"));
        m_handle->skipData();
        return;
    }
    // Only the last component of the request is kept. For the request "a/docs", the entry
    // "a/docs/x/y.txt" lands at "docs/x/y.txt".
    const QString relative = PathText::lastComponent(requested) + inner.mid(requested.size());
    const Place place = placeOf(relative, inner);
    const auto& [parent, leaf, target] = place;
    const bool folder = header.kind == FileEntry::Kind::directory;

    struct stat existing { };
    // Links are not followed: a link to a folder counts as an item in the way, not as a folder to
    // merge into.
    const bool existed = ::fstatat(parent, leaf.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed) {
        if (folder && S_ISDIR(existing.st_mode)) {
            // Where the tree made the folder, this entry supplies its mode and time. Otherwise the
            // folder keeps its own metadata and the policy is told of the merge.
            if (m_tree->made(relative))
                rememberFolder(relative);
            else
                m_policy->merging();
            m_placed.insert(requested);
            m_handle->skipData();
            return;
        }
        const Conflict conflict {
            Conflict::Side(m_archive + u'/' + inner, header.size, header.mtime, folder),
            Conflict::Side(target, existing),
        };
        if (m_policy->decide(conflict) == OverwriteDecision::skip) {
            QString reason;
            // A reason is set only where overwriting was impossible. It stays empty when skipping
            // was a decision, and run() relies on that difference for everything below this path.
            if (!conflict.canOverwrite()) {
                reason = folder
                    //: Why an archive folder was not extracted.
                    ? tr("a file or link of that name is in the way")
                    : /*: Why an archive entry was not extracted. */ tr("a folder of that name is in the way");
                leaveOut(inner, reason);
            }
            m_skipped.push_back({inner, reason});
            if (!folder && m_control)
                m_control->skipAhead(1, header.size);
            m_handle->skipData();
            return;
        }
    }
    switch (header.kind) {
    case FileEntry::Kind::symlink:
        writeLink(parent, leaf, target, existed);
        break;
    case FileEntry::Kind::directory:
        makeFolder(parent, leaf, relative, target);
        break;
    case FileEntry::Kind::file:
    case FileEntry::Kind::other:
        // FileEntry::Kind has no case for a fifo here, so the archive's own file type decides. It
        // must be tested before the file branches, which would write a regular file.
        if (type == AE_IFIFO) {
            writeFifo(parent, leaf, inner, target, existed);
        } else if (!group) {
            writeFile(nameOf(inner, relative, existed), place, header.size, linkedData(header, inner));
        } else if (group->bringsData(header.size)) {
            writeGroup(*group, header.size, entryData(), nameOf(inner, relative, existed));
        } else {
            // This name came without the data. It is written when a later entry of the group
            // brings some, or as an empty file at the end of run().
            group->waiting.push_back(nameOf(inner, relative, existed));
            m_handle->skipData();
        }
        break;
    }
    m_placed.insert(requested);
}

void ArchiveExtraction::writeFifo(
    int parent, const QByteArray& leaf, const QString& inner, const QString& target, bool existed)
{
    archive_entry* entry = m_handle->current();
    m_space.beforeItem(parent, target, 0);
    if (m_control)
        m_control->begin(inner);
    StagedItem staged(parent, leaf, target);
    // An entry without permission bits gets 0644, the same default as in writeFile.
    const unsigned bits = archive_entry_perm(entry) & 0777;
    staged.makeFifo(EntryMetadata::allowedBits(bits != 0 ? bits : 0644));
    // Set on the staged name, so the fifo already has its time when it appears under the final
    // one.
    EntryMetadata::setTimeAt(parent, staged.stagedLeaf(), archive_entry_mtime(entry));
    staged.place(existed);
    if (m_control)
        m_control->finishFile(0);
    m_handle->skipData();
}

// The link text is taken as raw bytes first, with the UTF-8 form as the fallback. Forgetting the
// open folders afterwards makes later entries look up their parents anew, now that a link may
// stand where something else did.
void ArchiveExtraction::writeLink(int parent, const QByteArray& leaf, const QString& target, bool existed)
{
    archive_entry* entry = m_handle->current();
    const char* text = archive_entry_symlink(entry);
    if (!text)
        text = archive_entry_symlink_utf8(entry);
    if (text) {
        m_space.beforeItem(parent, target, 0);
        StagedItem staged(parent, leaf, target);
        staged.makeLink(text);
        EntryMetadata::setTimeAt(parent, staged.stagedLeaf(), archive_entry_mtime(entry));
        staged.place(existed);
        // `parent` belongs to the folders kept open: they go only now.
        m_tree->forgetOpenFolders();
    }
    m_handle->skipData();
}

void ArchiveExtraction::makeFolder(int parent, const QByteArray& leaf, const QString& relative, const QString& target)
{
    m_space.beforeItem(parent, target, 0);
    // Fails if anything already has the name, so it cannot replace an item. The entry's own mode
    // is only remembered here: a read-only folder must stay writable until its contents are in.
    if (::mkdirat(parent, leaf.constData(), 0777) != 0)
        throw FileOperationError::failed(target, errno);
    if (const UniqueFd made = m_tree->open(relative, O_RDONLY | O_DIRECTORY); made.valid())
        m_tree->mark(made.get());
    m_handle->skipData();
    rememberFolder(relative);
}

// Copies what is needed from the current header, because a name that waits in a group is written
// when the handle has moved on to another entry.
ArchiveExtraction::Name ArchiveExtraction::nameOf(const QString& inner, const QString& relative, bool existed) const
{
    archive_entry* entry = m_handle->current();
    return {inner, relative, existed, unsigned(archive_entry_perm(entry) & 0777), archive_entry_mtime(entry)};
}

// `relative` must have at least one component, as last() is called on the list. For "docs/x/y.txt"
// the leaf is "y.txt".
ArchiveExtraction::Place ArchiveExtraction::placeOf(const QString& relative, const QString& inner)
{
    const QStringList components = relative.split(u'/', Qt::SkipEmptyParts);
    return {m_tree->parentOf(components, inner), FileName::encode(components.last()), m_tree->pathOf(relative)};
}

// A file gets its name only when complete: over the item there when it
// replaces one, else only where nothing appeared.
void ArchiveExtraction::writeFile(const Name& name, const Place& place, int64_t size, const Fill& fill)
{
    const auto& [parent, leaf, target] = place;
    m_space.beforeItem(parent, target, size);
    if (m_control)
        m_control->begin(name.inner);
    StagedItem staged(parent, leaf, target);
    // Made with its mode: the umask takes what allowedBits takes.
    const int fd = staged.makeFile(name.permissions != 0 ? EntryMetadata::allowedBits(name.permissions) : 0644);
    fill(fd, target);
    m_tree->mark(fd);
    // Comes after the data, since writing would set the modification time to now.
    EntryMetadata::setTime(fd, name.modified);
    staged.place(name.existed);
    // Recorded only once the file has its name. The key is the path inside the archive, by which
    // linkedData looks up the target of a hard link; the value is the path below the destination,
    // from which copyOf reads.
    m_written.insert(name.inner, name.relative);
    if (m_control)
        m_control->finishFile(size);
}

// The first name gets `data` unless the group has it already; the others a copy.
void ArchiveExtraction::writeGroup(
    CpioLinkGroups::Group& group, int64_t size, const Fill& data, const std::optional<Name>& name)
{
    // Emptied before writing, so a later call for the same group does not write these names again.
    std::vector<Name> names = std::exchange(group.waiting, {});
    if (name)
        names.push_back(*name);
    for (const Name& each : names) {
        // Names that waited may lie in folders that were closed meanwhile.
        const Place place = placeOf(each.relative, each.inner);
        // With a and b waiting and c bringing the data, a is written from the data and becomes the
        // source, then b and c are copied from a. Once the source is set, `data` is not called
        // again.
        if (!group.source.isEmpty()) {
            writeFile(each, place, size, copyOf(group.source));
            continue;
        }
        writeFile(each, place, size, data);
        group.source = each.relative;
    }
}

// The function returned reads whatever entry is current when it is called, so it has to run before
// the next header is fetched.
ArchiveExtraction::Fill ArchiveExtraction::entryData()
{
    return [this](int fd, const QString& target) {
        m_handle->writeCurrentEntry(fd, target, [&](int64_t bytes) {
            if (m_control) {
                m_control->progress(bytes);
                // The exception leaves writeFile before place(), so a cancelled file does not get
                // its final name.
                if (!m_control->waitUnlessStopped())
                    throw Cancelled();
            }
            m_space.whileWriting(fd, target, bytes);
        });
    };
}

// A hard link carries no data of its own: it becomes a copy of its target, and
// only of a file this run wrote inside the destination.
ArchiveExtraction::Fill ArchiveExtraction::linkedData(const ArchiveHandle::Entry& header, const QString& inner)
{
    const char* hardLink = archive_entry_hardlink(m_handle->current());
    // A link entry that does bring bytes is written from them like an ordinary file.
    if (!hardLink || header.size > 0)
        return entryData();
    const QString linked = decoded(hardLink);
    // Normalised the same way as the keys, so "./docs/a" finds "docs/a". A target that was
    // skipped, not requested or comes later in the archive is not in the map and ends the run.
    const auto source = m_written.constFind(ArchiveIndex::normalizedComponents(linked).join(u'/'));
    if (source == m_written.cend())
        throw ArchiveError::hardLinkOutside(inner, linked);
    return copyOf(*source);
}

ArchiveExtraction::Fill ArchiveExtraction::copyOf(const QString& relative)
{
    // `relative` is captured by value because the function outlives this call.
    return [this, relative](int fd, const QString& target) {
        const UniqueFd from = m_tree->open(relative, O_RDONLY);
        if (!from.valid())
            throw ArchiveError::writeFailed(m_tree->pathOf(relative), errno);
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        int64_t done = 0;
        for (;;) {
            const ssize_t got = ::read(from.get(), buffer.data(), size_t(buffer.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw ArchiveError::writeFailed(m_tree->pathOf(relative), errno);
            if (got == 0)
                return;
            // A write may take only part of the block: of 100 bytes read, 60 may go out, and the
            // next turn writes the remaining 40 at done + 60. An interrupted call returns -1,
            // which adds 0 to `put` and so repeats the same write. Writing nothing is reported as
            // a full disk.
            for (ssize_t put = 0; put < got;) {
                const ssize_t n = ::pwrite(fd, buffer.constData() + put, size_t(got - put), done + put);
                if (n <= 0 && !(n < 0 && errno == EINTR))
                    throw ArchiveError::writeFailed(target, n == 0 ? ENOSPC : errno);
                put += std::max<ssize_t>(n, 0);
            }
            done += got;
            // Both calls get the running total of the file, not the size of the last block.
            if (m_control)
                m_control->progress(done);
            m_space.whileWriting(fd, target, done);
        }
    };
}

// Call it while the folder's own header is current, as mode and time are read from there.
// makeFolder may skip the data first, since that does not move to another header.
void ArchiveExtraction::rememberFolder(const QString& relative)
{
    archive_entry* entry = m_handle->current();
    m_folders.remember(relative, unsigned(archive_entry_perm(entry)), archive_entry_mtime(entry));
}

} // namespace quon
