/*
 * Turns the host part of a remote address into a value and back into text. `parse` splits off the
 * user, then the port, and checks both before it builds the host; `authority` joins them again.
 * Root mode stands apart: `parse` does not set `sudo`, so the text "root" reads as an ordinary
 * host of that name, unequal to `root()`.
 */
#include "core/fs/RemoteHost.h"

#include "core/base/Blanks.h"

#include <limits>

namespace quon {

namespace {

// A decimal integer with an optional sign and nothing else; nothing on overflow.
std::optional<long long> readInteger(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    long long value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, since signed overflow is undefined: 922337203685477580 still
        // takes a final 7, but not an 8.
        if (value > (std::numeric_limits<long long>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace

RemoteHost::RemoteHost(std::optional<QString> user, QString host, std::optional<int> port)
    : user(user && !user->isEmpty() ? std::move(user) : std::nullopt), host(std::move(host)), port(port)
{
}

RemoteHost RemoteHost::root()
{
    RemoteHost root(QStringLiteral("root"), QStringLiteral("localhost"), std::nullopt);
    root.sudo = true;
    return root;
}

QString RemoteHost::authority() const
{
    if (sudo)
        return QStringLiteral("root");
    QString text;
    if (user)
        text += *user + u'@';
    // A host with a colon gets its brackets back, or its last group would read as a port.
    text += host.contains(u':') ? u'[' + host + u']' : host;
    if (port)
        text += u':' + QString::number(*port);
    return text;
}

std::optional<RemoteHost> RemoteHost::parse(QStringView text)
{
    text = trimmingBlanks(text);
    std::optional<QString> user;
    QStringView rest = text;
    // The last "@" splits, so "a@b@host" has the user "a@b"; "@host" gives an empty user, which
    // the constructor drops.
    if (const qsizetype at = text.lastIndexOf(u'@'); at >= 0) {
        user = text.left(at).toString();
        rest = text.sliced(at + 1);
    }

    QStringView host;
    std::optional<long long> port;
    const qsizetype close = rest.startsWith(u'[') ? rest.indexOf(u']', 1) : -1;
    if (close >= 0) {
        host = rest.sliced(1, close - 1);
        const QStringView after = rest.sliced(close + 1);
        if (after.startsWith(u':'))
            port = readInteger(after.sliced(1)); // an unreadable port after brackets is left out
        else if (!after.isEmpty())
            return std::nullopt;
    } else {
        // Exactly one colon means a port. "fe80::1" has two, so all of it is the host, without a
        // port.
        const qsizetype colons = rest.count(u':');
        if (colons == 1) {
            const qsizetype colon = rest.indexOf(u':');
            host = rest.left(colon);
            port = readInteger(rest.sliced(colon + 1));
            if (!port)
                return std::nullopt;
        } else {
            host = rest;
        }
    }

    host = trimmingBlanks(host);
    if (host.isEmpty() || host.contains(u'/') || host.contains(u' '))
        return std::nullopt;
    // Also keeps the narrowing to int exact. "[::1]:70000" is refused here, while "[::1]:x"
    // arrives without a port and passes.
    if (port && (*port < 1 || *port > 65535))
        return std::nullopt;
    if (host.startsWith(u'-') || (user && user->startsWith(u'-')))
        return std::nullopt;
    return RemoteHost(user, host.toString(), port ? std::optional<int>(int(*port)) : std::nullopt);
}

size_t qHash(const RemoteHost& host, size_t seed) noexcept
{
    // Covers the same fields as `==`; the has_value flags tell an absent port from port 0.
    return qHashMulti(seed, host.user.value_or(QString()), host.user.has_value(), host.host, host.port.value_or(0),
        host.port.has_value(), host.sudo);
}

} // namespace quon
