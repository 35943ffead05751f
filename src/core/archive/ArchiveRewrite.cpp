// The rewriting road of ArchiveEditor: the archive copied entry by entry into
// a hidden file beside it, without the deleted entries, which then replaces it.

#include "core/archive/ArchiveEditError.h"
#include "core/archive/ArchiveEditor.h"
#include "core/archive/ArchiveError.h"
#include "core/archive/ArchiveHandle.h"
#include "core/archive/ArchiveIndex.h"
#include "core/archive/ArchiveWriter.h"
#include "core/archive/CompressingOutput.h"
#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/base/WriteAll.h"
#include "core/fs/PathText.h"
#include "core/ops/FileFingerprint.h"
#include "core/ops/LocalFileWriter.h"
#include "core/ops/StagingJournal.h"

#include <archive.h>
#include <archive_entry.h>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quon {

namespace {

constexpr size_t copyBufferSize = 65536;
constexpr int64_t writebackStretch = 16 << 20;

QString systemText(int code)
{
    return QString::fromLocal8Bit(::strerror(code));
}

// One edit per real archive path at a time: two deletions started together
// both take effect, one after the other.
class EditTurn {
public:
    explicit EditTurn(QString real) : m_real(std::move(real))
    {
        std::unique_lock lock(mutex());
        condition().wait(lock, [this] { return !editing().contains(m_real); });
        editing().insert(m_real);
    }
    ~EditTurn()
    {
        {
            const std::lock_guard lock(mutex());
            editing().remove(m_real);
        }
        condition().notify_all();
    }
    EditTurn(const EditTurn&) = delete;
    EditTurn& operator=(const EditTurn&) = delete;

private:
    static std::mutex& mutex()
    {
        static std::mutex lock;
        return lock;
    }
    static std::condition_variable& condition()
    {
        static std::condition_variable turns;
        return turns;
    }
    static QSet<QString>& editing()
    {
        static QSet<QString> paths;
        return paths;
    }

