#pragma once

#include <QByteArray>
#include <optional>

// Extended attributes of local items. Paths are encoded file names (see
// FileName.h); symbolic links are never followed.
namespace quon::ExtendedAttributes {

// The value of `name` on the item at `path`; nothing when the attribute is
// absent, empty or unreadable.
std::optional<QByteArray> read(const QByteArray& path, const char* name);

// Sets `name` to `value` on the item at `path`; 0 or the error number.
int write(const QByteArray& path, const char* name, const QByteArray& value);

// Copies every attribute of the item at `from` onto the open file `to`,
// access ACLs included; 0 or the error number of the first failure. An item
// on a file system without attributes has none to copy.
int copyAll(const QByteArray& from, int to);

// The names of the attributes of the open item `fd`, each ended by a zero
// byte, however long the list; 0 or the error number.
int listNames(int fd, QByteArray& names);

// The value of `name` on the open item `fd`; 0 or the error number.
int readValue(int fd, const char* name, QByteArray& value);

} // namespace quon::ExtendedAttributes
