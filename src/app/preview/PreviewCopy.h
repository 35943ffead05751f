#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QAction;
class QClipboard;
class QMenu;
class QObject;
class QWidget;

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

    // The menu entry that copies `path` to the clipboard, beeping when it cannot.
    static QAction* menuItem(const QString& path, QObject* parent);
    // `menu` (a new one under `parent` when none) with the entry for `path` after its
    // editing entries, or leading it; once only. Without a path, `menu` as it is.
    static QMenu* copyMenu(QMenu* menu, const std::optional<QString>& path, QWidget* parent);

private:
    static constexpr QLatin1StringView copyItemName {"preview-copy-file"};
};

} // namespace quon
