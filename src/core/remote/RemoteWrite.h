#pragma once

#include <QByteArray>
#include <QString>

namespace quon {

class SFTPSession;

// The editor's save of a whole remote file. The live file is never truncated:
// the new content goes to a staging name beside it with the old file's
// permissions and then takes its place, so a save cut short leaves the old
// content. Where the folder refuses a new file, or the new file would change
// hands (saving as root over another user's file), the bytes are written over
// the old ones in place and the size cut afterwards.
namespace RemoteWrite {

void save(const QByteArray& data, const QString& path, SFTPSession& session);

} // namespace RemoteWrite

} // namespace quon
