#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quon {

// Turns a file into the text the text preview shows: UTF-8, else Latin-1 when the
// bytes look like text, else a hex dump; very long lines reshaped. Stateless, any thread.
namespace RawFileText {

inline constexpr qsizetype textLimit = 33'554'432;
inline constexpr qsizetype hexLimit = 65'536;
// A line longer than this is never wrapped and is broken when a file is read.
inline constexpr qsizetype longLine = 20'000;

// Empty for a missing, unreadable, empty or non-regular file.
QString contents(const std::optional<QString>& path, bool hex);
QString hexDump(QByteArrayView data, bool truncated);
QString reindentedJSON(const QString& text);
// Breaks after a space, comma or semicolon at or past `width` characters, and at the
// latest after `width` + `slack`. `width` > 0.
QString brokenLongLines(const QString& text, qsizetype width, qsizetype slack);
// In UTF-16 units; a line ends at CR or LF.
qsizetype longestLine(const QString& text);
// The start of a text that decides its language: the first non-empty line of its
// first 256 characters.
std::optional<QString> firstLine(const QString& text);

} // namespace RawFileText

} // namespace quon
