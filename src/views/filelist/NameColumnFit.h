#pragma once

class QFont;

namespace quon {

class FileListTableView;

// The name column of a file table takes the width the other shown columns
// leave. It keeps at least a quarter of the table and room for twelve
// characters; past that the table scrolls sideways, with the names pinned at
// its left edge (PinnedNames).
namespace NameColumnFit {

// The name column's width in a table `available` wide whose other shown columns take `others`.
int width(int available, int others, const QFont& font);
// Sizes the name column of `table` by that rule; nothing while it has no width yet.
void apply(FileListTableView& table);

} // namespace NameColumnFit

} // namespace quon
