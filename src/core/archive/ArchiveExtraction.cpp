#include "core/archive/ArchiveExtraction.h"

#include "core/archive/ArchiveError.h"
#include "core/archive/ArchiveIndex.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/Quarantine.h"

#include <QFile>
#include <algorithm>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace quon {

namespace {

constexpr int newFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// The process's file-creation mask, read without changing it.
mode_t creationMask()
{
    static const mode_t mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("Umask:"))
                    return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
            }
        }
        return mode_t(022);
    }();
    return mask;
}

// Permission bits an item may take: no set-id or sticky bit, the umask applied.
mode_t allowedBits(unsigned bits)
{
    return mode_t(bits & 0777) & ~creationMask();
}

void setTime(int fd, int64_t seconds)
{
    if (seconds < 1)
        return;
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    ::futimens(fd, times);
}

QString decoded(const char* bytes)
{
    return FileName::decode(bytes, qsizetype(std::strlen(bytes)));
}

// Removes a file begun and not finished, keeping the error that stopped it.
class Unfinished {
public:
    Unfinished(int folder, QByteArray leaf) : m_folder(folder), m_leaf(std::move(leaf)) { }
    ~Unfinished()
    {
        if (!m_done)
            ::unlinkat(m_folder, m_leaf.constData(), 0);
    }
    void done() { m_done = true; }

private:
    int m_folder;
    QByteArray m_leaf;
    bool m_done = false;
};

} // namespace

ArchiveExtraction::ArchiveExtraction(QStringList paths, QString archive, QString destination)
    : m_paths(std::move(paths)), m_archive(std::move(archive))
{
    m_handle = std::make_unique<ArchiveHandle>(m_archive);
    m_control = OperationControl::current();
    m_policy = m_control ? m_control->overwrites() : OverwritePolicy::refusing();
    m_tree = std::make_unique<ExtractionTree>(destination, Quarantine::mark(m_archive));
}

ArchiveExtraction::~ArchiveExtraction() = default;

QStringList ArchiveExtraction::run()
{
    struct FolderMetadataOnExit {
        ArchiveExtraction* run;
        ~FolderMetadataOnExit() { run->applyFolderMetadata(); }
    } onExit {this};

    while (const auto header = m_handle->nextHeader()) {
        if (m_control)
            m_control->checkpoint();
        const QString inner = ArchiveIndex::normalizedComponents(header->path).join(u'/');
        const auto requested = std::find_if(m_paths.cbegin(), m_paths.cend(),
            [&inner](const QString& path) { return PathText::isAtOrBelow(inner, path); });
        if (inner.isEmpty() || requested == m_paths.cend()) {
            m_handle->skipData();
            continue;
        }
        m_found.insert(*requested);
        if (isSkipped(inner)) {
            m_handle->skipData();
            continue;
        }
        extract(*header, inner, *requested);
    }
    for (const QString& path : std::as_const(m_paths)) {
        if (!m_found.contains(path))
            throw ArchiveError::entryNotFound(path);
    }
    QStringList extracted;
    for (const QString& path : std::as_const(m_paths))
        extracted.append(m_tree->pathOf(PathText::lastComponent(path)));
    return extracted;
}

bool ArchiveExtraction::isSkipped(const QString& inner) const
{
    return std::any_of(m_skipped.cbegin(), m_skipped.cend(),
        [&inner](const QString& skipped) { return PathText::isAtOrBelow(inner, skipped); });
}

