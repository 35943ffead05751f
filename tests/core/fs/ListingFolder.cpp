/*
 * Fills a temporary folder with real entries of many kinds: a plain and a hidden file, a folder, a
 * fifo, and links to a file, a folder and nothing. A step that fails throws, so no test runs on a
 * half-built folder. byName puts rows in a fixed order, so that listings can be compared whatever
 * order they came in.
 */
#include "ListingFolder.h"

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::test {

namespace {

void check(int result, const char* what)
{
    if (result != 0)
        throw std::runtime_error(what);
}

} // namespace

ListingFolder::ListingFolder()
{
    const auto at = [this](const char* name) { return QByteArray(m_dir.bytes() + '/' + name); };
    writeRaw("plain.txt", "12345");
    check(::chmod(at("plain.txt").constData(), 0640), "chmod");
    // The second entry is the modification time, half a second past fileTime.
    const timespec times[2] = {{fileTime, 0}, {fileTime, 500000000}};
    check(::utimensat(AT_FDCWD, at("plain.txt").constData(), times, AT_SYMLINK_NOFOLLOW), "utimensat");
    check(::mkdir(at("folder").constData(), 0755), "mkdir");
    writeRaw(".env", "x=1");
    check(::symlink("plain.txt", at("to-file").constData()), "symlink");
    check(::symlink("folder", at("to-folder").constData()), "symlink");
    check(::symlink("missing", at("dangling").constData()), "symlink");
    check(::mkfifo(at("pipe").constData(), 0600), "mkfifo");
}

void ListingFolder::writeRaw(const QByteArray& name, const QByteArray& contents) const
{
    const int fd
        = ::open(QByteArray(m_dir.bytes() + '/' + name).constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure too, as sizes are compared later.
    if (fd < 0 || ::write(fd, contents.constData(), size_t(contents.size())) != contents.size())
        throw std::runtime_error("cannot write a test file");
    ::close(fd);
}

QList<FileEntry> byName(QList<FileEntry> rows)
{
    std::sort(rows.begin(), rows.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return rows;
}

} // namespace quon::test
