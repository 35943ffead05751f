// Hostile files against the previews' memory bounds: each is read the way its preview
// reads it, in a process of its own under /usr/bin/time -v, which gives the peak
// resident memory and the wall time. A picture is read as a thumbnail, and shown in
// the image preview at fit and then zoomed to 1:1, a database view by its first page of rows, a data file as the data
// tree, whose parse is also stopped a second in, as moving to another file stops it. Each must end (shown, refused or
// stopped) within a few seconds and 1 GiB.
#include "core/fs/FileStart.h"
#include "core/sql/SQLiteBrowser.h"
#include "model/filelist/ThumbnailCache.h"
#include "support/Peer.h"
#include "support/PictureFixtures.h"
#include "support/Shell.h"
#include "syntax/DataTree.h"
#include "views/preview/DataTreeView.h"
#include "views/preview/ImagePreview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

using namespace quon;
using namespace Qt::StringLiterals;

qsizetype nodeCount(const QList<DataNode>& nodes)
{
    qsizetype count = nodes.size();
    for (const DataNode& node : nodes)
        count += nodeCount(node.children);
    return count;
}

// A tree's parse stopped a second into it, as moving to another file stops it: how
// long the parse went on after the stop.
QString stoppedParse(const QByteArray& content, const QString& language)
{
    std::atomic_bool stop = false;
    std::optional<QList<DataNode>> roots;
    std::thread parse([&] { roots = DataTree::parse(content, language, [&stop] { return stop.load(); }); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    QElapsedTimer sinceStop;
    sinceStop.start();
    stop = true;
    parse.join();
    const qint64 after = sinceStop.elapsed();
    return roots ? u"ended before the stop"_s : u"stopped, %1 ms after the stop"_s.arg(after);
}

// The work of one case, in this process; what came of it, in a few words.
QString runCase(const QString& kind, const QString& path, const QString& language)
{
    if (kind == u"thumbnail") {
        const QImage image = ThumbnailCache::render(path, QSize(256, 256));
        return image.isNull() ? u"refused"_s : u"%1x%2 thumbnail"_s.arg(image.width()).arg(image.height());
    }
    if (kind == u"preview") {
        ImagePreview view;
        view.resize(1600, 1200);
        view.show();
        const auto shown = [&](std::optional<double> zoom) {
            view.setFields({path, zoom, 0, {}, {}});
            // Each answer wakes the loop: it waits without spinning beside the decode.
            while (view.loader().busy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return view.picture().size();
        };
        const QSize fit = shown(std::nullopt);
        const QSize zoomed = shown(1);
        if (fit.isEmpty())
            return u"refused"_s;
        return u"%1x%2 at fit, %3x%4 at 1:1"_s.arg(fit.width())
            .arg(fit.height())
            .arg(zoomed.width())
            .arg(zoomed.height());
    }
    if (kind == u"sqlite") {
        try {
            SQLiteBrowser browser(path, SQLiteBrowser::Mode::ReadOnly, std::chrono::seconds(2));
            for (const SQLiteBrowser::Table& table : browser.tables())
                browser.rows(table, 0, 200);
            return u"shown"_s;
        } catch (const SQLiteBrowser::Failure& failure) {
            return u"stopped: "_s + failure.description();
        }
    }
    const std::optional<QByteArray> content = readFileStart(path, DataTreeView::readLimit);
    if (kind == u"datatree-stop")
        return stoppedParse(content.value_or(QByteArray()), language);
    const std::optional<QList<DataNode>> roots = DataTree::parse(content.value_or(QByteArray()), language);
    return roots ? u"%1 rows"_s.arg(nodeCount(*roots)) : u"no tree"_s;
}

struct Measured {
    double residentMiB = 0;
    QString wall;
    QString outcome;
};

// `command` run under /usr/bin/time; its outcome is the last line it prints.
Measured measureCommand(const QString& command)
{
    const QString log = bench::scratchFolder() + u"/time.log"_s;
    const test::ShellResult run = test::shell(u"/usr/bin/time -v -o %1 %2"_s.arg(test::shellQuote(log), command));
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    const QString report = QString::fromUtf8(file.readAll());
    Measured measured;
    const QRegularExpressionMatch resident
        = QRegularExpression(u"Maximum resident set size \\(kbytes\\): (\\d+)"_s).match(report);
    measured.residentMiB = resident.captured(1).toDouble() / 1024;
    measured.wall
        = QRegularExpression(u"Elapsed \\(wall clock\\) time \\([^)]*\\): ([0-9:.]+)"_s).match(report).captured(1);
    // The last line is the case's own; a decoder may have warned before it.
    measured.outcome
        = run.status == 0 ? run.output.trimmed().section(u'\n', -1) : u"failed with status %1"_s.arg(run.status);
    return measured;
}

Measured measure(const QString& kind, const QString& path, const QString& language = {})
{
    return measureCommand(u"%1 --case %2 %3 %4"_s.arg(test::shellQuote(QCoreApplication::applicationFilePath()), kind,
        test::shellQuote(path), language.isEmpty() ? u"-"_s : language));
}

void report(const char* what, const Measured& measured)
{
    std::printf("%-44s %7.0f MiB peak resident  %8s wall  %s\n", what, measured.residentMiB, qPrintable(measured.wall),
        qPrintable(measured.outcome));
    std::fflush(stdout);
}

QString written(const QString& name, const QByteArray& content)
{
    const QString path = bench::scratchFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        bench::shell(u"false"_s);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && QByteArrayView(argv[1]) == "--case") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const QString language = QString::fromUtf8(argv[4]);
        std::printf("%s\n",
            qPrintable(runCase(
                QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]), language == u"-" ? QString() : language)));
        return 0;
    }
    QCoreApplication app(argc, argv);
    const QString folder = bench::scratchFolder();
    const QString progressive = test::pictures::hugeJpegHeader(folder, test::pictures::JpegScans::progressive);
    const QString baseline = test::pictures::hugeJpegHeader(folder);
    // As long as its blocks could be, so that it is decoded rather than refused.
    const QString padded = test::pictures::hugeJpegHeader(
        folder, test::pictures::JpegScans::baseline, test::pictures::JpegLength::padded);
    const QString bomb = test::pictures::pngBomb(folder, 15000, std::nullopt);
    const QString database = folder + u"/huge-value.db"_s;
    QFile::remove(database);
    bench::shell(u"sqlite3 %1 'CREATE TABLE t(v); CREATE VIEW v AS SELECT hex(randomblob(450000000)) AS v;'"_s.arg(
        test::shellQuote(database)));
    const QString numbers = written(u"numbers.json"_s, '[' + QByteArray("1,").repeated(8'000'000) + "1]");
    const QString nested = written(u"nested.yaml"_s, QByteArray(1'000'000, '[') + QByteArray(1'000'000, ']'));
    // As long as a preview reads, of what costs the parser the most per byte of either grammar.
    const QString items = written(u"items.yaml"_s, QByteArray("- 1\n").repeated(DataTreeView::readLimit / 4));
    const QString objects = written(u"objects.json"_s,
        '[' + QByteArray(R"({"k":[1,2.5,true,null,"s"]},)").repeated(DataTreeView::readLimit / 28) + "0]");
    if (progressive.isEmpty() || baseline.isEmpty() || padded.isEmpty() || bomb.isEmpty())
        bench::shell(u"false"_s);

    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    report("progressive JPEG claiming 65,500², thumbnail", measure(u"thumbnail"_s, progressive));
    report("progressive JPEG claiming 65,500², preview", measure(u"preview"_s, progressive));
    report("baseline JPEG claiming 65,500², thumbnail", measure(u"thumbnail"_s, baseline));
    report("baseline JPEG claiming 65,500², preview", measure(u"preview"_s, baseline));
    report("the same padded to 9 MB, thumbnail", measure(u"thumbnail"_s, padded));
    report("the same padded to 9 MB, preview", measure(u"preview"_s, padded));
    // The system's own decoder at the eighth that the preview decodes at once, for its fit and 1:1 alike.
    report("  peer: djpeg -scale 1/8 of it once, bytes out",
        measureCommand(u"sh -c \"djpeg -scale 1/8 %1 2>/dev/null | wc -c\""_s.arg(test::shellQuote(padded))));
    report("PNG bomb of 15,000², thumbnail", measure(u"thumbnail"_s, bomb));
    report("PNG bomb of 15,000², preview", measure(u"preview"_s, bomb));
    // The floor of any read of it: zlib alone inflating its rows, as libpng has it do.
    const QString inflate = written(u"inflate.py"_s, R"(import sys, zlib
data = open(sys.argv[1], 'rb').read()
at = data.index(b'IDAT')
stream = data[at + 4:at + 4 + int.from_bytes(data[at - 4:at], 'big')]
inflater, total = zlib.decompressobj(), 0
while stream:
    total += len(inflater.decompress(stream, 1 << 20))
    stream = inflater.unconsumed_tail
print(total)
)");
    report("  peer: python3's zlib inflating its rows, bytes",
        measureCommand(u"python3 %1 %2"_s.arg(test::shellQuote(inflate), test::shellQuote(bomb))));
    report("SQLite view of one 900 MB value, first page", measure(u"sqlite"_s, database));
    report("16 MB JSON of 8 million numbers, data tree", measure(u"datatree"_s, numbers, u"json"_s));
    report("YAML of a million nested flow levels, tree", measure(u"datatree"_s, nested, u"yaml"_s));
    report("16 MiB YAML of 4 million items, tree", measure(u"datatree"_s, items, u"yaml"_s));
    report("  the same, stopped a second in", measure(u"datatree-stop"_s, items, u"yaml"_s));
    report("16 MiB JSON of small objects, tree", measure(u"datatree"_s, objects, u"json"_s));
    report("  the same, stopped a second in", measure(u"datatree-stop"_s, objects, u"json"_s));
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    return 0;
}
