#pragma once

#include "core/fs/VirtualPath.h"
#include "core/search/FileSearchQuery.h"

#include <QHash>
#include <QString>

namespace quon {

// What a panel in search-results mode shows: the query, the folder searched
// under, each row's real place by row name, and how far the walk is.
struct SearchResults {
    FileSearchQuery query;
    VirtualPath root;
    QHash<QString, VirtualPath> items;
    bool running = true;
    QString scanning; // the place the walk reported from last

    bool operator==(const SearchResults&) const = default;
};

} // namespace quon
