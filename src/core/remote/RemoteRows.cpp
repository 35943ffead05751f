/*
 * Turns the optional attributes a host reports into listing rows, clash sides and sftp addresses.
 * Rows and clash sides take their size from the same function, and absent fields fall back to zero
 * or the unknown ID.
 */
#include "core/remote/RemoteRows.h"

#include "core/fs/VirtualPath.h"

#include <limits>

namespace quon::RemoteRows {

int64_t size(const SFTPAttributes& attributes)
{
    if (attributes.kind() == FileEntry::Kind::directory || !attributes.size)
        return 0;
    // Compared as unsigned before the cast: a reported size of 2^63 would otherwise come out
    // negative.
    return int64_t(std::min<uint64_t>(*attributes.size, uint64_t(std::numeric_limits<int64_t>::max())));
}

FileEntry row(const QString& name, const SFTPAttributes& attributes, bool isSymlink, std::optional<QString> ownerLabel)
{
    return FileEntry(name, size(attributes), attributes.modifyTime.value_or(0), attributes.kind(),
        attributes.permissions.value_or(0), attributes.uid.value_or(FileEntry::unknownID),
        attributes.gid.value_or(FileEntry::unknownID), isSymlink, name.startsWith(u'.'), std::move(ownerLabel));
}

std::optional<QString> ownerLabel(const QString& longName)
{
    const QStringList words = longName.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 4)
        return std::nullopt;
    // "-rw-r--r-- 1 root wheel 120 ..." gives "root:wheel"; runs of padding spaces yield no empty
    // words, so the positions hold.
    return words[2] + u':' + words[3];
}

Conflict::Side side(const QString& path, const SFTPAttributes& attributes, const RemoteHost& host)
{
    return Conflict::Side(VirtualPath(host, path).display(), size(attributes), attributes.modifyTime.value_or(0),
        attributes.kind() == FileEntry::Kind::directory);
}

QUrl origin(const RemoteHost& host, const QString& path)
{
    QUrl url;
    url.setScheme(QStringLiteral("sftp"));
    if (host.user)
        url.setUserName(*host.user);
    url.setHost(host.host);
    if (host.port)
        url.setPort(*host.port);
    url.setPath(path);
    return url;
}

} // namespace quon::RemoteRows
