// Deletes a folder of 5,000 entries from a 20,000-entry tar.gz and zip of about
// 1 GiB each, beside `bsdtar -c … --exclude <folder> @old`, which does the same
// streaming copy into a new archive. `zip -d` is printed for reference only: it
// copies the kept members without recompressing them.
#include "core/archive/ArchiveEditor.h"
#include "core/fs/TreeRemoval.h"
#include "support/Peer.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int folders = 4; // 5,000 files each; "part0" is deleted
constexpr int filesPerFolder = 5000;
constexpr int fileBytes = 52 * 1024; // about 1 GiB in all, barely compressible
constexpr int rounds = 3;

QString quoted(const QString& path)
{
    return u'\'' + path + u'\'';
}

void generate(const QString& root)
{
    std::mt19937_64 random(42);
    QByteArray data(fileBytes, '\0');
    for (int f = 0; f < folders; ++f) {
        const QString folder = root + QStringLiteral("/part%1").arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < filesPerFolder; ++i) {
            // Random bytes, with a run of text so the compressor has something to do.
            for (qsizetype b = 0; b + 8 <= data.size() / 2; b += 8) {
                const uint64_t word = random();
                std::memcpy(data.data() + b, &word, 8);
            }
            std::memset(data.data() + data.size() / 2, 'a' + i % 26, data.size() / 2);
            QFile file(folder + QStringLiteral("/file-%1.bin").arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
                std::perror("write");
                std::exit(1);
            }
        }
    }
}

} // namespace

int main()
{
    const QString base = quon::bench::scratchFolder() + QStringLiteral("/archiveedit");
    const QString tree = base + QStringLiteral("/tree");
    quon::removeTree(base);
    generate(tree);
    const QString targz = base + QStringLiteral("/old.tar.gz");
    const QString zip = base + QStringLiteral("/old.zip");
    quon::bench::shell(QStringLiteral("cd %1 && bsdtar -czf %2 part0 part1 part2 part3 && bsdtar --format zip -cf %3 "
                                      "part0 part1 part2 part3")
                           .arg(quoted(tree), quoted(targz), quoted(zip)));
    quon::removeTree(tree);

    for (const QString& archive : {targz, zip}) {
        const bool zipped = archive.endsWith(u".zip");
        const QString kind = zipped ? QStringLiteral("zip") : QStringLiteral("tar.gz");
        const QString work = base + (zipped ? QStringLiteral("/work.zip") : QStringLiteral("/work.tar.gz"));
        const QString peerOut = base + (zipped ? QStringLiteral("/peer.zip") : QStringLiteral("/peer.tar.gz"));
        const QString peer = zipped
            ? QStringLiteral("bsdtar --format zip -cf %1 --exclude part0 @%2").arg(quoted(peerOut), quoted(archive))
            : QStringLiteral("bsdtar -czf %1 --exclude part0 @%2").arg(quoted(peerOut), quoted(archive));
        const quon::bench::Paired times = quon::bench::alternate(
            rounds, [&] { quon::ArchiveEditor::deleteEntries({QStringLiteral("part0")}, work, std::nullopt); },
            QStringLiteral("rm -f %1; ").arg(quoted(peerOut)) + peer,
            [&] {
                QFile::remove(work);
                QFile::copy(archive, work);
            });
        quon::bench::report(QStringLiteral("delete 5,000 of 20,000 entries (%1, 1 GiB)").arg(kind), times,
            QStringLiteral("bsdtar -c --exclude @old"));
        if (zipped) {
            const double reference
                = quon::bench::medianShellMs(rounds, QStringLiteral("zip -qd %1 'part0/*' 'part0/'").arg(quoted(work)),
                    QStringLiteral("rm -f %1; cp %2 %1").arg(quoted(work), quoted(archive)));
            std::printf("  for reference, zip -d (no recompression): %.0f ms\n", reference);
        }
    }
    quon::removeTree(base);
    return 0;
}
