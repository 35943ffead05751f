/*
 * Builds each kind of rar failure through its own factory, which fills the fields that kind uses,
 * while describe() words a short text for the base class.
 */
#include "core/archive/RarError.h"

namespace quon {

namespace {

QString describe(RarError::Kind kind, const QString& path, const QString& other, int32_t status)
{
    switch (kind) {
    case RarError::Kind::binaryMissing:
        return QStringLiteral("no rar tool at %1").arg(path);
    case RarError::Kind::archiveExists:
        return QStringLiteral("archive exists: %1").arg(path);
    case RarError::Kind::pattern:
        return QStringLiteral("name read as a pattern: %1 (also takes %2)").arg(path, other);
    case RarError::Kind::failed:
        return QStringLiteral("rar exited with %1").arg(status);
    case RarError::Kind::mixedDirectories:
        return QStringLiteral("items in several folders");
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return path;
}

} // namespace

// The base class is initialised first, so describe() reads path and other before they are moved
// into the members.
RarError::RarError(Kind kind, QString path, QString other, int32_t status)
    : Error(describe(kind, path, other, status)), m_kind(kind), m_path(std::move(path)), m_other(std::move(other)),
      m_status(status)
{
}

RarError RarError::binaryMissing(const QString& configured)
{
    return RarError(Kind::binaryMissing, configured);
}

RarError RarError::archiveExists(const QString& archive)
{
    return RarError(Kind::archiveExists, archive);
}

RarError RarError::pattern(const QString& name, const QString& other)
{
    return RarError(Kind::pattern, name, other);
}

// The output shares m_other with the second name of a pattern; the description gives the status
// alone.
RarError RarError::failed(int32_t status, const QString& output)
{
    return RarError(Kind::failed, QString(), output, status);
}

RarError RarError::mixedDirectories()
{
    return RarError(Kind::mixedDirectories, QString());
}

} // namespace quon
