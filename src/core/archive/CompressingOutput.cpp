/*
 * Puts a second libarchive writer behind an archive writer's output callback and runs it on its
 * own thread. The calling thread fills a buffer in write(), and push() queues it once full; run()
 * takes the chunks in order and compresses them into the sink. m_lock guards the queue and the
 * flags, while m_changed wakes either side. finish() must follow the last write(), since it sends
 * the partly filled buffer and joins the thread.
 */
#include "core/archive/CompressingOutput.h"

#include "core/archive/ArchiveEditError.h"
#include "core/archive/ArchiveEditor.h"

#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace quon {

namespace {

// With chunks of 1 MiB the queue holds at most 4 MiB, beside the chunk being filled and the one
// being compressed.
constexpr size_t chunksAhead = 4;

} // namespace

CompressingOutput::CompressingOutput(
    const QString& path, const std::vector<int>& filters, archive_write_callback* sink, void* client)
    : m_compressor(path)
{
    archive* writer = m_compressor.get();
    // The stream is written as one entry of the raw format: only its data.
    if (archive_write_set_format_raw(writer) != ARCHIVE_OK)
        m_compressor.fail();
    for (const int code : filters) {
        if (archive_write_add_filter(writer, code) != ARCHIVE_OK)
            throw ArchiveEditError::unsupportedFormat(ArchiveEditor::formatName(path));
    }
    archive_write_set_bytes_in_last_block(writer, 1);
    if (archive_write_open2(writer, client, nullptr, sink, nullptr, nullptr) != ARCHIVE_OK)
        m_compressor.fail();
    archive_entry* stream = archive_entry_new();
    if (!stream)
        throw ArchiveError::cannotOpen(path, ArchiveError::outOfMemory());
    archive_entry_set_filetype(stream, AE_IFREG);
    const int header = archive_write_header(writer, stream);
    archive_entry_free(stream);
    if (header < ARCHIVE_WARN)
        m_compressor.fail();
    m_filling.reserve(chunkSize);
    // Started last, when the compressor is set up and its header written: from here run() drives
    // the compressor.
    m_thread = std::thread([this] { run(); });
}

CompressingOutput::~CompressingOutput()
{
    {
        // run() checks this flag before taking a chunk, so queued ones are dropped. After finish()
        // the thread is no longer joinable and the flag has no effect.
        const std::lock_guard guard(m_lock);
        m_abandoned = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

la_ssize_t CompressingOutput::write(archive* writer, void* self, const void* data, size_t size)
{
    auto* output = static_cast<CompressingOutput*>(self);
    const char* bytes = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        // A block of 1 MiB arriving with 0.25 MiB buffered gives 0.75 MiB to complete one chunk
        // and leaves 0.25 MiB for the next.
        const size_t room = chunkSize - size_t(output->m_filling.size());
        const size_t taken = std::min(room, left);
        output->m_filling.append(bytes, qsizetype(taken));
        bytes += taken;
        left -= taken;
        if (size_t(output->m_filling.size()) == chunkSize && !output->push(std::exchange(output->m_filling, {}))) {
            archive_set_error(writer, output->m_failure, "%s", ::strerror(output->m_failure));
            return -1;
        }
    }
    return la_ssize_t(size);
}

bool CompressingOutput::push(QByteArray chunk)
{
    {
        std::unique_lock guard(m_lock);
        m_changed.wait(guard, [this] { return m_failed || m_chunks.size() < chunksAhead; });
        if (m_failed)
            return false;
        m_chunks.push_back(std::move(chunk));
    }
    m_changed.notify_all();
    m_filling.reserve(chunkSize);
    return true;
}

void CompressingOutput::finish()
{
    // The result of push() can be ignored: a failure is kept in m_error and rethrown after the
    // join.
    if (!m_filling.isEmpty())
        push(std::exchange(m_filling, {}));
    {
        const std::lock_guard guard(m_lock);
        m_ended = true;
    }
    m_changed.notify_all();
    m_thread.join();
    if (m_error)
        std::rethrow_exception(m_error);
}

void CompressingOutput::throwIfFailed()
{
    const std::lock_guard guard(m_lock);
    if (m_failed)
        std::rethrow_exception(m_error);
}

void CompressingOutput::run()
{
    try {
        for (;;) {
            QByteArray chunk;
            {
                std::unique_lock guard(m_lock);
                m_changed.wait(guard, [this] { return m_abandoned || m_ended || !m_chunks.empty(); });
                if (m_abandoned)
                    return;
                // Nothing queued here means that m_ended is set; chunks still waiting when
                // finish() sets it are compressed first.
                if (m_chunks.empty())
                    break;
                chunk = std::move(m_chunks.front());
                m_chunks.pop_front();
            }
            m_changed.notify_all();
            if (archive_write_data(m_compressor.get(), chunk.constData(), size_t(chunk.size())) != chunk.size())
                m_compressor.fail();
        }
        if (archive_write_finish_entry(m_compressor.get()) < ARCHIVE_WARN)
            m_compressor.fail();
        m_compressor.close();
    } catch (...) {
        {
            const std::lock_guard guard(m_lock);
            m_error = std::current_exception();
            const int code = archive_errno(m_compressor.get());
            // libarchive may leave 0 or a negative code, which strerror() could not explain in
            // write().
            m_failure = code > 0 ? code : EIO;
            m_failed = true;
        }
        m_changed.notify_all();
    }
}

} // namespace quon
