#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace quon {

// An application the desktop lists: the identity GIO gives its desktop file
// (a user's copy shares it with the entry it overrides), its name, the file's
// path, and its icon as a theme name or an image's path.
struct InstalledApp {
    QString id;
    QString name;
    QString desktopFile;
    QString icon;
    bool terminal = false; // a terminal emulator

    bool operator==(const InstalledApp&) const = default;
};

// The desktop's applications as the pickers offer them.
class InstalledApps {
public:
    InstalledApps() = delete;

    // The applications the desktop shows in its menus, by name; the terminal
    // emulators alone when `terminals`.
    static QList<InstalledApp> shown(bool terminals = false);
    // The applications registered for a MIME type, in GIO's order.
    static QList<InstalledApp> forType(const QString& mimeType);
    // What the list shows for a desktop file: its entry's name, else the
    // file's own name (a missing file, or none at all).
    static QString displayName(const QString& path);
    // The program a desktop file's entry runs (its Exec's first word); none
    // when the file names none.
    static std::optional<QString> program(const QString& desktopFile);
    // The icon of a desktop file's entry; empty when it has none.
    static QString iconOf(const QString& desktopFile);
};

} // namespace quon
