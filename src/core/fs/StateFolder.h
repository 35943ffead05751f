#pragma once

#include "core/fs/StateFolderError.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace quon {

// Where the program keeps its own state ("state.sqlite", "sizes.sqlite"): the
// folder named by QUON_STATE_DIR, else "Quondeck" in the user's data folder.
// Worked out and made once per process; the location stays fixed for the run.
class StateFolder {
public:
    StateFolder() = delete;

    // The folder's absolute path, made (with its parents) on first use.
    static QString path();
    static QUrl url() { return QUrl::fromLocalFile(path()); }
    // Path of "state.sqlite" in it; every store on the state database opens this.
    static QString database();

    // Why the folder could not be made on first use, if it could not. The stores
    // in it then fail to open on their own; the application shows this at start.
    static std::optional<StateFolderError> problem();

    // The location for an environment (`variable` reads one variable's bytes,
    // null when unset) and a working folder that relative paths resolve against.
    static QString locate(const std::function<QByteArray(const char*)>& variable, const QString& workingFolder);

    // Makes `folder` and any missing parents; an existing folder is fine.
    // Throws StateFolderError when something else stands in the way.
    static void make(const QString& folder);
};

} // namespace quon
