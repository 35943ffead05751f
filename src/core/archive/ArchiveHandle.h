#pragma once

#include "core/fs/FileEntry.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

struct archive;
struct archive_entry;

namespace quon {

// One open libarchive reader over one archive file, read once from start to
// end. Closed and freed when the handle goes, on success and on every failure.
// Blocks on the file system: use it off the main thread.
class ArchiveHandle {
public:
    // One header as the reader reports it.
    struct Entry {
        QString path; // exactly as stored, not normalised
        int64_t size = 0; // 0 for folders
        int64_t mtime = 0; // whole seconds since 1970
        FileEntry::Kind kind = FileEntry::Kind::file;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Hears the bytes of the current entry written so far; may throw to stop.
    using Written = std::function<void(int64_t bytes)>;

    // Every format and filter the library reads, except mtree: an mtree file
    // describes files on this disk and would have the reader open them.
    explicit ArchiveHandle(const QString& path);
    ~ArchiveHandle();
    ArchiveHandle(const ArchiveHandle&) = delete;
    ArchiveHandle& operator=(const ArchiveHandle&) = delete;

    const QString& path() const { return m_path; }

    // The next header, or nothing at the end of the archive.
    std::optional<Entry> nextHeader();
    // The header read last; null before the first.
    archive_entry* current() const { return m_current; }
    // The hard-link target of the header read last, decoded like its path.
    std::optional<QString> currentHardLink() const;
    // The library's reader, for a caller that copies entries on.
    archive* reader() const { return m_archive; }
    void skipData();
    // Hands the current entry's data to `block` as the reader delivers it,
    // empty blocks left out, until the end of the data or until `block`
    // answers false. False when the reader failed on the way.
    // `offset` is where the block lies in the entry's data.
    bool readCurrentEntry(const std::function<bool(const char* data, size_t size, int64_t offset)>& block) const;
    // Whether the archive read is a cpio archive (known once a header was read).
    bool isCpio() const;

    // Writes the current entry's data into the open empty file `fd`, each block at
    // the offset the reader gives, so holes stay holes; a file whose last
    // blocks are holes is extended to the declared size. Data beyond the
    // declared size is refused (readFailed), never written. `target` names the
    // file in errors.
    void writeCurrentEntry(int fd, const QString& target, const Written& written) const;

private:
    QString m_path;
    bool m_utf8Locale;
    archive* m_archive = nullptr;
    archive_entry* m_current = nullptr;
};

} // namespace quon
