#pragma once

#include <QString>

struct archive;

namespace quon {

// A libarchive writer of one archive, freed on every way out. One that was
// not closed is abandoned: nothing more is flushed to its output.
class ArchiveWriter {
public:
    // `archive` names the archive in errors.
    explicit ArchiveWriter(const QString& archive);
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    archive* get() const { return m_writer; }

    // Flushes what is left and ends the output.
    void close();

    // A failure of the writer, by the system's error where it has one.
    [[noreturn]] void fail() const;

private:
    QString m_archive;
    archive* m_writer;
    bool m_closed = false;
};

} // namespace quon
