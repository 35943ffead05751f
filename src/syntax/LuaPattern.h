#pragma once

#include <QString>
#include <QStringView>

namespace quon {

// A Lua pattern as a regular expression that finds the same texts: the character
// classes (%a %d %l %u %w %s %p %x and their capitals), "%" escapes and the lazy "-".
// "%b" and "%f" have no such form and make the pattern match nothing.
QString regexFromLuaPattern(QStringView pattern);

} // namespace quon
