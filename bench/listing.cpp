// Lists a folder of 100,000 entries with the bulk lister and sorts it by name,
// beside `ls -l`, which also reads and stats every entry.
#include "core/fs/BulkLister.h"
#include "core/fs/EntrySort.h"
#include "support/BigFolder.h"
#include "support/Peer.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Fills the scratch folder, lists it once untimed, and gives up with exit status 1 unless the row
// count is right, so no time is printed for a partial listing. Four medians follow, two of shell
// commands and two of in-process calls, and are printed as three pairs.
constexpr int entries = 100000;
constexpr int runs = 7;

} // namespace

int main()
{
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString path = QString::fromLocal8Bit(scratch ? scratch : "/tmp") + QStringLiteral("/listing");
    quon::bench::makeBigFolder(path, entries);

    const quon::BulkLister lister;
    QList<quon::FileEntry> rows = lister.list(path); // warms the caches for everyone
    if (rows.size() != entries) {
        std::fprintf(stderr, "listed %lld of %d entries\n", static_cast<long long>(rows.size()), entries);
        return 1;
    }

    const QString quoted = u'\'' + path + u'\'';
    // -U leaves the names in directory order, so this ls pays for no sorting; -v below adds a
    // natural-order sort by name.
    const double lsUnsorted = quon::bench::medianShellMs(runs, QStringLiteral("ls -l -U ") + quoted);
    const double lsVersion = quon::bench::medianShellMs(runs, QStringLiteral("ls -l -v ") + quoted);
    const double listOnly = quon::bench::medianMs(runs, [&] { rows = lister.list(path); });
    // The folder is listed again inside the timed lambda, since sorting rows that are already in
    // order would be a different job.
    const double listAndSort = quon::bench::medianMs(
        runs, [&] { rows = quon::EntrySort(quon::EntrySort::name).sorted(lister.list(path), true, true); });

    quon::bench::report(QStringLiteral("list 100,000 entries"), listOnly, QStringLiteral("ls -l -U"), lsUnsorted);
    quon::bench::report(
        QStringLiteral("list + sort by name, 100,000 entries"), listAndSort, QStringLiteral("ls -l -U"), lsUnsorted);
    quon::bench::report(
        QStringLiteral("list + sort by name, 100,000 entries"), listAndSort, QStringLiteral("ls -l -v"), lsVersion);
    return 0;
}
