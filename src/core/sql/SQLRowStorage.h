#pragma once

#include <QtGlobal>

namespace quon {

// Memory for the cells and texts of result rows. Pieces of one huge page
// (2 MiB) are mapped on their own and advised onto huge pages; once freed,
// up to `stockLimit` of them are kept for the next result, their contents
// given up lazily (MADV_FREE): until the system runs short and takes them,
// the next million rows reuse pages that are already there, instead of the
// kernel zeroing fresh ones, which costs more than filling them.
// Other sizes come from malloc. All of it is uninitialised.
namespace SQLRowStorage {

constexpr qsizetype hugePage = qsizetype(2) << 20;
constexpr int stockLimit = 128; // 256 MiB

char* take(qsizetype size);
void give(char* bytes, qsizetype size);

} // namespace SQLRowStorage

} // namespace quon
