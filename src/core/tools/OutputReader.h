#pragma once

#include <QByteArray>

namespace quon {

// Reads `fd` to its end or until `wanted` bytes came, whichever is first;
// stops early on a read error, with what came until then.
QByteArray readUpTo(int fd, qint64 wanted);

} // namespace quon
