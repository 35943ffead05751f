/*
 * Turns a folder into rows, bare records or a count, all three through one batch reader that walks
 * the kernel's directory records in a reused buffer. Rows cost a status call for each entry, and a
 * second one for links; records and counts cost none. Status calls take the open folder's
 * descriptor and a bare name, so they stay with the folder that was opened even if its path is
 * renamed meanwhile. Single rows skip the batches and go straight to the status step.
 */
#include "core/fs/BulkLister.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

// An open folder and the one buffer its batches are read into.
class FolderReader {
public:
    // The buffer comes first: nothing may throw once the folder is open.
    FolderReader(const QString& path, int bufferSize)
        : m_bufferSize(bufferSize), m_buffer(std::make_unique_for_overwrite<char[]>(size_t(bufferSize)))
    {
        m_fd = ::open(FileName::encode(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            throw ListingFailure::cannotOpen(path, errno);
    }
    ~FolderReader() { ::close(m_fd); }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    int fd() const { return m_fd; }

    // Calls `visit(name, length, type)` (type is the record's d_type) for each
    // entry of the next batch but "." and "..", after `start(records)`; false at
    // the end of the folder.
    template<typename Start, typename Visit> bool nextBatch(Start start, Visit visit)
    {
        // The kernel keeps the read position in the descriptor, so repeated calls move through the
        // folder, and a reader can go through it only once.
        const ssize_t filled = ::getdents64(m_fd, m_buffer.get(), size_t(m_bufferSize));
        if (filled < 0)
            throw ListingFailure::syscallFailed(errno);
        if (filled == 0)
            return false;
        qsizetype records = 0;
        // Records differ in length, so each step advances by the record's own d_reclen. This first
        // pass only counts, letting the caller reserve space before any visit; the count still
        // includes "." and "..".
        for (ssize_t at = 0; at < filled; at += record(at)->d_reclen)
            ++records;
        start(records);
        for (ssize_t at = 0; at < filled; at += record(at)->d_reclen) {
            const dirent64* entry = record(at);
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            const size_t length = std::strlen(name);
            // The name points into the buffer, which the next batch overwrites: a visitor must
            // decode or copy what it wants to keep.
            if (length > 0)
                visit(name, length, entry->d_type);
        }
        return true;
    }

private:
    const dirent64* record(ssize_t at) const { return reinterpret_cast<const dirent64*>(m_buffer.get() + at); }

    int m_fd = -1;
    int m_bufferSize;
    std::unique_ptr<char[]> m_buffer;
};

FileEntry rowOf(const char* name, size_t length, const struct stat& status)
{
    // Folders get size 0, because st_size there measures the directory itself and not its
    // contents. The mask keeps the permission bits with setuid, setgid and sticky: mode 0100644
    // becomes 0644.
    const FileEntry::Kind kind = FileEntry::kindOfMode(status.st_mode);
    return FileEntry(FileName::decode(name, qsizetype(length)), kind == FileEntry::Kind::directory ? 0 : status.st_size,
        status.st_mtim.tv_sec, kind, status.st_mode & 07777, status.st_uid, status.st_gid, false, false);
}

// The row of `name` in the folder open as `folder`, links resolved; nothing when it is gone.
std::optional<FileEntry> rowAt(int folder, const char* name, size_t length, unsigned char type)
{
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone since the batch was read; any other failure (a folder that may be
        // read but not searched) still lists the entry with what the batch told.
        if (errno == ENOENT)
            return std::nullopt;
        return FileEntry::withoutStatus(FileName::decode(name, qsizetype(length)), BulkLister::kindOfType(type));
    }
    FileEntry row = rowOf(name, length, status);
    if (row.kind == FileEntry::Kind::symlink) {
        struct stat target;
        // Flags of 0 follow the link, and a relative target is resolved from the link's own
        // folder. A dangling link passes null and still yields a row.
        const bool reached = ::fstatat(folder, name, &target, 0) == 0;
        row = row.resolvingLink(reached ? &target : nullptr);
    }
    return row;
}

} // namespace

FileEntry::Kind BulkLister::kindOfType(unsigned char type)
{
    // Fifos, sockets, devices and DT_UNKNOWN all end in the default case.
    switch (type) {
    case DT_REG:
        return FileEntry::Kind::file;
    case DT_DIR:
        return FileEntry::Kind::directory;
    case DT_LNK:
        return FileEntry::Kind::symlink;
    default:
        return FileEntry::Kind::other;
    }
}

QList<FileEntry> BulkLister::list(const QString& path) const
{
    FolderReader folder(path, bufferSize);
    QList<FileEntry> rows;
    const auto reserve = [&rows](qsizetype records) {
        // Guesses the whole folder from its first batch: 500 records reserve room for 2000 rows.
        // Later batches leave the growth to the list once it holds a row.
        if (rows.isEmpty())
            rows.reserve(4 * records);
    };
    const auto add = [&](const char* name, size_t length, unsigned char type) {
        // An entry that vanished after its batch was read gives no row and is passed over without
        // failing the listing.
        if (std::optional<FileEntry> row = rowAt(folder.fd(), name, length, type))
            rows.push_back(std::move(*row));
    };
    while (folder.nextBatch(reserve, add)) { }
    return rows;
}

QList<BulkLister::Record> BulkLister::records(const QString& path) const
{
    FolderReader folder(path, bufferSize);
    QList<Record> records;
    const auto reserve = [&records](qsizetype count) { records.reserve(records.size() + count); };
    const auto add = [&records](const char* name, size_t length, unsigned char type) {
        records.push_back({FileName::decode(name, qsizetype(length)), type});
    };
    while (folder.nextBatch(reserve, add)) { }
    return records;
}

std::optional<FileEntry> BulkLister::row(const QString& folder, const QString& name)
{
    // O_PATH needs no read permission on the folder and is enough for the status calls. A folder
    // that cannot be opened gives nothing, the same answer as a missing entry.
    const UniqueFd fd(::open(FileName::encode(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    return rowIn(fd.get(), name);
}

std::optional<FileEntry> BulkLister::rowIn(int folder, const QString& name)
{
    const QByteArray encoded = FileName::encode(name);
    // No directory record was read here, so the type is unknown: if the status call fails for a
    // reason other than ENOENT, the row's kind is `other`.
    return rowAt(folder, encoded.constData(), size_t(encoded.size()), DT_UNKNOWN);
}

qsizetype BulkLister::countEntries(const QString& path) const
{
    FolderReader folder(path, bufferSize);
    qsizetype count = 0;
    // Names are neither decoded nor examined by status, so counting costs only the batch reads.
    while (folder.nextBatch([](qsizetype) {}, [&count](const char*, size_t, unsigned char) { ++count; })) { }
    return count;
}

} // namespace quon
