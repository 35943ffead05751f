#pragma once

#include "core/ops/FileFingerprint.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quon {

// One whole regular file read up to a limit, with the version it was read at.
// Opens without blocking and without following a FIFO or device into a read
// that never ends; the size is tested before anything is read, and a file
// that grows while it is read is caught by reading one byte past the limit.
struct BoundedRead {
    enum class Outcome { read, tooLarge, notRegular };

    Outcome outcome = Outcome::read;
    QByteArray data; // the whole file when read; at most `limit` bytes
    FileFingerprint fingerprint; // taken from the open descriptor before reading

    // FileOperationError::failed with the path when the file cannot be opened or read.
    // Blocks on the file system: call it off the main thread.
    static BoundedRead file(const QString& path, qint64 limit);
};

} // namespace quon
