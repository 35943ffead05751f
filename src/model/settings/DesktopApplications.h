#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace quon {

// The desktop's applications as its .desktop files describe them, and the
// content types GIO derives for files to find their default applications.
class DesktopApplications {
public:
    // An application: its name and its desktop file's path.
    struct App {
        QString name;
        QString desktopFile;
        bool operator==(const App&) const = default;
    };

    // The default application for a MIME type: its name and its desktop file's path.
    static std::optional<std::pair<QString, QString>> defaultFor(const QString& mimeType);
    // The name a desktop file gives its application; nothing when it is none.
    static std::optional<QString> title(const QString& desktopFile);
    // The applications that open https links, the default one first, each once.
    static QList<App> browsers();

    // The content type of a name alone, and of a name with the file's first bytes.
    static QString typeForName(const QString& name);
    static QString typeForContent(const QString& name, const QByteArray& head);
};

} // namespace quon
