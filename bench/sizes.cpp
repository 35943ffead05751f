// The total size of a tree of 200,000 files in 2,000 folders as the folder-size
// cache computes it, beside `du -s -b` and a `find | awk` sum of file sizes.
#include "core/base/FileName.h"
#include "core/fs/DirectorySizeCache.h"
#include "support/Peer.h"

#include <QDir>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int topFolders = 20;
constexpr int foldersPerTop = 99; // 20 + 20 * 99 = 2,000 folders
constexpr int filesPerFolder = 100; // 200,000 files
constexpr int runs = 7;

// perror reads errno, so call this straight after the failing call, before anything else can
// change it. It ends the process, so callers need no error path.
void fail(const char* what)
{
    std::perror(what);
    std::exit(1);
}

// Makes one folder, whose parent must exist and which must not exist itself. The files are opened
// relative to the folder's descriptor, so its path is not resolved again for each one.
void fillFolder(const QByteArray& folder, int seed)
{
    if (::mkdir(folder.constData(), 0755) != 0)
        fail("mkdir");
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        fail("open");
    for (int i = 0; i < filesPerFolder; ++i) {
        const QByteArray name = "file-" + QByteArray::number(i) + ".dat";
        const int fd = ::openat(dir, name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0)
            fail("openat");
        // Sets a length from 0 to 65535 without writing data: seed 1, file 0 gives 100 * 7919 %
        // 65536 = 5468. The lengths are the same in each run.
        if (::ftruncate(fd, ((seed * filesPerFolder + i) * 7919LL) % 65536) != 0)
            fail("ftruncate");
        ::close(fd);
    }
    ::close(dir);
}

// The seed runs on through top folders and subfolders, 0 to 1999, so each file has its own number
// in the size formula.
void generate(const QString& path)
{
    const QByteArray root = quon::FileName::encode(path);
    if (::mkdir(root.constData(), 0755) != 0)
        fail("mkdir");
    int seed = 0;
    for (int t = 0; t < topFolders; ++t) {
        const QByteArray top = root + "/top-" + QByteArray::number(t);
        // Goes before the subfolders, since mkdir makes one level only.
        fillFolder(top, seed++);
        for (int s = 0; s < foldersPerTop; ++s)
            fillFolder(top + "/sub-" + QByteArray::number(s), seed++);
    }
}

// Waits without a time limit and reads the first tab-separated field, so "123\t/path" gives 123.
// Output that is empty or no number gives 0.
qint64 shellNumber(const QString& command)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().trimmed().split('\t').first().toLongLong();
}

} // namespace

int main()
{
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString path = QString::fromLocal8Bit(scratch ? scratch : "/tmp") + QStringLiteral("/sizes");
    // A tree left by a run that ended early would make the mkdir in generate fail.
    QDir(path).removeRecursively();
    generate(path);

    const QString quoted = u'\'' + path + u'\'';
    const QString du = QStringLiteral("du -s -b ") + quoted;
    // %.0f writes the sum in full digits; an exponent form such as 6.5e+09 would be read as 0.
    const QString findAwk = QStringLiteral("find ") + quoted
        + QStringLiteral(" -type f -printf '%s\\n' | awk '{ s += $1 } END { printf \"%.0f\\n\", s }'");

    // du also counts the folders' own blocks; the file bytes must match find's.
    const qint64 expected = shellNumber(findAwk);
    qint64 total = 0;
    // A new cache object for each run, so that no run finds a total held by the one before.
    const auto walk = [&] {
        quon::DirectorySizeCache cache(nullptr);
        total = cache.size(path).result();
    };
    walk(); // warms the caches for everyone
    // Checked before the timing, so no figures are printed for a wrong total.
    if (total != expected) {
        std::fprintf(stderr, "cache total %lld, find total %lld\n", static_cast<long long>(total),
            static_cast<long long>(expected));
        return 1;
    }

    const double ours = quon::bench::medianMs(runs, walk);
    const double duMs = quon::bench::medianShellMs(runs, du);
    const double findMs = quon::bench::medianShellMs(runs, findAwk);
    quon::bench::report(
        QStringLiteral("folder size, 200,000 files in 2,000 folders"), ours, QStringLiteral("du -s -b"), duMs);
    quon::bench::report(
        QStringLiteral("folder size, 200,000 files in 2,000 folders"), ours, QStringLiteral("find | awk"), findMs);
    std::printf("walk threads: %d\n", quon::SizeWalk::defaultThreads());
    QDir(path).removeRecursively();
    return 0;
}
