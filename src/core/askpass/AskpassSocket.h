#pragma once

#include "core/base/UniqueFd.h"

#include <QString>
#include <sys/socket.h>
#include <sys/un.h>

namespace quon::AskpassSocket {

// Longest socket path in bytes, the same on both sides of the exchange.
constexpr int longestPath = 103;
inline const QString folderPrefix = QStringLiteral("quon-askpass-");

// Where socket folders go: $XDG_RUNTIME_DIR when set, else the private scratch folder.
QString base();

// A zero-filled address for `path` and the length to pass with it; false for
// a path over `longestPath` bytes.
bool address(const QByteArray& path, sockaddr_un& address, socklen_t& length);

// Makes `directory` (its parent must exist: a present item fails with EEXIST)
// and checks it is a real folder of ours with mode 0700. Throws AskpassError.
void makePrivateFolder(const QString& directory);

// `makePrivateFolder`, then listens on `directory` + "/s". Throws AskpassError.
UniqueFd listen(const QString& directory);

// Removes the socket folders of earlier runs in `base` whose socket no
// longer answers. In doubt a folder stays.
void sweepLeftovers(const QString& base);

} // namespace quon::AskpassSocket
