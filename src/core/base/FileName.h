#pragma once

#include <QByteArray>
#include <QString>

namespace quon::FileName {

// Linux file names are bytes. Every name and path the program handles is a
// QString made by `decode`: UTF-8, with each byte that does not decode kept as
// the lone surrogate U+DC80 + byte, so `encode(decode(b)) == b` for any bytes.
QString decode(const char* bytes, qsizetype length);
inline QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

// The bytes a name or path stands for; escaped bytes come back as themselves.
QByteArray encode(QStringView text);

// The file URI of an absolute local path, made from its bytes: every byte but
// the unreserved ones and '/' is percent-encoded, so any name survives.
inline QByteArray fileUri(QStringView path)
{
    return "file://" + encode(path).toPercentEncoding("/");
}

} // namespace quon::FileName
