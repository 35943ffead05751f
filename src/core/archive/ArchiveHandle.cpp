/*
 * Walks an archive front to back through libarchive and turns its headers, names and data into Qt
 * strings, plain values and file writes. The constructor opens the reader, and nextHeader then
 * moves it on and keeps the entry in m_current. The hard-link and data calls work on that entry,
 * so they come after a nextHeader that returned one and before the next, and data once read is not
 * delivered again. writeCurrentEntry is built on readCurrentEntry and pwriteAll, and failures
 * leave as ArchiveError.
 */
#include "core/archive/ArchiveHandle.h"

#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <langinfo.h>
#include <unistd.h>

namespace quon {

namespace {

constexpr size_t blockSize = 10240;

QString libraryText(archive* reader, const QString& fallback)
{
    // The text belongs to the reader, so it is copied into a QString here and must be fetched
    // before the reader is freed.
    const char* text = reader ? archive_error_string(reader) : nullptr;
    return text && *text ? QString::fromUtf8(text) : fallback;
}

bool localeIsUtf8()
{
    const char* codeset = ::nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The stored name, byte for byte where the library has the bytes: a name that
// is not UTF-8 keeps its bytes through the file-name codec.
QString storedText(const char* raw, const char* utf8, bool utf8Locale)
{
    // The raw bytes are preferred only in a UTF-8 locale. Elsewhere the library's UTF-8 form comes
    // first, and the raw bytes serve when that conversion gave nothing.
    if (utf8Locale && raw)
        return FileName::decode(raw, qsizetype(std::strlen(raw)));
    if (utf8)
        return QString::fromUtf8(utf8);
    if (raw)
        return FileName::decode(raw, qsizetype(std::strlen(raw)));
    return {};
}

QString storedPath(archive_entry* entry, bool utf8Locale)
{
    // The UTF-8 form is asked for only when needed: it converts, and may fail.
    const char* raw = archive_entry_pathname(entry);
    return storedText(raw, utf8Locale && raw ? nullptr : archive_entry_pathname_utf8(entry), utf8Locale);
}

FileEntry::Kind kindOf(archive_entry* entry, const QString& stored)
{
    // The mask keeps only the file type bits. Types not listed, including an unset one, count as a
    // folder when the stored name ends in a slash, and otherwise as other.
    switch (archive_entry_filetype(entry) & 0xF000) {
    case 0x4000:
        return FileEntry::Kind::directory;
    case 0xA000:
        return FileEntry::Kind::symlink;
    case 0x8000:
        return FileEntry::Kind::file;
    default:
        return stored.endsWith(u'/') ? FileEntry::Kind::directory : FileEntry::Kind::other;
    }
}

void pwriteAll(int fd, const char* data, size_t size, int64_t offset, const QString& target)
{
    // A write may be short: if 4096 of 10240 bytes go out, the next round writes the remaining
    // 6144 at an offset 4096 higher.
    while (size > 0) {
        const ssize_t done = ::pwrite(fd, data, size, offset);
        if (done <= 0) {
            if (done < 0 && errno == EINTR)
                continue;
            // A write of zero bytes sets no errno, so it is reported as a full disk rather than
            // with a stale code.
            throw ArchiveError::writeFailed(target, done == 0 ? ENOSPC : errno);
        }
        data += done;
        size -= size_t(done);
        offset += done;
    }
}

} // namespace

ArchiveHandle::ArchiveHandle(const QString& path) : m_path(path), m_utf8Locale(localeIsUtf8())
{
    m_archive = archive_read_new();
    if (!m_archive)
        throw ArchiveError::cannotOpen(path, ArchiveError::outOfMemory());
    archive_read_support_filter_all(m_archive);
    archive_read_support_format_7zip(m_archive);
    archive_read_support_format_ar(m_archive);
    archive_read_support_format_cab(m_archive);
    archive_read_support_format_cpio(m_archive);
    archive_read_support_format_empty(m_archive);
    archive_read_support_format_iso9660(m_archive);
    archive_read_support_format_lha(m_archive);
    archive_read_support_format_rar(m_archive);
    archive_read_support_format_rar5(m_archive);
    archive_read_support_format_tar(m_archive);
    archive_read_support_format_warc(m_archive);
    archive_read_support_format_xar(m_archive);
    archive_read_support_format_zip(m_archive);
    const QByteArray file = FileName::encode(path);
    if (archive_read_open_filename(m_archive, file.constData(), blockSize) != ARCHIVE_OK) {
        // A file that cannot be opened at all is told by the system's text
        // (the library only says "Failed to open"); a format problem by the library's.
        const int code = archive_errno(m_archive);
        // The library uses EILSEQ or EINVAL for format problems and a negative code for
        // miscellaneous ones, so these keep its own text. A missing file gives ENOENT and gets the
        // system's.
        const bool system = code > 0 && code != EILSEQ && code != EINVAL;
        const QString reason = system ? QString::fromLocal8Bit(::strerror(code))
                                      : libraryText(m_archive, QString::fromLatin1(ArchiveError::unrecognizedFormat));
        // The reader is freed here because a constructor that throws never gets its destructor
        // run. The reason was built first, since its text may come from the reader.
        archive_read_free(m_archive);
        m_archive = nullptr;
        throw ArchiveError::cannotOpen(path, reason);
    }
}

ArchiveHandle::~ArchiveHandle()
{
    if (m_archive) {
        archive_read_close(m_archive);
        archive_read_free(m_archive);
    }
}

std::optional<ArchiveHandle::Entry> ArchiveHandle::nextHeader()
{
    archive_entry* entry = nullptr;
    const int result = archive_read_next_header(m_archive, &entry);
    if (result == ARCHIVE_EOF)
        return std::nullopt;
    // A warning still comes with a usable entry and is let through; only worse results end the
    // read.
    if (result < ARCHIVE_WARN || !entry)
        throw ArchiveError::readFailed(m_path, libraryText(m_archive, ArchiveError::damagedArchive()));
    // The entry is owned by the reader, which reuses it for the next header, so the pointer must
    // not be kept beyond that.
    m_current = entry;
    Entry header;
    header.path = storedPath(entry, m_utf8Locale);
    header.kind = kindOf(entry, header.path);
    header.size = header.kind == FileEntry::Kind::directory ? 0 : archive_entry_size(entry);
    header.mtime = archive_entry_mtime(entry);
    return header;
}

std::optional<QString> ArchiveHandle::currentHardLink() const
{
    const char* raw = m_current ? archive_entry_hardlink(m_current) : nullptr;
    // The converted form is requested only when the raw bytes cannot be used; with neither form
    // present the entry is no hard link.
    const char* utf8 = m_current && !(m_utf8Locale && raw) ? archive_entry_hardlink_utf8(m_current) : nullptr;
    if (!raw && !utf8)
        return std::nullopt;
    return storedText(raw, utf8, m_utf8Locale);
}

void ArchiveHandle::skipData()
{
    archive_read_data_skip(m_archive);
}

bool ArchiveHandle::readCurrentEntry(
    const std::function<bool(const char* data, size_t size, int64_t offset)>& block) const
{
    for (;;) {
        const void* data = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int result = archive_read_data_block(m_archive, &data, &size, &offset);
        if (result == ARCHIVE_EOF)
            return true;
        if (result < ARCHIVE_WARN)
            return false;
        // Stopping at the block's request also answers true, so true alone does not prove that all
        // the data was read.
        if (size > 0 && !block(static_cast<const char*>(data), size, offset))
            return true;
    }
}

bool ArchiveHandle::isCpio() const
{
    // The format code also carries the variant in its low bits; masking them off lets every cpio
    // variant match.
    return (archive_format(m_archive) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_CPIO;
}

void ArchiveHandle::writeCurrentEntry(int fd, const QString& target, const Written& written) const
{
    const bool sized = m_current && archive_entry_size_is_set(m_current);
    const int64_t declared = sized ? archive_entry_size(m_current) : 0;
    int64_t total = 0;
    int64_t end = 0; // of the data written; the file was empty
    const bool read = readCurrentEntry([&](const char* data, size_t size, int64_t offset) {
        // The size is compared with the room left because adding it to the offset could overflow.
        // With 100 bytes declared, a block of 20 at offset 90 is refused, as only 10 remain. An
        // entry without a declared size has no such limit.
        if (offset < 0 || (sized && (offset > declared || int64_t(size) > declared - offset)))
            throw ArchiveError::readFailed(m_path, ArchiveError::oversizedEntry());
        pwriteAll(fd, data, size, offset, target);
        total += int64_t(size);
        // The furthest end is tracked apart from the byte count, because holes make the two
        // differ: 10 bytes at offset 90 give a total of 10 and an end of 100.
        end = std::max(end, offset + int64_t(size));
        if (written)
            written(total);
        return true;
    });
    if (!read)
        throw ArchiveError::readFailed(
            m_path, libraryText(m_archive, QString::fromLatin1(ArchiveError::truncatedEntry)));
    // A hole at the end has no data block to write.
    if (sized && end < declared && ::ftruncate(fd, declared) != 0)
        throw ArchiveError::writeFailed(target, errno);
}

} // namespace quon
