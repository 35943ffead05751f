/*
 * Builds the errors of failed archive edits: each factory pairs a kind with up to two strings,
 * which the constructor both keeps and formats into the base class's text.
 */
#include "core/archive/ArchiveEditError.h"

namespace quon {

// The two names are filled in by one arg call, so a "%3" inside a file name is not taken for a
// placeholder. The number is the position in Kind, rarMissing giving 3, so reordering the enum
// changes the text.
ArchiveEditError::ArchiveEditError(Kind kind, QString name, QString other)
    : Error(QStringLiteral("archive edit failed (%1): %2 %3").arg(int(kind)).arg(name, other)), m_kind(kind),
      m_name(std::move(name)), m_other(std::move(other))
{
}

ArchiveEditError ArchiveEditError::unsupportedFormat(const QString& format)
{
    return ArchiveEditError(Kind::unsupportedFormat, format);
}

ArchiveEditError ArchiveEditError::rarFailed(const QString& text)
{
    return ArchiveEditError(Kind::rarFailed, text);
}

ArchiveEditError ArchiveEditError::rarPattern(const QString& name, const QString& other)
{
    return ArchiveEditError(Kind::rarPattern, name, other);
}

ArchiveEditError ArchiveEditError::rarMissing()
{
    return ArchiveEditError(Kind::rarMissing, QString());
}

ArchiveEditError ArchiveEditError::changedMeanwhile(const QString& archive)
{
    return ArchiveEditError(Kind::changedMeanwhile, archive);
}

ArchiveEditError ArchiveEditError::sharedArchive(const QString& archive)
{
    return ArchiveEditError(Kind::sharedArchive, archive);
}

ArchiveEditError ArchiveEditError::foreignArchive(const QString& archive)
{
    return ArchiveEditError(Kind::foreignArchive, archive);
}

ArchiveEditError ArchiveEditError::hardLinkTarget(const QString& link, const QString& target)
{
    return ArchiveEditError(Kind::hardLinkTarget, link, target);
}

} // namespace quon
