// Find Files over a tree of 100,000 files in 1,000 folders (about 1 GiB, warm
// cache, the needle in 1 % of them): content beside rg and grep, names beside
// find and fd, and names inside a zip of 100,000 entries beside bsdtar.
#include "core/archive/ArchiveCache.h"
#include "core/search/FileSearch.h"
#include "support/Peer.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Builds two trees, one with text and one of empty files that is packed into a zip, then passes
// each search through compare. There countHits runs the search in this process and peerLines
// counts the lines a shell command prints for the same question. The two counts must agree before
// anything is timed, and a mismatch ends the process. Trees from an earlier run are removed first,
// so leftover files cannot add hits.
constexpr int folders = 1000;
constexpr int filesPerFolder = 100;
constexpr int rounds = 5;
const QByteArray needle = "QuonNeedle42";

void writeFile(const QByteArray& path, const char* data, size_t size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure too, since a cut-off file could lose its needle. An empty
    // file passes, as writing 0 bytes returns 0.
    if (fd < 0 || ::write(fd, data, size) != ssize_t(size)) {
        std::fprintf(stderr, "bench: cannot write %s\n", path.constData());
        std::exit(1);
    }
    ::close(fd);
}

// Text of lower-case words; every 100th file holds the needle once, somewhere inside.
void makeTree(const QString& root, bool withContent)
{
    QByteArray text(2 << 20, ' ');
    // A fixed seed gives the same text in every run.
    quint32 seed = 12345;
    for (char& c : text) {
        seed = seed * 1103515245u + 12345u;
        // Taken from the upper bits, because the low bits of such a generator repeat after a short
        // period. Of the 32 values, 26 give a letter, 5 a space and 1 a newline. With no digits in
        // the text, the needle cannot turn up by chance, even when case is ignored.
        const quint32 pick = (seed >> 16) % 32;
        c = pick < 26 ? char('a' + pick) : pick < 31 ? ' ' : '\n';
    }
    for (int f = 0; f < folders; ++f) {
        // Pads to three digits, so folder 7 is d007 and the last of the 1,000 is d999.
        const QByteArray folder = QString(root + u"/d%1"_qs.arg(f, 3, 10, QChar(u'0'))).toUtf8();
        QDir().mkpath(QString::fromUtf8(folder));
        for (int i = 0; i < filesPerFolder; ++i) {
            const int n = f * filesPerFolder + i;
            // Files 0, 10, 20 and so on up to 90 end in .c, which makes 10 per folder and 10,000
            // hits for *.c in the whole tree.
            const QByteArray name = folder + "/f" + QByteArray::number(i) + (i % 10 == 0 ? ".c" : ".txt");
            if (!withContent) {
                writeFile(name, "", 0);
                continue;
            }
            // Ranges from 2,048 to 18,431 bytes: n = 1 gives 2,048 + 7,919 = 9,967, and n = 3
            // gives 2,048 + 23,757 % 16,384 = 9,421.
            const size_t size = 2048 + size_t((n * 7919) % 16384);
            QByteArray data = text.mid((n * 104729) % (text.size() - 20000), qsizetype(size));
            // With 100 files per folder, n % 100 equals i, so this picks f37.txt in each folder.
            if (n % 100 == 37)
                data.replace(qsizetype(size / 2), needle.size(), needle);
            writeFile(name, data.constData(), size_t(data.size()));
        }
    }
}

// The total is read as soon as run returns, so this relies on run having reported its last batch
// by then. The stop flag is never set, so the search is not cut short.
int countHits(const quon::FileSearchQuery& query, const quon::VirtualPath& root)
{
    int hits = 0;
    std::atomic_bool stop(false);
    quon::FileSearch::run(
        query, root, [&hits](const quon::FileSearchHits& batch, const QString&) { hits += int(batch.size()); }, stop);
    return hits;
}

// Relies on the command printing one line per hit, and waits without a time limit because a search
// may outlast QProcess's default of 30 seconds.
int peerLines(const QString& command)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command + QStringLiteral(" | wc -l")});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().trimmed().toInt();
}

