/*
 * Builds the errors of SFTP operations: each named factory fixes a kind, and the private
 * constructor words the base class's message through describe() while keeping the raw parts for
 * callers.
 */
#include "core/sftp/SFTPError.h"

namespace quon {

namespace {

QString describe(SFTPError::Kind kind, const QString& text, uint32_t code, const QString& path)
{
    switch (kind) {
    case SFTPError::Kind::connectionFailed:
        return QStringLiteral("connection failed: %1").arg(text);
    case SFTPError::Kind::connectionLost:
        return QStringLiteral("connection lost: %1").arg(text);
    case SFTPError::Kind::status:
        // Path and text go in together, so a %3 inside the path is not taken for a placeholder.
        // Code 2, path /a and text "gone" give "status 2 for /a: gone".
        return QStringLiteral("status %1 for %2: %3").arg(code).arg(path, text);
    case SFTPError::Kind::protocolError:
        return QStringLiteral("protocol error: %1").arg(text);
    }
    return text;
}

} // namespace

// The base is initialised first, so describe() reads text and path before they are moved into the
// members.
SFTPError::SFTPError(Kind kind, QString text, uint32_t code, QString path)
    : Error(describe(kind, text, code, path)), m_kind(kind), m_text(std::move(text)), m_code(code),
      m_path(std::move(path))
{
}

SFTPError SFTPError::connectionFailed(const QString& text)
{
    return SFTPError(Kind::connectionFailed, text);
}

SFTPError SFTPError::connectionLost(const QString& text)
{
    return SFTPError(Kind::connectionLost, text);
}

SFTPError SFTPError::status(uint32_t code, const QString& message, const QString& path)
{
    return SFTPError(Kind::status, message, code, path);
}

SFTPError SFTPError::protocolError(const QString& text)
{
    return SFTPError(Kind::protocolError, text);
}

SFTPError SFTPError::unexpectedReply(const char* expected, int type)
{
    return protocolError(QStringLiteral("Expected %1, got %2.").arg(QLatin1String(expected)).arg(type));
}

} // namespace quon
