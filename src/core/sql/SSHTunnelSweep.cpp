#include "core/sql/SSHTunnel.h"

#include "core/askpass/AskpassSocket.h"
#include "core/base/FileName.h"
#include "core/fs/Scratch.h"

#include <QFile>
#include <csignal>
#include <unistd.h>

namespace quon {

namespace {

// Enough for any process id and a line end; a bigger pid file is not ours.
constexpr qint64 pidFileBytes = 32;
constexpr qint64 statBytes = 4096;
constexpr qint64 commandLineBytes = 1 << 20;
const QByteArray ownerName = QByteArrayLiteral("quondeck");

QByteArray readAtMost(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

QByteArray readProcess(pid_t pid, const char* entry, qint64 bytes)
{
    return readAtMost(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1StringView(entry)), bytes);
}

// The decimal process id in the folder's pid file; none when it is not one.
std::optional<pid_t> recordedProcess(const QString& folder)
{
    bool ok = false;
    const int pid = readAtMost(folder + u"/pid", pidFileBytes).trimmed().toInt(&ok, 10);
    return ok ? std::optional<pid_t>(pid) : std::nullopt;
}

struct ProcessFacts {
    pid_t parent;
    QByteArray commandLine; // its arguments joined by spaces
};

std::optional<ProcessFacts> processFacts(pid_t pid)
{
    // The name in brackets may hold spaces and brackets: the fields start after the last ')'.
    const QByteArray stat = readProcess(pid, "stat", statBytes);
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    bool ok = false;
    const int parent = fields.size() > 1 ? fields[1].toInt(&ok) : 0;
    if (!ok)
        return std::nullopt;
    QByteArray commandLine = readProcess(pid, "cmdline", commandLineBytes);
    commandLine.replace('\0', ' ');
    return ProcessFacts {parent, commandLine};
}

// A program that runs on: this one, or another copy of it. An orphan is
// adopted by init or a user's service manager, never by one of these.
bool isRunningOwner(pid_t parent)
{
    return parent == ::getpid() || readProcess(parent, "comm", statBytes).trimmed() == ownerName;
}

} // namespace

void SSHTunnel::sweepLeftovers()
{
    const QString base = AskpassSocket::base();
    for (const QString& folder : Scratch::leftovers(folderPrefix, base, 0)) {
        const std::optional<pid_t> pid = recordedProcess(folder);
        const std::optional<ProcessFacts> facts = pid && *pid > 1 ? processFacts(*pid) : std::nullopt;
        // Only the folder's own ssh is signalled: its command line names the socket.
        if (facts && facts->commandLine.contains(FileName::encode(QString(folder + u"/s")))) {
            if (isRunningOwner(facts->parent))
                continue;
            ::kill(*pid, SIGTERM);
        }
        Scratch::remove(folder, folderPrefix, base);
    }
}

} // namespace quon
