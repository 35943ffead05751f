#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QClipboard;

namespace quon {

// Copying files to the clipboard as file references, with the file's own data
// for a picture or a PDF file, so that both file managers and editors take it.
// Reading that data and making lasting copies can take long: `read` does it on
// any thread and `put` hands the result to the clipboard on the main thread.
class PreviewCopy {
    Q_DECLARE_TR_FUNCTIONS(PreviewCopy)

public:
    enum class Kind { image, pdf, video, audio, file };

    // What a copy puts on the clipboard.
    struct Content {
        QStringList files; // the references, in order
        QString type; // the type of `bytes`; empty without data
        QByteArray bytes;
        QImage image; // a picture as decoded, when it decodes
    };

    // Asked between steps of a long read; true ends it with nothing.
    using Stopped = std::function<bool()>;

    PreviewCopy() = delete;

    // What a file is for copying, by its extension.
    static Kind kind(const QString& path);
    // The menu title that names what is copied.
    static QString title(const QString& path);
    // The path to put on the clipboard. A preview's temporary copy goes away
    // when the preview moves on, so it is copied once more into the one
    // clipboard folder; none when the file is gone, that copy fails or it is stopped.
    static std::optional<QString> lasting(
        const QString& path, const Stopped& stopped = [] { return false; });
    // What copying `paths` puts on the clipboard: one file with its data as
    // above, folders and several files as references alone, of those that
    // exist. None when nothing can go, a file cannot be read or it is stopped.
    static std::optional<Content> read(
        const QStringList& paths, const Stopped& stopped = [] { return false; });
    // Replaces the clipboard's contents with `content`.
    static void put(const Content& content, QClipboard& clipboard);
};

} // namespace quon
