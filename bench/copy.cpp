// Copy, move and delete by the local engine, each beside the coreutils tool
// doing the same work: cp -a, mv and rm -rf, on the disk and across devices.
// Ours runs as the application runs it, under an operation control of its own;
// the rounds alternate between the two sides, each going first in turn.
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "support/Peer.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/statvfs.h>

using namespace quon;
using namespace quon::bench;

namespace {

constexpr int runs = 5;
constexpr int moveRuns = 3; // each run of a move or delete first lays out a fresh tree
// A delete on the disk waits for the disk: ext4 mounted with `discard` trims the
// blocks of each file as it goes, so the time swings with the host's disk. The
// same delete on /dev/shm shows the cost of the walk alone.
constexpr int deleteRuns = 5;

QString quoted(const QString& path)
{
    return u'\'' + path + u'\'';
}

// A fresh empty folder at `path`.
void emptyFolder(const QString& path)
{
    shell(QStringLiteral("rm -rf %1 && mkdir -p %1 && sync").arg(quoted(path)));
}

int64_t freeBytes(const char* path)
{
    struct statvfs info { };
    return ::statvfs(path, &info) == 0 ? int64_t(info.f_bavail) * int64_t(info.f_frsize) : 0;
}

// Runs one operation of ours to its end the way the application does: under a
// fresh operation control bound to the calling thread, which the engine takes along.
template<typename Start> void underControl(Start start)
{
    OperationControl::Scope scope(std::make_shared<OperationControl>());
    start().waitForFinished();
}

void compareCopy(FileOperator& engine, const QString& what, const QString& source, const QString& into)
{
    const Paired times = alternate(
        runs, [&] { underControl([&] { return engine.copy({source}, into); }); },
        QStringLiteral("cp -a %1 %2").arg(quoted(source), quoted(into)), [&] { emptyFolder(into); });
    report(what, times, QStringLiteral("cp -a"));
}

} // namespace

int main()
{
    const QByteArray root = qgetenv("QUON_BENCH_DIR");
    if (root.isEmpty()) {
        std::fprintf(stderr, "bench_copy: QUON_BENCH_DIR is not set\n");
        return 1;
    }
    const QString disk = QString::fromLocal8Bit(root) + QStringLiteral("/copy");
    QTemporaryDir shmDir(QStringLiteral("/dev/shm/quonbench-XXXXXX"));
    const QString shm = shmDir.path();
    // The big file is 1 GiB unless /dev/shm cannot hold two copies of it.
    const int64_t bigSize = freeBytes("/dev/shm") > (int64_t(5) << 30) ? (int64_t(1) << 30) : (int64_t(256) << 20);
    const QString big = disk + QStringLiteral("/big.bin");
    const QString tree = disk + QStringLiteral("/tree");
    shell(
        QStringLiteral("mkdir -p %1 && head -c %2 /dev/urandom > %3").arg(quoted(disk)).arg(bigSize).arg(quoted(big)));
    // 20,000 small files in 200 folders.
    shell(QStringLiteral(
        "python3 -c \"import os,sys\nfor d in range(200):\n p=os.path.join(sys.argv[1],'d%03d'%d); "
        "os.makedirs(p)\n for f in range(100):\n  open(os.path.join(p,'f%03d'%f),'wb').write(os.urandom(700+f))\" %1")
              .arg(quoted(tree)));
    std::printf("big file: %lld MiB; tree: 20000 files in 200 folders; load average %s\n", (long long)(bigSize >> 20),
        qPrintable(loadAverage()));
    std::printf("medians of wall time; ratio of the medians; paired: median of each round's ratio; cpu: median\n"
                "processor time, ours/the tool's (ratio)\n");
    std::printf("a tool's times include starting it through /bin/sh: %.1f ms for `true`\n",
        medianShellMs(9, QStringLiteral("true")));

    FileOperator engine;
    const QString onDisk = disk + QStringLiteral("/out");
    const QString onShm = shm + QStringLiteral("/out");
    compareCopy(engine, QStringLiteral("copy big file, same disk"), big, onDisk);
    compareCopy(engine, QStringLiteral("copy tree, same disk"), tree, onDisk);
    compareCopy(engine, QStringLiteral("copy big file, disk to /dev/shm"), big, onShm);
    compareCopy(engine, QStringLiteral("copy tree, disk to /dev/shm"), tree, onShm);
    emptyFolder(onShm);

    // A move across devices copies, verifies and removes; each run moves a fresh copy.
    const QString moving = disk + QStringLiteral("/moving");
    const QString prepareMove = QStringLiteral("rm -rf %1 %2 && mkdir -p %2 && cp -a %3 %1 && sync")
                                    .arg(quoted(moving), quoted(onShm), quoted(tree));
    const Paired move = alternate(
        moveRuns, [&] { underControl([&] { return engine.move({moving}, onShm); }); },
        QStringLiteral("mv %1 %2").arg(quoted(moving), quoted(onShm)), [&] { shell(prepareMove); });
    report(QStringLiteral("move tree, disk to /dev/shm"), move, QStringLiteral("mv"));

    const QString doomed = disk + QStringLiteral("/doomed");
    const QString prepareDelete = QStringLiteral("rm -rf %1 && cp -a %2 %1 && sync").arg(quoted(doomed), quoted(tree));
    const Paired removal = alternate(
        deleteRuns, [&] { underControl([&] { return engine.remove({doomed}); }); },
        QStringLiteral("rm -rf %1").arg(quoted(doomed)), [&] { shell(prepareDelete); });
    report(QStringLiteral("delete tree"), removal, QStringLiteral("rm -rf"));

    // The same tree laid out on /dev/shm for each run (cp -a is slow there: it
    // maps and unmaps a buffer per file), then deleted.
    const QString doomedShm = shm + QStringLiteral("/doomed");
    const Paired removalShm = alternate(
        deleteRuns, [&] { underControl([&] { return engine.remove({doomedShm}); }); },
        QStringLiteral("rm -rf %1").arg(quoted(doomedShm)),
        [&] {
            shell(QStringLiteral("rm -rf %1").arg(quoted(doomedShm)));
            engine.copy({tree}, shm, QStringList {QStringLiteral("doomed")}).waitForFinished();
        });
    report(QStringLiteral("delete tree on /dev/shm"), removalShm, QStringLiteral("rm -rf"));

    shell(QStringLiteral("rm -rf %1").arg(quoted(disk)));
    std::printf("load average at the end %s\n", qPrintable(loadAverage()));
    return 0;
}
