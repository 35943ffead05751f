#pragma once

#include <QString>
#include <QStringList>

namespace quon {

// Opens local files with the editor chosen in the settings, else each with the
// desktop's default application for it. What the applications then do is
// theirs; nothing is reported back.
class FileOpener {
public:
    FileOpener() = delete;

    // `editorApp` is a desktop file or a program; used when it exists.
    static void open(const QStringList& paths, const QString& editorApp);
};

} // namespace quon
