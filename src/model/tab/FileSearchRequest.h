#pragma once

#include "core/search/FileSearchQuery.h"

#include <QString>
#include <QUuid>

namespace quon {

// What the Find Files sheet is opened with; a new identifier each time, so
// every opening starts from these values.
struct FileSearchRequest {
    QUuid id = QUuid::createUuid();
    QString root; // the folder text the sheet starts with
    FileSearchQuery query;

    bool operator==(const FileSearchRequest&) const = default;
};

} // namespace quon