quon::FileSearchQuery query(const QString& name, const QByteArray& content, bool caseSensitive)
{
    return quon::FileSearchQuery {name, quon::FileSearchQuery::NameMode::wildcard, true, QString::fromUtf8(content),
        quon::FileSearchQuery::ContentMode::text, caseSensitive, false, true};
}

// The first count runs untimed and without prepare, so whatever it leaves cached is there when the
// timed rounds begin, unless prepare clears it.
void compare(const QString& what, const quon::FileSearchQuery& q, const quon::VirtualPath& root, const QString& peer,
    const std::function<void()>& prepare = {})
{
    const int ours = countHits(q, root);
    const int theirs = peerLines(peer);
    if (ours != theirs) {
        std::fprintf(stderr, "bench: %s: %d hits, the peer found %d\n", qPrintable(what), ours, theirs);
        std::exit(1);
    }
    quon::bench::report(what + QStringLiteral(" (%1 hits)").arg(ours),
        quon::bench::alternate(
            rounds, [&] { countHits(q, root); }, peer, prepare),
        peer);
}

} // namespace

int main()
{
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString base = QString::fromLocal8Bit(scratch ? scratch : "/tmp") + QStringLiteral("/search");
    const QString tree = base + QStringLiteral("/tree");
    const QString zipTree = base + QStringLiteral("/ziptree");
    const QString zip = base + QStringLiteral("/names.zip");
    QDir(base).removeRecursively();
    makeTree(tree, true);
    makeTree(zipTree, false);
    // Changing into the tree keeps the entry names relative, and the zip is written beside the
    // tree so that it does not pack itself.
    quon::bench::shell(
        QStringLiteral("cd '%1' && bsdtar --format zip --options zip:compression=store -cf '%2' .").arg(zipTree, zip));
    quon::bench::shell(QStringLiteral("find '%1' -type f -exec cat {} + > /dev/null").arg(tree)); // a warm cache
    std::printf("cores: %d, load %s\n", QThread::idealThreadCount(), qPrintable(quon::bench::loadAverage()));

    const quon::VirtualPath root(tree);
    const QString q = u'\'' + tree + u'\'';
    const QString n = QString::fromLatin1(needle);
    // -l prints each matching file once however many matches it has, and -uuu stops rg from
    // skipping ignored, hidden or binary files, so the counts can be compared.
    compare(QStringLiteral("content, case-sensitive"), query({}, needle, true), root,
        QStringLiteral("rg -uuu -lF %1 %2").arg(n, q));
    compare(QStringLiteral("content, case-sensitive"), query({}, needle, true), root,
        QStringLiteral("rg -j1 -uuu -lF %1 %2").arg(n, q));
    compare(QStringLiteral("content, case-sensitive"), query({}, needle, true), root,
        QStringLiteral("LC_ALL=C grep -rlF %1 %2").arg(n, q));
    compare(QStringLiteral("content, ignoring case"), query({}, needle, false), root,
        QStringLiteral("rg -uuu -lFi %1 %2").arg(n, q));
    compare(QStringLiteral("content, ignoring case"), query({}, needle, false), root,
        QStringLiteral("LC_ALL=C grep -rlFi %1 %2").arg(n, q));
    compare(QStringLiteral("name *.c"), query(QStringLiteral("*.c"), {}, true), root,
        QStringLiteral("find %1 -name '*.c'").arg(q));
    compare(QStringLiteral("name *.c"), query(QStringLiteral("*.c"), {}, true), root,
        QStringLiteral("fdfind -uu -g '*.c' %1").arg(q));

    const quon::VirtualPath inZip(zip, QString());
    // bsdtar lists folders and .txt files as well, so grep keeps only the names that end in .c.
    const QString list = QStringLiteral("bsdtar -tf '%1' | grep '\\.c$'").arg(zip);
    // Waits until the cached archive is forgotten, so that the search that follows cannot still
    // find it.
    compare(QStringLiteral("zip of 100,000, name *.c, first"), query(QStringLiteral("*.c"), {}, true), inZip, list,
        [&zip] { quon::ArchiveCache::shared().forget(zip).waitForFinished(); });
    // Without a prepare step, the timed rounds reuse what the untimed count in compare has already
    // read.
    compare(QStringLiteral("zip of 100,000, name *.c, cached"), query(QStringLiteral("*.c"), {}, true), inZip, list);
    return 0;
}
