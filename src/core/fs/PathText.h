#pragma once

#include <QString>
#include <optional>

// Operations on path text. Paths are decoded file names (see FileName.h) and
// compare exactly; nothing here looks at the file system except where noted.
namespace quon::PathText {

// `path` + "/" + `component` with repeated "/" collapsed and no trailing "/".
// Appending to "" gives the component alone.
QString appendingComponent(const QString& path, const QString& component);

// "/tmp/a" and "/tmp/a/" give "/tmp", "/tmp" gives "/", "/" stays "/", and a
// single relative component gives "".
QString deletingLastComponent(const QString& path);

// The last component; a trailing "/" is ignored and "/" alone stays "/".
QString lastComponent(const QString& path);

// The text after the last "." of the last component, as QFileInfo::suffix
// gives it without making a QFileInfo: ".bashrc" gives "bashrc", "a." and
// "dir.d/" none. A view into `path`.
QStringView suffix(QStringView path);

// Whether `path` is `folder` or lies below it: it is `folder` followed by "/"
// and more ("/a" lies below "/"; "a/bc" does not lie below "a/b"). Text only:
// no link is resolved, and "a/" and "a" are different texts.
bool isAtOrBelow(QStringView path, QStringView folder);

// "~" and "~/x" in the user's home folder, "~name/x" in that user's; other
// text, and "~name" of an unknown user, comes back unchanged. Reads $HOME and
// the user database.
QString expandingTilde(const QString& path);

// The absolute path of an existing item with every link resolved; nothing
// when it is missing. Reads the file system.
std::optional<QString> realPath(const QString& path);

// Expands a leading tilde, drops empty and "." components and a trailing "/",
// and resolves ".." in absolute paths against the real parent of the folder
// before it when that folder exists (following links), textually otherwise.
QString standardized(const QString& path);

} // namespace quon::PathText
