/*
 * Builds the errors that file operations throw, pairing a readable message for the base class with
 * the raw values that callers can branch on. Each factory picks a kind and passes only the values
 * that kind uses; the rest keep the defaults of the private constructor. That constructor has
 * describe compose the text once, when the error is made.
 */
#include "core/ops/FileOperationError.h"

#include <cstring>

namespace quon {

namespace {

QString describe(
    FileOperationError::Kind kind, const QString& path, int32_t code, int64_t expected, std::optional<int64_t> found)
{
    using Kind = FileOperationError::Kind;
    // With no default label, a compiler that checks enum switches can point out a new kind that
    // has no message yet.
    switch (kind) {
    case Kind::sourceMissing:
        return QStringLiteral("missing: %1").arg(path);
    case Kind::destinationExists:
        return QStringLiteral("already exists: %1").arg(path);
    case Kind::sameLocation:
        return QStringLiteral("would land on itself: %1").arg(path);
    case Kind::intoItself:
        return QStringLiteral("would go into itself: %1").arg(path);
    case Kind::invalidName:
        return QStringLiteral("unusable name: %1").arg(path);
    case Kind::failed:
        // The symbolic name is used, so code 13 on /a/b reads "/a/b: EACCES" on Linux. An unknown
        // number gives null, which becomes "?".
        return QStringLiteral("%1: %2").arg(
            path, QString::fromLocal8Bit(::strerrorname_np(code) ? ::strerrorname_np(code) : "?"));
    case Kind::notVerified:
        return QStringLiteral("copy differs: %1 (expected %2 bytes, found %3)")
            .arg(path)
            .arg(expected)
            .arg(found ? QString::number(*found) : QStringLiteral("nothing"));
    case Kind::changed:
        return QStringLiteral("changed while moved: %1").arg(path);
    }
    return path;
}

} // namespace

// The base is initialised before the members, so describe reads path before it is moved into
// m_path.
FileOperationError::FileOperationError(
    Kind kind, QString path, int32_t code, int64_t expected, std::optional<int64_t> found)
    : Error(describe(kind, path, code, expected, found)), m_kind(kind), m_path(std::move(path)), m_code(code),
      m_expected(expected), m_found(found)
{
}

FileOperationError FileOperationError::sourceMissing(const QString& path)
{
    return {Kind::sourceMissing, path};
}
FileOperationError FileOperationError::destinationExists(const QString& path)
{
    return {Kind::destinationExists, path};
}
FileOperationError FileOperationError::sameLocation(const QString& path)
{
    return {Kind::sameLocation, path};
}
FileOperationError FileOperationError::intoItself(const QString& path)
{
    return {Kind::intoItself, path};
}
FileOperationError FileOperationError::invalidName(const QString& name)
{
    return {Kind::invalidName, name};
}
FileOperationError FileOperationError::failed(const QString& path, int32_t code)
{
    return {Kind::failed, path, code};
}
FileOperationError FileOperationError::notVerified(const QString& path, int64_t expected, std::optional<int64_t> found)
{
    // The 0 only fills the position of the code, as this kind carries sizes instead.
    return {Kind::notVerified, path, 0, expected, found};
}

FileOperationError FileOperationError::changed(const QString& path)
{
    return {Kind::changed, path};
}

} // namespace quon
