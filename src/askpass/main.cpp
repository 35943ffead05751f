// quon-askpass: the password prompt that ssh, sudo and git start for
// Quondeck. It forwards its one question to the window over the askpass
// socket and prints the answer. Plain C++ and POSIX, so it starts at once.
//
// Exit status 0 when an answer was printed, 1 in every other case (no answer,
// cancelled, no server, anything malformed). Nothing goes to standard error.

#include "JsonText.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::size_t longestPath = 103;
constexpr std::size_t largestReply = 1024 * 1024;

[[noreturn]] void fail()
{
    std::_Exit(1);
}

void sendAll(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t sent = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0)
            fail();
        done += std::size_t(sent);
    }
}

void writeAll(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            fail();
        done += std::size_t(wrote);
    }
}

std::string receiveAll(int fd)
{
    std::string reply;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail();
        if (got == 0)
            return reply;
        reply.append(buffer, std::size_t(got));
        if (reply.size() > largestReply)
            fail();
    }
}

int connectTo(const char* path)
{
    const std::size_t length = std::strlen(path);
    if (length > longestPath)
        fail();
    sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path, length);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        fail();
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + length + 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0)
        fail();
    return fd;
}

} // namespace

int main(int argc, char** argv)
{
    const char* socketPath = std::getenv("QUON_ASKPASS_SOCKET");
    const char* token = std::getenv("QUON_ASKPASS_TOKEN");
    if (!socketPath || !token)
        fail();
    const char* host = std::getenv("QUON_ASKPASS_HOST");
    const char* hint = std::getenv("SSH_ASKPASS_PROMPT");

    std::string request = "{\"token\":" + quon::askpass::jsonString(token);
    request += ",\"host\":" + quon::askpass::jsonString(host ? host : "");
    request += ",\"prompt\":" + quon::askpass::jsonString(argc > 1 ? argv[1] : "");
    if (hint)
        request += ",\"hint\":" + quon::askpass::jsonString(hint);
    request += '}';

    const int fd = connectTo(socketPath);
    sendAll(fd, request);
    if (::shutdown(fd, SHUT_WR) != 0)
        fail();
    const std::optional<std::string> answer = quon::askpass::answerOf(receiveAll(fd));
    if (!answer)
        fail();
    writeAll(STDOUT_FILENO, *answer + '\n');
    return 0;
}