void ArchiveExtraction::extract(const ArchiveHandle::Entry& header, const QString& inner, const QString& requested)
{
    const QString relative = PathText::lastComponent(requested) + inner.mid(requested.size());
    const QStringList components = relative.split(u'/', Qt::SkipEmptyParts);
    const QString target = m_tree->pathOf(relative);
    const int parent = m_tree->parentOf(components, inner);
    const QByteArray leaf = FileName::encode(components.last());
    const bool folder = header.kind == FileEntry::Kind::directory;

    struct stat existing { };
    const bool existed = ::fstatat(parent, leaf.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed) {
        if (folder && S_ISDIR(existing.st_mode)) {
            if (m_tree->made(relative))
                rememberFolder(relative);
            else
                m_policy->merging();
            m_handle->skipData();
            return;
        }
        const Conflict conflict {
            Conflict::Side(m_archive + u'/' + inner, header.size, header.mtime, folder),
            Conflict::Side(target, existing),
        };
        if (m_policy->decide(conflict) == OverwriteDecision::skip) {
            m_skipped.append(inner);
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
        writeFile(header, inner, relative, parent, leaf, existed);
        break;
    }
}

void ArchiveExtraction::writeLink(int parent, const QByteArray& leaf, const QString& target, bool existed)
{
    archive_entry* entry = m_handle->current();
    const char* text = archive_entry_symlink(entry);
    if (!text)
        text = archive_entry_symlink_utf8(entry);
    if (text) {
        m_space.beforeItem(parent, target, 0);
        if (existed)
            ::unlinkat(parent, leaf.constData(), 0);
        if (::symlinkat(text, parent, leaf.constData()) != 0)
            throw ArchiveError::writeFailed(target, errno);
        const int64_t modified = archive_entry_mtime(entry);
        if (modified >= 1) {
            const struct timespec times[2] = {{time_t(modified), 0}, {time_t(modified), 0}};
            ::utimensat(parent, leaf.constData(), times, AT_SYMLINK_NOFOLLOW);
        }
        // `parent` belongs to the folders kept open: they go only now.
        m_tree->forgetOpenFolders();
    }
    m_handle->skipData();
}

void ArchiveExtraction::makeFolder(int parent, const QByteArray& leaf, const QString& relative, const QString& target)
{
    m_space.beforeItem(parent, target, 0);
    if (::mkdirat(parent, leaf.constData(), 0777) != 0)
        throw FileOperationError::failed(target, errno);
    if (const UniqueFd made = m_tree->open(relative, O_RDONLY | O_DIRECTORY); made.valid())
        m_tree->mark(made.get());
    m_handle->skipData();
    rememberFolder(relative);
}

void ArchiveExtraction::writeFile(const ArchiveHandle::Entry& header, const QString& inner, const QString& relative,
    int parent, const QByteArray& leaf, bool existed)
{
    const QString target = m_tree->pathOf(relative);
    archive_entry* entry = m_handle->current();
    const bool sparse = archive_entry_sparse_count(entry) > 0;
    m_space.beforeItem(parent, target, sparse ? 0 : header.size);
    if (m_control)
        m_control->begin(inner);
    // A replaced item is written beside it first and renamed over it, so a
    // failure leaves it as it was and a link there is replaced, not followed.
    const QByteArray written
        = existed ? FileName::encode(PathText::lastComponent(FileOperator::stagingName(target))) : leaf;
    const UniqueFd fd(::openat(parent, written.constData(), newFileFlags, 0644));
    if (!fd.valid())
        throw ArchiveError::writeFailed(target, errno);
    Unfinished unfinished(parent, written);
    fill(fd.get(), header, inner, target);
    m_tree->mark(fd.get());
    applyFileMetadata(fd.get());
    if (existed && ::renameat(parent, written.constData(), parent, leaf.constData()) != 0)
        throw FileOperationError::failed(target, errno);
    unfinished.done();
    m_written.insert(inner, relative);
    if (m_control)
        m_control->finishFile(header.size);
}

void ArchiveExtraction::fill(int fd, const ArchiveHandle::Entry& header, const QString& inner, const QString& target)
{
    const char* hardLink = archive_entry_hardlink(m_handle->current());
    if (hardLink && header.size <= 0) {
        copyLinkedFile(decoded(hardLink), inner, fd, target);
        return;
    }
    m_handle->writeCurrentEntry(fd, target, [&](int64_t bytes) {
        if (m_control) {
            m_control->progress(bytes);
            if (!m_control->waitUnlessStopped())
                throw Cancelled();
        }
        m_space.whileWriting(fd, target, bytes);
    });
}

// A hard link carries no data of its own: it becomes a copy of its target, and
// only of a file this run wrote inside the destination.
void ArchiveExtraction::copyLinkedFile(const QString& linked, const QString& inner, int fd, const QString& target)
{
    const auto source = m_written.constFind(ArchiveIndex::normalizedComponents(linked).join(u'/'));
    if (source == m_written.cend())
        throw ArchiveError::hardLinkOutside(inner, linked);
    const UniqueFd from = m_tree->open(*source, O_RDONLY);
    if (!from.valid())
        throw ArchiveError::hardLinkOutside(inner, linked);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    int64_t done = 0;
    for (;;) {
        const ssize_t got = ::read(from.get(), buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ArchiveError::writeFailed(m_tree->pathOf(*source), errno);
        if (got == 0)
            return;
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::pwrite(fd, buffer.constData() + put, size_t(got - put), done + put);
            if (n <= 0 && !(n < 0 && errno == EINTR))
                throw ArchiveError::writeFailed(target, n == 0 ? ENOSPC : errno);
            put += std::max<ssize_t>(n, 0);
        }
        done += got;
        if (m_control)
            m_control->progress(done);
        m_space.whileWriting(fd, target, done);
    }
}

void ArchiveExtraction::applyFileMetadata(int fd) const
{
    archive_entry* entry = m_handle->current();
    const unsigned bits = archive_entry_perm(entry) & 0777;
    if (bits != 0)
        ::fchmod(fd, allowedBits(bits));
    setTime(fd, archive_entry_mtime(entry));
}

void ArchiveExtraction::rememberFolder(const QString& relative)
{
    archive_entry* entry = m_handle->current();
    m_folders.push_back({relative, unsigned(archive_entry_perm(entry) & 0777), archive_entry_mtime(entry)});
}

// Deepest first, so a folder made read-only does not stop its children.
void ArchiveExtraction::applyFolderMetadata()
{
    std::stable_sort(m_folders.begin(), m_folders.end(),
        [](const FolderMetadata& a, const FolderMetadata& b) { return a.relative.size() > b.relative.size(); });
    for (const FolderMetadata& folder : m_folders) {
        const UniqueFd fd = m_tree->open(folder.relative, O_RDONLY | O_DIRECTORY);
        if (!fd.valid())
            continue;
        if (folder.permissions != 0)
            ::fchmod(fd.get(), allowedBits(folder.permissions));
        setTime(fd.get(), folder.modified);
    }
    m_folders.clear();
}

} // namespace quon
