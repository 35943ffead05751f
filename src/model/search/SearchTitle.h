#pragma once

#include "model/panel/SearchResults.h"

#include <QString>

namespace quon {

// The header of a search listing: ‘“*.txt” in /tmp/x — 3 found, searching…’;
// `found` is the number of rows other than "..".
QString searchTitle(const SearchResults& results, qsizetype found);

} // namespace quon
