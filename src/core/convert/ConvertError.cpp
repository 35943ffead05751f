/*
 * Builds the errors of the conversion code through named factories, the constructor being private.
 * Each error keeps its tool, kind, path and output as separate fields and passes a plain English
 * text made from them to the base class.
 */
#include "core/convert/ConvertError.h"

namespace quon {

namespace {

QString describe(ConvertError::Kind kind, const QString& path, const QString& output)
{
    switch (kind) {
    case ConvertError::Kind::binaryMissing:
        return QStringLiteral("no tool at %1").arg(path);
    case ConvertError::Kind::failed:
        return QStringLiteral("%1 failed: %2").arg(path, output);
    case ConvertError::Kind::refused:
        return QStringLiteral("not an allowed format: %1").arg(path);
    case ConvertError::Kind::badFormat:
        return QStringLiteral("bad output format: %1").arg(path);
    case ConvertError::Kind::badSuffix:
        return QStringLiteral("bad suffix: %1").arg(path);
    }
    // The switch handles every kind; this return serves a value outside the enumeration.
    return path;
}

} // namespace

// The base class is initialised first, so describe() reads path and output before they are moved
// into the members.
ConvertError::ConvertError(Tool tool, Kind kind, QString path, QString output)
    : Error(describe(kind, path, output)), m_tool(tool), m_kind(kind), m_path(std::move(path)),
      m_output(std::move(output))
{
}

ConvertError ConvertError::binaryMissing(Tool tool, const QString& binary)
{
    return ConvertError(tool, Kind::binaryMissing, binary);
}

ConvertError ConvertError::failed(Tool tool, const QString& file, const QString& output)
{
    // Tool output tends to end in a newline, which would otherwise end up in the message.
    return ConvertError(tool, Kind::failed, file, output.trimmed());
}

ConvertError ConvertError::refused(Tool tool, const QString& file)
{
    return ConvertError(tool, Kind::refused, file);
}

ConvertError ConvertError::badFormat(const QString& format)
{
    // Takes no tool, since an output format is chosen only for pictures.
    return ConvertError(Tool::imageMagick, Kind::badFormat, format);
}

ConvertError ConvertError::badSuffix(Tool tool, const QString& suffix)
{
    return ConvertError(tool, Kind::badSuffix, suffix);
}

} // namespace quon
