/*
 * Answers questions about a process by reading its entries under /proc at the time of the call,
 * with nothing kept between calls. Each query refuses a pid of zero or below before it builds a
 * path, and a file that cannot be opened becomes an empty optional. Children come from the
 * kernel's own list where it can be read, else from a scan that compares parent pids.
 */
#include "core/terminal/ProcessInfo.h"

#include "core/base/FileName.h"

#include <QDir>
#include <QFile>
#include <limits.h>
#include <unistd.h>

namespace quon::ProcessInfo {

namespace {

QByteArray procPath(pid_t pid, const char* leaf)
{
    return "/proc/" + QByteArray::number(pid) + '/' + leaf;
}

std::optional<QByteArray> readSmall(const QByteArray& path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The fields of /proc/PID/stat after the name, which may itself hold spaces and brackets.
std::optional<QList<QByteArray>> statFields(pid_t pid)
{
    const auto stat = readSmall(procPath(pid, "stat"));
    if (!stat)
        return std::nullopt;
    const qsizetype close = stat->lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // Skips the bracket and the space after it, so field 0 is the state and field 1 the parent: "7
    // (a) b) S 1 7" gives "S", "1", "7".
    return stat->mid(close + 2).split(' ');
}

} // namespace

std::optional<QString> workingFolder(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(procPath(pid, "cwd").constData(), target, sizeof target);
    // readlink cuts a long target silently, so a completely filled buffer counts as failure.
    if (length <= 0 || length == sizeof target)
        return std::nullopt;
    const QByteArray bytes(target, length);
    if (bytes.front() != '/' || bytes.endsWith(" (deleted)"))
        return std::nullopt;
    return FileName::decode(bytes);
}

std::optional<QString> name(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    auto comm = readSmall(procPath(pid, "comm"));
    if (!comm)
        return std::nullopt;
    if (comm->endsWith('\n'))
        comm->chop(1);
    if (comm->isEmpty())
        return std::nullopt;
    return QString::fromUtf8(*comm);
}

std::optional<QList<pid_t>> children(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    const QByteArray leaf = "task/" + QByteArray::number(pid) + "/children";
    if (const auto listed = readSmall(procPath(pid, leaf.constData()))) {
        QList<pid_t> out;
        // The kernel ends the list with a space; the empty last piece converts to 0 and is
        // dropped.
        for (const QByteArray& field : listed->split(' '))
            if (const int child = field.trimmed().toInt(); child > 0)
                out.append(child);
        return out;
    }
    // Without that file: every process whose parent is `pid`.
    if (::access(procPath(pid, "stat").constData(), F_OK) != 0)
        return std::nullopt;
    // The process exists at this point, so an empty list means it has no children.
    QList<pid_t> out;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int candidate = entry.toInt();
        if (candidate <= 0)
            continue;
        // A process may end between the listing and this read; it is then passed over.
        const auto fields = statFields(candidate);
        if (fields && fields->size() > 1 && fields->at(1).toInt() == pid)
            out.append(candidate);
    }
    return out;
}

} // namespace quon::ProcessInfo
