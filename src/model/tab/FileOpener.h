#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace quon {

// Opens local files with the editor chosen in the settings, else each with the
// desktop's default application for it. What the applications then do is
// theirs; only a launch that fails is reported.
class FileOpener {
    Q_DECLARE_TR_FUNCTIONS(FileOpener)

public:
    FileOpener() = delete;

    // `editorApp` is a desktop file or a program; used when it exists. The
    // first launch that failed, worded for the user; nothing when all started.
    static std::optional<QString> open(const QStringList& paths, const QString& editorApp);
    // A web address with the desktop's browser; why it could not, worded for the user.
    static std::optional<QString> openAddress(const QUrl& address);
};

} // namespace quon
