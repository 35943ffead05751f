#pragma once

#include "core/fs/VirtualPath.h"

#include <QSet>
#include <QString>
#include <QUuid>

namespace quon {

// What the new-folder sheet is opened with.
struct NewFolderRequest {
    QUuid id = QUuid::createUuid();
    VirtualPath parent; // the folder to create in
    QSet<QString> taken; // names the sheet refuses; the local disk answers for itself

    bool operator==(const NewFolderRequest&) const = default;
};

} // namespace quon
