#pragma once

class QPainter;

namespace quon {

class FileListTableView;

// While a file table is scrolled sideways, its name column is drawn once more at
// the left edge, over the columns scrolled under it, so every row still shows
// whose it is. Rows are selected whole, so a click there reaches the right row.
namespace PinnedNames {

// The name column; -1 when the table shows none.
int column(const FileListTableView& table);
// The width of the pinned names: none while the table is not scrolled sideways
// or has no name column shown; never more than half the table.
int width(const FileListTableView& table);
// Draws the pinned names over the rows, after the table drew itself.
void paint(const FileListTableView& table, QPainter& painter);

} // namespace PinnedNames

} // namespace quon
