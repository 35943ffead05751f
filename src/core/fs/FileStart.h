#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quon {

// The first bytes of a regular file. A FIFO, device or folder is never opened for
// reading (a FIFO named x.txt would block), and a short read is followed by more.
// None when the file is not a regular file or cannot be opened or read.
std::optional<QByteArray> readFileStart(const QString& path, qsizetype limit);
// The same of a file already open, read on from the descriptor's offset.
std::optional<QByteArray> readFileStart(int fd, qsizetype limit);
// How many files readFileStart has opened so far; tests count reads with it.
int fileStartsOpened();

} // namespace quon
