#pragma once

#include <QString>
#include <QStringList>

// Temporary items: each is named by its owner's prefix plus a fresh UUID and
// lies directly in a known folder. Every deletion goes through `isOurs` first,
// so a wrong path from anywhere deletes nothing. Nothing here throws.
namespace quon::Scratch {

// The per-user folder for temporary items: $TMPDIR (else "/tmp") +
// "/quondeck-" + uid, made 0700 when missing. It is used only when it is a
// real folder of ours with mode 0700; otherwise a fresh private folder beside
// it stands in for it for the rest of the run.
QString temporary();

// `directory` + "/" + `prefix` + a new upper-case UUID. Creates nothing.
QString path(const QString& prefix, const QString& directory);

// Whether `path` is an item of `prefix` lying directly in `directory`: the
// prefix is not empty, both paths are absolute, the folder has at least two
// components, `path` has no ".." component, and its name is longer than the prefix.
bool isOurs(const QString& path, const QString& prefix, const QString& directory);

// Deletes the item (file, link or folder tree) when `isOurs` holds; true when removed.
bool remove(const QString& path, const QString& prefix, const QString& directory);

// The items of `prefix` in `directory`, in listing order, last modified more
// than `age` seconds ago; every item of the prefix when `age` <= 0.
QStringList leftovers(const QString& prefix, const QString& directory, double age);

} // namespace quon::Scratch
