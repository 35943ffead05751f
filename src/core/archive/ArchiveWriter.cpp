/*
 * Owns a libarchive write handle and turns its failures into ArchiveError exceptions; whether
 * close() succeeded decides how the destructor lets the handle go.
 */
#include "core/archive/ArchiveWriter.h"

#include "core/archive/ArchiveError.h"

#include <archive.h>
#include <cerrno>

namespace quon {

ArchiveWriter::ArchiveWriter(const QString& archive) : m_archive(archive), m_writer(archive_write_new())
{
    if (!m_writer)
        throw ArchiveError::cannotOpen(archive, ArchiveError::outOfMemory());
}

ArchiveWriter::~ArchiveWriter()
{
    if (!m_closed)
        archive_write_fail(m_writer);
    archive_write_free(m_writer);
}

void ArchiveWriter::close()
{
    if (archive_write_close(m_writer) != ARCHIVE_OK)
        fail();
    m_closed = true;
}

void ArchiveWriter::fail() const
{
    const int code = archive_errno(m_writer);
    // libarchive also uses these two codes for its own misuse and format errors, and -1 for
    // miscellaneous ones, so its text is reported then.
    if (code > 0 && code != EINVAL && code != EILSEQ)
        throw ArchiveError::writeFailed(m_archive, code);
    const char* text = archive_error_string(m_writer);
    throw ArchiveError::readFailed(
        m_archive, text && *text ? QString::fromUtf8(text) : QString::fromLatin1(ArchiveError::unknownError));
}

} // namespace quon
