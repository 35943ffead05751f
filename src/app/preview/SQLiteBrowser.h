#pragma once

#include <QString>

namespace quon {

// The SQLite file browser; for now only its test of what it can open.
class SQLiteBrowser {
public:
    // The file starts with SQLite's 16-byte header, whatever its name.
    static bool isDatabase(const QString& path);
};

} // namespace quon
