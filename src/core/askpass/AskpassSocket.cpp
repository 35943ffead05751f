/*
 * Makes the private folder and the listening socket inside it, and clears away folders whose
 * socket is dead. The listening side and the sweep build the same address from folder + "/s", so
 * both judge a path by the same length limit. The folder check serves both too: it confirms a
 * folder just made and keeps the sweep off folders that are not ours.
 */
#include "core/askpass/AskpassSocket.h"

#include "core/askpass/AskpassError.h"
#include "core/base/FileName.h"
#include "core/fs/Scratch.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::AskpassSocket {

namespace {

constexpr int backlog = 4;

bool isPrivateFolder(const QByteArray& path)
{
    // lstat does not follow a symbolic link, so a link to a proper folder fails the test for a
    // directory. The mask 07777 takes in the setuid, setgid and sticky bits, so 01700 is refused
    // as well as 0755.
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 07777) == 0700;
}

} // namespace

QString base()
{
    const QString runtime = FileName::decode(qgetenv("XDG_RUNTIME_DIR"));
    return runtime.startsWith(u'/') ? runtime : Scratch::temporary();
}

bool address(const QByteArray& path, sockaddr_un& address, socklen_t& length)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() > longestPath)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // The 1 counts the closing zero byte, which the memset left behind the copied path: for a path
    // of 20 bytes the length is the offset of sun_path + 21.
    length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()) + 1);
    return true;
}

void makePrivateFolder(const QString& directory)
{
    const QByteArray folder = FileName::encode(directory);
    if (::mkdir(folder.constData(), 0700) != 0)
        throw AskpassError(errno, directory);
    // The name was free a moment ago; whatever stands there now must be what we made.
    if (!isPrivateFolder(folder))
        throw AskpassError(EPERM, directory);
}

UniqueFd listen(const QString& directory)
{
    makePrivateFolder(directory);
    const QByteArray folder = FileName::encode(directory);
    const QByteArray path = folder + "/s";
    sockaddr_un where;
    socklen_t length = 0;
    if (!address(path, where, length))
        throw AskpassError(ENAMETOOLONG, FileName::decode(path));
    // Non-blocking, so that accept returns at once if a connection that poll reported is gone by
    // then.
    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.valid())
        throw AskpassError(errno, FileName::decode(path));
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&where), length) != 0
        || ::listen(listener.get(), backlog) != 0)
        throw AskpassError(errno, FileName::decode(path));
    return listener;
}

void sweepLeftovers(const QString& base)
{
    for (const QString& folder : Scratch::leftovers(folderPrefix, base, 0)) {
        const QByteArray path = FileName::encode(folder) + "/s";
        sockaddr_un where;
        socklen_t length = 0;
        if (!isPrivateFolder(FileName::encode(folder)) || !address(path, where, length))
            continue;
        const UniqueFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!probe.valid())
            continue;
        // A socket that still accepts belongs to another running copy of the program.
        if (::connect(probe.get(), reinterpret_cast<const sockaddr*>(&where), length) == 0)
            continue;
        // Refused means that nobody listens any more, and a missing socket file that the folder
        // never got one or lost it. Other errors prove neither, so the folder stays.
        if (errno == ECONNREFUSED || errno == ENOENT || errno == ENOTSOCK)
            Scratch::remove(folder, folderPrefix, base);
    }
}

} // namespace quon::AskpassSocket
