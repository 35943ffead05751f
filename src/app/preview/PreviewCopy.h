#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QClipboard;

namespace quon {

// Copying files to the clipboard as file references, with the file's own data
// for a picture or a PDF file, so that both file managers and editors take it.
class PreviewCopy {
    Q_DECLARE_TR_FUNCTIONS(PreviewCopy)

public:
    enum class Kind { image, pdf, video, audio, file };

    PreviewCopy() = delete;

    // What a file is for copying, by its extension.
    static Kind kind(const QString& path);
    // The menu title that names what is copied.
    static QString title(const QString& path);
    // The path to put on the clipboard. A preview's temporary copy goes away
    // when the preview moves on, so it is copied once more into the one
    // clipboard folder; none when the file is gone or that copy fails.
    static std::optional<QString> lasting(const QString& path);
    // One file; false, with the clipboard unchanged, when it cannot be read.
    static bool copy(const QString& path, QClipboard& clipboard);
    // One file as above; folders and several files as references alone.
    static bool copy(const QStringList& paths, QClipboard& clipboard);
};

} // namespace quon
