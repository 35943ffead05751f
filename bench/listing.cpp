// Lists a folder of 100,000 entries with the bulk lister and sorts it by name,
// beside `ls -l`, which also reads and stats every entry.
#include "core/base/FileName.h"
#include "core/fs/BulkLister.h"
#include "core/fs/EntrySort.h"
#include "support/Peer.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int entries = 100000;
constexpr int runs = 7;

void fail(const char* what)
{
    std::perror(what);
    std::exit(1);
}

// Mostly files of varied names and sizes, some folders and links, like a big download folder.
void generate(const QString& path)
{
    QDir().mkpath(path);
    const int root = ::open(quon::FileName::encode(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        fail("open");
    for (int i = 0; i < entries; ++i) {
        const QByteArray index = QByteArray::number(i);
        if (i % 50 == 0) {
            if (::mkdirat(root, QByteArray("Folder " + index).constData(), 0755) != 0)
                fail("mkdirat");
        } else if (i % 50 == 1) {
            const QByteArray target = "report-" + QByteArray::number(i + 1) + ".pdf";
            if (::symlinkat(target.constData(), root, QByteArray("link-" + index).constData()) != 0)
                fail("symlinkat");
        } else {
            const QByteArray name = QByteArray(i % 3 ? "report-" : "IMG_") + index + (i % 3 ? ".pdf" : ".JPG");
            const int fd = ::openat(root, name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0)
                fail("openat");
            if (::ftruncate(fd, (i * 7919) % 100000) != 0)
                fail("ftruncate");
            ::close(fd);
        }
    }
    ::close(root);
}

} // namespace

int main()
{
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString path = QString::fromLocal8Bit(scratch ? scratch : "/tmp") + QStringLiteral("/listing");
    generate(path);

    const quon::BulkLister lister;
    QList<quon::FileEntry> rows = lister.list(path); // warms the caches for everyone
    if (rows.size() != entries) {
        std::fprintf(stderr, "listed %lld of %d entries\n", static_cast<long long>(rows.size()), entries);
        return 1;
    }

    const QString quoted = u'\'' + path + u'\'';
    const double lsUnsorted = quon::bench::medianShellMs(runs, QStringLiteral("ls -l -U ") + quoted);
    const double lsVersion = quon::bench::medianShellMs(runs, QStringLiteral("ls -l -v ") + quoted);
    const double listOnly = quon::bench::medianMs(runs, [&] { rows = lister.list(path); });
    const double listAndSort = quon::bench::medianMs(
        runs, [&] { rows = quon::EntrySort(quon::EntrySort::name).sorted(lister.list(path), true, true); });

    quon::bench::report(QStringLiteral("list 100,000 entries"), listOnly, QStringLiteral("ls -l -U"), lsUnsorted);
    quon::bench::report(
        QStringLiteral("list + sort by name, 100,000 entries"), listAndSort, QStringLiteral("ls -l -U"), lsUnsorted);
    quon::bench::report(
        QStringLiteral("list + sort by name, 100,000 entries"), listAndSort, QStringLiteral("ls -l -v"), lsVersion);
    return 0;
}
