#pragma once

#include <QByteArray>

namespace quon {

// rename(2) that never replaces what is at `to` (encoded file names); 0 or the
// error number, EEXIST when something is there. A file system that rejects
// RENAME_NOREPLACE (FUSE mounts, some network ones) gets a look, then a rename.
int renameNoReplace(const QByteArray& from, const QByteArray& to);
// The same for two names in the folder open as `folder`.
int renameNoReplaceAt(int folder, const QByteArray& from, const QByteArray& to);

// Moves `from` to `to` on one file system and never replaces what is at
// `to`, even where RENAME_NOREPLACE is refused: there a hard link (which
// fails on EEXIST) and an unlink of `from` take its place. 0 or the error number.
int moveNoReplace(const QByteArray& from, const QByteArray& to);

} // namespace quon
