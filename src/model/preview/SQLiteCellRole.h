#pragma once

#include <Qt>

namespace quon {

// The role by which the database preview's models mark a cell that is drawn in the
// placeholder colour: counts, blobs and NULLs.
inline constexpr int sqliteDimRole = Qt::UserRole + 1;

} // namespace quon
