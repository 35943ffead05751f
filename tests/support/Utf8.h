#pragma once

#include <QString>

namespace quon::test {

// Text from a UTF-8 literal, for the literals with characters beyond Latin-1.
inline QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace quon::test
