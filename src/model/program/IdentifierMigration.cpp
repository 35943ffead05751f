/*
 * Copies settings from a former settings file into the present one, then sets a marker that stops
 * later runs.
 */
#include "model/program/IdentifierMigration.h"

#include "model/settings/UserDefaults.h"

#include <QFileInfo>

namespace quon::IdentifierMigration {

QStringList formerDomains()
{
    // The program kept its settings in a lower-case folder before.
    const QString configHome = QFileInfo(QFileInfo(UserDefaults::standardPath()).absolutePath()).absolutePath();
    // The inner absolutePath() above is the settings file's folder and the outer one its parent,
    // so the former folder is sought beside the present one.
    return {configHome + QStringLiteral("/quondeck/quondeck.json")};
}

void run(UserDefaults& into, const QStringList& formerPaths)
{
    const QString current = into.filePath();
    if (current.isEmpty() || formerPaths.contains(current))
        return;
    const QString markerKey = marker.toString();
    if (into.flagObject(markerKey) == true)
        return;
    // Tested before the marker is set, as the marker is itself a key and would make the settings
    // look used.
    if (into.keys().isEmpty()) {
        for (const QString& path : formerPaths) {
            if (!QFileInfo(path).isFile())
                continue;
            const UserDefaults former(path);
            const QStringList keys = former.keys();
            if (keys.isEmpty())
                continue;
            for (const QString& key : keys)
                into.set(key, former.object(key));
            break;
        }
    }
    into.set(markerKey, true);
}

} // namespace quon::IdentifierMigration
