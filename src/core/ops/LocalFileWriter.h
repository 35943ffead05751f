#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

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
    // The bytes to write: at hand, or made a piece at a time as they go out, so
    // that a long text is never held as bytes in one piece. Making them may fail
    // (with any exception) before the file itself is touched, never after.
    class Contents {
    public:
        using Sink = std::function<void(QByteArrayView piece)>;
        // `pieces` hands every piece in order to the sink, each valid until the next, or
        // throws; `size` makes sure that all of them can be made, and counts their bytes.
        using Pieces = std::function<void(const Sink& sink)>;

        // Bytes at hand are contents: a QByteArray, or what makes one.
        template<typename Bytes>
        requires std::is_convertible_v<Bytes, QByteArray> Contents(Bytes&& bytes)
            : m_bytes(std::forward<Bytes>(bytes)) // NOLINT(google-explicit-constructor)
        {
        }
        Contents(Pieces pieces, std::function<qint64()> size);

        void pieces(const Sink& sink) const;
        qint64 size() const;
        // All the bytes in one piece.
        QByteArray all() const;

    private:
        QByteArray m_bytes;
        Pieces m_pieces;
        std::function<qint64()> m_size;
    };

    // Writes `contents` into a new file at `stagingPath` for `target`.
    using Stage = std::function<void(const Contents& contents, const QString& stagingPath, const QString& target)>;

    static void write(const Contents& contents, const QString& target);
    static void write(const Contents& contents, const QString& target, const Stage& stage);

    // The staging step of `write`: creates `stagingPath` exclusively (an
    // existing item of that name is never touched), writes, carries over the
    // target's group, permission bits (0777 of them) and extended attributes,
    // and flushes.
    static void stage(const Contents& contents, const QString& stagingPath, const QString& target);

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
    static void writeInPlace(const Contents& contents, const QString& target);
    static void writeAll(const Contents& contents, int fd, const QString& path);
};

} // namespace quon
