/*
 * Builds a test folder whose content depends only on the entry count, so that equal counts give
 * the same names and sizes. Each full 50 entries hold one folder, one symbolic link and 48 files.
 */
#include "support/BigFolder.h"

#include "core/base/FileName.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::bench {

namespace {

void fail(const char* what)
{
    std::perror(what);
    std::exit(1);
}

} // namespace

void makeBigFolder(const QString& path, int entries)
{
    QDir().mkpath(path);
    const int root = ::open(quon::FileName::encode(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        fail("open");
    for (int i = 0; i < entries; ++i) {
        const QByteArray index = QByteArray::number(i);
        if (i % 50 == 0) {
            // An existing name is an error here, so the path must not already hold an earlier
            // fill.
            if (::mkdirat(root, QByteArray("Folder " + index).constData(), 0755) != 0)
                fail("mkdirat");
        } else if (i % 50 == 1) {
            const QByteArray target = "report-" + QByteArray::number(i + 1) + ".pdf";
            // The target need not exist yet: link-1 names report-2.pdf, made on the next turn.
            if (::symlinkat(target.constData(), root, QByteArray("link-" + index).constData()) != 0)
                fail("symlinkat");
        } else {
            const QByteArray name = QByteArray(i % 3 ? "report-" : "IMG_") + index + (i % 3 ? ".pdf" : ".JPG");
            const int fd = ::openat(root, name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0)
                fail("openat");
            // Sets the length without writing data: entry 13 gets 102,947 modulo 100,000, or 2,947
            // bytes.
            if (::ftruncate(fd, (i * 7919) % 100000) != 0)
                fail("ftruncate");
            ::close(fd);
        }
    }
    ::close(root);
}

} // namespace quon::bench
