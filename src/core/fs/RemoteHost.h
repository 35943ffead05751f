#pragma once

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace quon {

// The host part of a remote place: an SFTP login, or the fixed root-mode host.
struct RemoteHost {
    std::optional<QString> user; // never empty: an empty user is stored as absent
    QString host; // an IPv6 address without its brackets
    std::optional<int> port;
    bool sudo = false; // set only for `root()`

    RemoteHost() = default;
    RemoteHost(std::optional<QString> user, QString host, std::optional<int> port);

    // The local disk entered as the superuser.
    static RemoteHost root();

    // The host as written after "sftp://": "ann@[fe80::1]:2222"; "root" for root mode.
    QString authority() const;

    // Reads "[user@]host[:port]" or "[user@][v6]:port"; nothing for text it refuses.
    // A user or host starting with "-" is refused: it would reach ssh as an option.
    static std::optional<RemoteHost> parse(QStringView text);

    friend bool operator==(const RemoteHost&, const RemoteHost&) = default;
};

size_t qHash(const RemoteHost& host, size_t seed = 0) noexcept;

} // namespace quon
