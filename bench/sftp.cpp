// The SFTP client beside OpenSSH's sftp, over one transport: the real
// sftp-server on pipes, without ssh, so only the clients differ. Each round
// starts a fresh server on both sides. sftp runs once with our window
// (-R 32 -B 32768) and once with its default.
#include "core/sftp/SFTPSession.h"
#include "support/BigFolder.h"
#include "support/Peer.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/statvfs.h>

using namespace quon;
using namespace quon::bench;

namespace {

constexpr int rounds = 5;
const QString server = QStringLiteral("/usr/lib/openssh/sftp-server");

QString quoted(const QString& path)
{
    return u'\'' + path + u'\'';
}

int64_t freeBytes(const char* path)
{
    struct statvfs info { };
    return ::statvfs(path, &info) == 0 ? int64_t(info.f_bavail) * int64_t(info.f_frsize) : 0;
}

// One batch file for sftp -b, holding `command`.
QString batch(const QString& folder, const QString& name, const QString& command)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(command.toUtf8() + '\n') < 0) {
        std::fprintf(stderr, "bench_sftp: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

// Ours beside sftp with our window and with its default, for one batch command.
void compare(const QString& what, const std::function<void()>& ours, const QString& batchFile,
    const std::function<void()>& prepare)
{
    const QString peer = QStringLiteral("sftp -q -D %1 %2 -b %3").arg(server);
    const Paired window
        = alternate(rounds, ours, peer.arg(QStringLiteral("-R 32 -B 32768"), quoted(batchFile)), prepare);
    report(what, window, QStringLiteral("sftp -R 32 -B 32768"));
    const Paired standard = alternate(rounds, ours, peer.arg(QString(), quoted(batchFile)), prepare);
    report(what, standard, QStringLiteral("sftp (default -R 64)"));
}

} // namespace

int main()
{
    QTemporaryDir shmDir(QStringLiteral("/dev/shm/quonbench-sftp-XXXXXX"));
    if (!shmDir.isValid()) {
        std::fprintf(stderr, "bench_sftp: no folder on /dev/shm\n");
        return 1;
    }
    const QString shm = shmDir.path();
    // 1 GiB, unless /dev/shm cannot hold three of it.
    const int64_t bigSize = freeBytes("/dev/shm") > (int64_t(4) << 30) ? (int64_t(1) << 30) : (int64_t(256) << 20);
    const QString big = shm + QStringLiteral("/big.bin");
    const QString got = shm + QStringLiteral("/got.bin");
    const QString put = shm + QStringLiteral("/put.bin");
    const QString folder = shm + QStringLiteral("/folder");
    shell(QStringLiteral("head -c %1 /dev/urandom > %2").arg(bigSize).arg(quoted(big)));
    makeBigFolder(folder, 100000);
    std::printf("big file: %lld MiB on /dev/shm; folder: 100000 entries; load average %s\n", (long long)(bigSize >> 20),
        qPrintable(loadAverage()));
    std::printf("medians of wall time, each round starting its own sftp-server; cpu: ours is this process,\n"
                "sftp's is sftp with its server\n");

    const auto removeTargets = [&] { shell(QStringLiteral("rm -f %1 %2").arg(quoted(got), quoted(put))); };
    compare(
        QStringLiteral("get 1 file"), [&] { SFTPSession(server, {}).download(big, got); },
        batch(shm, QStringLiteral("get.batch"), QStringLiteral("get %1 %2").arg(quoted(big), quoted(got))),
        removeTargets);
    compare(
        QStringLiteral("put 1 file"), [&] { SFTPSession(server, {}).upload(big, put); },
        batch(shm, QStringLiteral("put.batch"), QStringLiteral("put %1 %2").arg(quoted(big), quoted(put))),
        removeTargets);
    qsizetype listed = 0;
    compare(QStringLiteral("ls -l of 100000 entries"),
        [&] { listed = SFTPSession(server, {}).listDirectory(folder).size(); },
        batch(shm, QStringLiteral("ls.batch"), QStringLiteral("ls -l %1").arg(quoted(folder))), {});
    std::printf("entries listed: %lld; load average at the end %s\n", (long long)listed, qPrintable(loadAverage()));
    return 0;
}
