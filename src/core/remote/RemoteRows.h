#pragma once

#include "core/fs/FileEntry.h"
#include "core/fs/RemoteHost.h"
#include "core/ops/Conflict.h"
#include "core/sftp/SFTPAttributes.h"

#include <QString>
#include <QUrl>
#include <optional>

// How remote attributes become the rows, clash sides and addresses the rest of
// the program knows.
namespace quon::RemoteRows {

// A listing row of `name` from its attributes (a link's target's, when it was resolved).
FileEntry row(const QString& name, const SFTPAttributes& attributes, bool isSymlink,
    std::optional<QString> ownerLabel = std::nullopt);

// "owner:group" from the `ls -l` line a host sends beside each name; nothing
// when the line has fewer than four words.
std::optional<QString> ownerLabel(const QString& longName);

// The size a row shows: nothing for folders, capped at the largest signed 64-bit value.
int64_t size(const SFTPAttributes& attributes);

// One side of a name clash on the host, named by its display text; links are not followed.
Conflict::Side side(const QString& path, const SFTPAttributes& attributes, const RemoteHost& host);

// The address a fetched file's mark names: user, host, port and path, never a password.
QUrl origin(const RemoteHost& host, const QString& path);

} // namespace quon::RemoteRows
