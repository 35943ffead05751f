// Reads a zip and a tar.xz of 100,000 entries into an index, beside `bsdtar -tf`
// (which reads the same headers), and extracts a 20,000-file subtree of each,
// beside `bsdtar -xf` of that subtree.
#include "core/archive/ArchiveIndex.h"
#include "core/fs/TreeRemoval.h"
#include "support/Peer.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int folders = 100; // 1,000 files each; the first 20 form the subtree
constexpr int filesPerFolder = 1000;
constexpr int runs = 7;

QString quoted(const QString& path)
{
    return u'\'' + path + u'\'';
}

// Small files of varied sizes in nested folders, like a source tree.
void generate(const QString& root)
{
    for (int f = 0; f < folders; ++f) {
        const QString folder
            = root + (f < 20 ? QStringLiteral("/sub/part%1").arg(f) : QStringLiteral("/rest/part%1").arg(f));
        QDir().mkpath(folder);
        for (int i = 0; i < filesPerFolder; ++i) {
            QFile file(folder + QStringLiteral("/file-%1.txt").arg(i));
            if (!file.open(QIODevice::WriteOnly)) {
                std::perror("write");
                std::exit(1);
            }
            file.write(QByteArray((i * 37) % 200, char('a' + i % 26)));
        }
    }
}

} // namespace

int main()
{
    const QString base = quon::bench::scratchFolder() + QStringLiteral("/archive");
    const QString tree = base + QStringLiteral("/tree");
    const QString out = base + QStringLiteral("/out");
    quon::removeTree(base);
    generate(tree);
    const QString zip = base + QStringLiteral("/tree.zip");
    const QString txz = base + QStringLiteral("/tree.tar.xz");
    quon::bench::shell(QStringLiteral("cd %1 && bsdtar --format zip -cf %2 sub rest && bsdtar -cJf %3 sub rest")
                           .arg(quoted(tree), quoted(zip), quoted(txz)));
    const QString fresh = QStringLiteral("rm -rf %1 && mkdir -p %1").arg(quoted(out));

    for (const QString& archive : {zip, txz}) {
        const QString kind = archive.endsWith(u".zip") ? QStringLiteral("zip") : QStringLiteral("tar.xz");
        // Both in alternation, so that a change of load on a shared machine hits both sides alike.
        const quon::bench::Paired index = quon::bench::alternate(
            runs, [&] { quon::ArchiveIndex::read(archive); }, QStringLiteral("bsdtar -tf %1").arg(quoted(archive)));
        quon::bench::report(
            QStringLiteral("index of 100,000 entries (%1)").arg(kind), index, QStringLiteral("bsdtar -tf"));

        const quon::bench::Paired extract = quon::bench::alternate(
            runs, [&] { quon::ArchiveIndex::extractAll({QStringLiteral("sub")}, archive, out); },
            QStringLiteral("bsdtar -xf %1 -C %2 sub").arg(quoted(archive), quoted(out)),
            [&] { quon::bench::shell(fresh); });
        quon::bench::report(
            QStringLiteral("extract 20,000 files (%1)").arg(kind), extract, QStringLiteral("bsdtar -xf"));
    }
    quon::removeTree(base);
    return 0;
}
