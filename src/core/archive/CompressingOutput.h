#pragma once

#include "core/archive/ArchiveWriter.h"

#include <QByteArray>
#include <archive.h>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quon {

// The output of an archive writer, compressed on a thread of its own: reading
// (and inflating) the old archive and compressing the new one run side by
// side instead of one after the other. Memory stays within a few chunks.
class CompressingOutput {
public:
    // Size of the blocks the archive writer should hand over.
    static constexpr size_t chunkSize = 1 << 20;

    // `filters`: libarchive filter codes, added in this order; the compressed
    // bytes go to `sink` with `client`. `path` names the archive in errors.
    // Throws ArchiveEditError::unsupportedFormat for a filter it cannot write.
    CompressingOutput(const QString& path, const std::vector<int>& filters, archive_write_callback* sink, void* client);
    // Abandons an unfinished output: nothing more reaches the sink.
    ~CompressingOutput();
    CompressingOutput(const CompressingOutput&) = delete;
    CompressingOutput& operator=(const CompressingOutput&) = delete;

    // The archive writer's output callback; `self` is the CompressingOutput.
    static la_ssize_t write(archive* writer, void* self, const void* data, size_t size);
    // Once the archive writer is closed: compresses the rest and ends the
    // output; throws the compressor's failure.
    void finish();
    // Throws the compressor's failure, if it failed: the archive writer then
    // failed only because its output did.
    void throwIfFailed();

private:
    bool push(QByteArray chunk);
    void run();

    ArchiveWriter m_compressor;
    QByteArray m_filling;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_chunks;
    bool m_ended = false; // no more chunks come
    bool m_abandoned = false;
    bool m_failed = false;
    int m_failure = 0; // the compressor's errno, once it failed
    std::exception_ptr m_error;
    std::thread m_thread;
};

} // namespace quon
