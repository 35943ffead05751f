#pragma once

#include <QString>
#include <cstdint>
#include <sys/stat.h>

namespace quon {

// One name clash: the item to be placed and the item in its way.
struct Conflict {
    struct Side {
        QString path;
        int64_t size = 0; // 0 for a local folder
        int64_t modified = 0; // whole seconds since 1970
        bool isDirectory = false;

        Side() = default;
        Side(QString path, int64_t size, int64_t modified, bool isDirectory);
        // From the item's own status (a final link not followed): a link to a
        // folder is no folder.
        Side(const QString& localPath, const struct stat& info);

        QString name() const;
        friend bool operator==(const Side&, const Side&) = default;
    };

    Side source;
    Side target;

    // False when a folder meets something that is not a folder.
    bool canOverwrite() const { return source.isDirectory == target.isDirectory; }
    friend bool operator==(const Conflict&, const Conflict&) = default;
};

} // namespace quon
