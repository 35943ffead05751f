#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace quon {

// Windows-1252, the code page of Western Windows text and of SQL Server's
// non-Unicode columns; Qt knows it only through ICU. Every byte has a
// character: the five the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) read as the control characters of the same number, as the WHATWG index
// has them, so any bytes read and written back come out unchanged.
namespace Windows1252 {

QString decode(QByteArrayView bytes);
// None when a character of `text` has no byte in the code page.
std::optional<QByteArray> encode(QStringView text);

} // namespace Windows1252

} // namespace quon