    QString m_real;
};

// Whether `path` or a folder above it is to be deleted; "" (an entry that
// normalises to nothing) never is.
bool isDeleted(QString path, const QSet<QString>& paths)
{
    while (!path.isEmpty()) {
        if (paths.contains(path))
            return true;
        const qsizetype slash = path.lastIndexOf(u'/');
        path.truncate(slash < 0 ? 0 : slash);
    }
    return false;
}

QString normalized(const QString& stored)
{
    return ArchiveIndex::normalizedComponents(stored).join(u'/');
}

// The reader's format set on the writer, and the filters the reader found,
// in the order a writer applies them.
std::vector<int> copySetup(archive* reader, const ArchiveWriter& writer, const QString& path)
{
    const int format = archive_format(reader);
    if (archive_write_set_format(writer.get(), format) != ARCHIVE_OK
        && archive_write_set_format(writer.get(), format & ARCHIVE_FORMAT_BASE_MASK) != ARCHIVE_OK)
        throw ArchiveEditError::unsupportedFormat(ArchiveEditor::formatName(path));
    std::vector<int> filters;
    for (int filter = archive_filter_count(reader) - 2; filter >= 0; --filter) {
        const int code = archive_filter_code(reader, filter);
        if (code != ARCHIVE_FILTER_NONE)
            filters.push_back(code);
    }
    return filters;
}

[[noreturn]] void readerFailed(const QString& path, struct archive* reader)
{
    const char* text = archive_error_string(reader);
    throw ArchiveError::readFailed(
        path, text && *text ? QString::fromUtf8(text) : QString::fromLatin1(ArchiveError::unknownError));
}

// The hidden file that becomes the archive, removed unless it did.
class Staging {
public:
    Staging(const QString& real, const QString& archive)
        : m_path(LocalFileWriter::stagingPathFor(real)), m_bytes(FileName::encode(m_path)),
          m_record(StagingJournal::shared().record(m_path)),
          m_fd(::open(m_bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600))
    {
        if (!m_fd.valid()) {
            const int code = errno;
            m_record.done();
            throw ArchiveError::writeFailed(archive, code);
        }
    }
    ~Staging()
    {
        if (!m_placed) {
            m_fd.reset();
            ::unlink(m_bytes.constData());
        }
        m_record.done();
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    int fd() const { return m_fd.get(); }
    const QByteArray& bytes() const { return m_bytes; }
    void placed() { m_placed = true; }
    // The system error that stopped a write, or 0. A compressor closed after
    // it may report only its own failure.
    int writeError() const { return m_writeError; }

    // The writer's output. Each filled stretch is handed to the disk at once,
    // so the flush before the rename finds little left to write.
    static la_ssize_t write(struct archive* writer, void* self, const void* data, size_t size)
    {
        auto* staging = static_cast<Staging*>(self);
        errno = 0;
        if (!writeAll(staging->fd(), QByteArrayView(static_cast<const char*>(data), qsizetype(size)))) {
            const int code = errno ? errno : ENOSPC;
            staging->m_writeError = code;
            archive_set_error(writer, code, "%s", ::strerror(code));
            return -1;
        }
        staging->m_written += int64_t(size);
        if (staging->m_written - staging->m_handedOver >= writebackStretch) {
            ::sync_file_range(staging->fd(), staging->m_handedOver, staging->m_written - staging->m_handedOver,
                SYNC_FILE_RANGE_WRITE);
            staging->m_handedOver = staging->m_written;
        }
        return la_ssize_t(size);
    }

private:
    QString m_path;
    QByteArray m_bytes;
    StagingRecord m_record;
    UniqueFd m_fd;
    bool m_placed = false;
    std::atomic<int> m_writeError = 0; // set by the compressing thread where there is one
    int64_t m_written = 0;
    int64_t m_handedOver = 0;
};

void copyData(struct archive* reader, const ArchiveWriter& writer, const QString& path, std::vector<char>& buffer)
{
    for (;;) {
        const la_ssize_t read = archive_read_data(reader, buffer.data(), buffer.size());
        if (read == 0)
            return;
        if (read < 0)
            readerFailed(path, reader);
        // A short write loses data just as a failed one does.
        if (archive_write_data(writer.get(), buffer.data(), size_t(read)) != read)
            writer.fail();
    }
}

void syncFolder(const QString& path)
{
    const UniqueFd folder(::open(
        FileName::encode(PathText::deletingLastComponent(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

} // namespace

void ArchiveEditor::rewrite(const QString& archive, const QSet<QString>& paths)
{
    // A link to the archive stays a link: the file it names is replaced.
    const std::optional<QString> resolved = PathText::realPath(archive);
    if (!resolved)
        throw ArchiveError::cannotOpen(archive, systemText(errno));
    const QString& real = *resolved;
    const EditTurn turn(real);
    struct stat before { };
    if (::lstat(FileName::encode(real).constData(), &before) != 0)
        throw ArchiveError::cannotOpen(archive, systemText(errno));
    // A replacement would split the links, or change the owner.
    if (before.st_nlink > 1)
        throw ArchiveEditError::sharedArchive(archive);
    if (::geteuid() != 0 && before.st_uid != ::geteuid())
        throw ArchiveEditError::foreignArchive(archive);
    const std::optional<FileFingerprint> fingerprint = FileFingerprint::local(real);

    ArchiveHandle reader(real);
    std::optional<ArchiveHandle::Entry> header = reader.nextHeader();
    const int format = archive_format(reader.reader());
    if ((format & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_RAR || format == ARCHIVE_FORMAT_RAR_V5)
        throw ArchiveEditError::unsupportedFormat(QStringLiteral("RAR"));
    ArchiveWriter writer(archive);
    const std::vector<int> filters = copySetup(reader.reader(), writer, archive);

    Staging staging(real, archive);
    // A regular file: the last block is not padded, as bsdtar writes files.
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    std::optional<CompressingOutput> compressing;
    if (filters.empty()) {
        if (archive_write_open2(writer.get(), &staging, nullptr, &Staging::write, nullptr, nullptr) != ARCHIVE_OK)
            writer.fail();
    } else {
        compressing.emplace(archive, filters, &Staging::write, &staging);
        archive_write_set_bytes_per_block(writer.get(), int(CompressingOutput::chunkSize));
        if (archive_write_open2(writer.get(), &*compressing, nullptr, &CompressingOutput::write, nullptr, nullptr)
            != ARCHIVE_OK)
            writer.fail();
    }
    try {
        std::vector<char> buffer(copyBufferSize);
        for (; header; header = reader.nextHeader()) {
            if (isDeleted(normalized(header->path), paths)) {
                reader.skipData();
                continue;
            }
            // A kept hard link whose target goes would keep no data.
            if (const std::optional<QString> target = reader.currentHardLink();
                target && isDeleted(normalized(*target), paths))
                throw ArchiveEditError::hardLinkTarget(header->path, *target);
            if (archive_write_header(writer.get(), reader.current()) < ARCHIVE_WARN)
                writer.fail();
            copyData(reader.reader(), writer, archive, buffer);
            if (archive_write_finish_entry(writer.get()) < ARCHIVE_WARN)
                writer.fail();
        }
        writer.close();
        if (compressing)
            compressing->finish();
    } catch (const ArchiveError&) {
        if (staging.writeError())
            throw ArchiveError::writeFailed(archive, staging.writeError());
        // The archive writer failed because its compressing output did.
        if (compressing)
            compressing->throwIfFailed();
        throw;
    }
    LocalFileWriter::carryOver(real, before, staging.fd());
    if (::fsync(staging.fd()) != 0)
        throw ArchiveError::writeFailed(archive, errno);
    if (FileFingerprint::local(real) != fingerprint)
        throw ArchiveEditError::changedMeanwhile(archive);
    if (::rename(staging.bytes().constData(), FileName::encode(real).constData()) != 0)
        throw ArchiveError::writeFailed(archive, errno);
    staging.placed();
    syncFolder(real);
}

} // namespace quon
