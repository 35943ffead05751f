#pragma once

#include <QString>

namespace quon {

// Moving items to the Trash as the freedesktop.org Trash specification has it:
// the home trash for items on its file system, else the trash at the top of
// the item's own file system ("$topdir/.Trash/$uid" when the administrator
// made ".Trash" sticky, else "$topdir/.Trash-$uid"). An item is only ever
// renamed into a trash; never copied and deleted.
class Trash {
public:
    // Trashes the item at `path` and returns where it now lies. Throws
    // FileOperationError::failed with `path` and the error number.
    static QString move(const QString& path);
};

} // namespace quon
