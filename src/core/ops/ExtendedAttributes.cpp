#include "core/ops/ExtendedAttributes.h"

#include <QList>
#include <cerrno>
#include <sys/xattr.h>

namespace quon::ExtendedAttributes {

namespace {

// Fills `out` through `get(buffer, size)`, which answers the size it needs
// when given no buffer; the value may grow between the two calls, so ERANGE
// asks again. 0 or the error number.
template<typename Get> int readInto(QByteArray& out, Get get)
{
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return errno;
        out.resize(size);
        const ssize_t got = get(out.data(), out.size());
        if (got >= 0) {
            out.truncate(got);
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
}

int readValue(const QByteArray& path, const char* name, QByteArray& out)
{
    return readInto(out, [&](char* buffer, size_t size) { return ::lgetxattr(path.constData(), name, buffer, size); });
}

} // namespace

std::optional<QByteArray> read(const QByteArray& path, const char* name)
{
    QByteArray value;
    if (readValue(path, name, value) != 0 || value.isEmpty())
        return std::nullopt;
    return value;
}

int write(const QByteArray& path, const char* name, const QByteArray& value)
{
    return ::lsetxattr(path.constData(), name, value.constData(), value.size(), 0) == 0 ? 0 : errno;
}

int copyAll(const QByteArray& from, int to)
{
    QByteArray names;
    const int listed
        = readInto(names, [&](char* buffer, size_t size) { return ::llistxattr(from.constData(), buffer, size); });
    if (listed != 0)
        return listed == ENOTSUP ? 0 : listed;
    // The list is a run of names, each ended by a zero byte.
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value;
        if (const int code = readValue(from, name.constData(), value); code != 0) {
            if (code == ENODATA) // removed meanwhile
                continue;
            return code;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), value.size(), 0) != 0)
            return errno;
    }
    return 0;
}

int listNames(int fd, QByteArray& names)
{
    return readInto(names, [&](char* buffer, size_t size) { return ::flistxattr(fd, buffer, size); });
}

int readValue(int fd, const char* name, QByteArray& value)
{
    return readInto(value, [&](char* buffer, size_t size) { return ::fgetxattr(fd, name, buffer, size); });
}

} // namespace quon::ExtendedAttributes
