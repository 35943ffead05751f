#pragma once

#include "core/base/FileName.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>

namespace quon::test {

// A file's bytes, opened by the exact bytes of its name; "<missing>" when it cannot be
// read, so that a missing file never passes for an empty one.
inline QByteArray fileContents(const QString& path)
{
    QFile file;
    const int fd = ::open(FileName::encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<missing>";
    return file.readAll();
}

} // namespace quon::test
