#pragma once

#include <QByteArrayView>

namespace quon {

// Writes every byte of `bytes` to `fd`, going on after short writes and
// interrupted calls. False on a failure, with errno telling why.
bool writeAll(int fd, QByteArrayView bytes);

} // namespace quon
