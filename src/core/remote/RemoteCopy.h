#pragma once

#include "core/fs/RemoteHost.h"
#include "core/fs/VirtualPath.h"
#include "core/sftp/SFTPAttributes.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

class SFTPSession;

// The steps that copy and move items into, out of and within a host, one item
// with everything below it at a time. They run on an SFTP worker with the
// operation's control bound: they ask its overwrite policy about every clash,
// merge folders into folders, report progress and obey pause and stop. A
// replaced item is never written in place: staging names and renames keep the
// old one whole until the new one is complete.
namespace RemoteCopy {

// The names the items land under: `naming` trimmed and checked, else each item's own leaf.
QStringList names(const QList<VirtualPath>& items, const std::optional<QStringList>& naming);

// `known`: the item's attributes as its folder's listing gave them, which spares asking again.
void download(const QString& remote, const QString& local, SFTPSession& session, const RemoteHost& host,
    const std::optional<SFTPAttributes>& known = std::nullopt);
// `intoNew`: the remote folder was just made by this copy, so nothing can be in the way.
void upload(
    const QString& local, const QString& remote, SFTPSession& session, const RemoteHost& host, bool intoNew = false);
void move(const QString& item, const QString& target, SFTPSession& session, const RemoteHost& host);
// Puts `source` in the place of `target` by two renames, never renaming onto an existing name.
void replace(const QString& target, const QString& source, SFTPSession& session);
// Removes an item with everything below it; links are removed, never followed.
void remove(const QString& path, SFTPSession& session);

// The item's attributes, links not followed; nothing when the host says it is
// not there or refuses to say. A lost connection is thrown.
std::optional<SFTPAttributes> existing(SFTPSession& session, const QString& path);

} // namespace RemoteCopy

} // namespace quon
