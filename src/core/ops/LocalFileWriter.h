#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

struct stat;

namespace quon {

// Writes the whole new contents of one local file, as the preview editor saves.
// Where the file allows it, a fully written and flushed hidden copy beside it
// takes its place in one rename, keeping its mode, group and extended
// attributes. Otherwise (a link, a hard-linked file, someone else's file, a
// folder we cannot write) the file itself is rewritten so its identity stays;
// anything but a regular file there (a pipe, a device) is refused, at once.
// Every failure is FileOperationError::failed with the target's path. Blocks on
// the file system: call it off the main thread.
class LocalFileWriter {
public:
    // Writes `contents` into a new file at `stagingPath` for `target`.
    using Stage = std::function<void(const QByteArray& contents, const QString& stagingPath, const QString& target)>;

    static void write(const QByteArray& contents, const QString& target);
    static void write(const QByteArray& contents, const QString& target, const Stage& stage);

    // The staging step of `write`: creates `stagingPath` exclusively (an
    // existing item of that name is never touched), writes, carries over the
    // target's group, permission bits (0777 of them) and extended attributes,
    // and flushes.
    static void stage(const QByteArray& contents, const QString& stagingPath, const QString& target);

    // A new hidden name beside `target` for its replacement:
    // "." + its name + ".quon-" + 8 random characters.
    static QString stagingPathFor(const QString& target);
    // Makes the open replacement `fd` look like `target` as `examined` (its
    // lstat) describes it: its group (and, as root, its owner), permission
    // bits (0777 of them) and extended attributes, the origin mark among
    // them. FileOperationError::failed with `target` when a step is refused.
    static void carryOver(const QString& target, const struct stat& examined, int fd);

private:
    static bool canReplace(const QString& target);
    static void writeInPlace(const QByteArray& contents, const QString& target);
    static void writeAll(const QByteArray& contents, int fd, const QString& path);
};

} // namespace quon
