// Converts 20 JPEGs of 12 megapixels through the built-in "JPEG 2048 px wide" and
// compresses 20 photo PDFs of 20 pages through "High Quality", each beside a shell
// loop that runs convert or gs on the same files with the same arguments. What we
// add per file (a private folder, the sniff, the policy, the move into place) shows
// as the difference.
#include "core/convert/ImageConverter.h"
#include "core/convert/PDFCompressor.h"
#include "core/fs/TreeRemoval.h"
#include "support/Peer.h"
#include "support/PhotoPdf.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Builds its own photos and PDFs in a scratch folder, then times the application's converters
// against the bare tools on those same files. The peer side is one shell command line, put
// together by peerLoop from the argument lists that ImageConverter and PDFCompressor themselves
// supply, so both sides ask the tool for the same work. reportPerFile divides the difference of
// the medians by the number of files. The inputs must all exist before the first round, and
// everything is removed at the end.
constexpr int files = 20;

QString quoted(const QString& text)
{
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + inner + u'\'';
}

QString joined(const QStringList& arguments)
{
    QStringList words;
    for (const QString& argument : arguments)
        words << quoted(argument);
    return words.join(u' ');
}

QByteArray contents(const QString& path)
{
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each input once more through the peer tool, to a name in `peerFolder`.
template<typename Arguments>
QString peerLoop(const QString& tool, const QStringList& inputs, const QString& peerFolder, Arguments arguments)
{
    QString loop;
    // The output name has no extension here; the caller's `arguments` adds it. The semicolon lets
    // the loop go on to the next file when one command fails.
    for (int i = 0; i < inputs.size(); ++i)
        loop += tool + u' ' + joined(arguments(inputs.at(i), peerFolder + QStringLiteral("/out%1").arg(i))) + u";";
    return loop;
}

void removeOutputs(const QStringList& outputs)
{
    for (const QString& output : outputs)
        QFile::remove(output);
}

void reportPerFile(const QString& what, const quon::bench::Paired& times, const QString& peer)
{
    quon::bench::report(what, times, peer);
    // With medians of 4300 ms for ours and 4100 ms for the peer, this gives 200 / 20 = 10.0 ms. It
    // is negative when ours is faster.
    const double added = (quon::bench::median(times.oursMs) - quon::bench::median(times.peerMs)) / files;
    std::printf("  added per file: %.1f ms (target under 15 ms)\n", added);
}

} // namespace

int main()
{
    const std::optional<QString> magick = quon::ImageConverter::locate(QStringLiteral("/usr/bin/convert"));
    const std::optional<QString> gs = quon::PDFCompressor::locate(QStringLiteral("/usr/bin/gs"));
    if (!magick || !gs) {
        std::fprintf(stderr, "bench_convert: ImageMagick or Ghostscript is missing: run scripts/install-deps\n");
        return 1;
    }
    const QString base = quon::bench::scratchFolder() + QStringLiteral("/convert");
    // Clears what a run that stopped early may have left here.
    quon::removeTree(base);
    const QString photos = base + QStringLiteral("/photos");
    const QString documents = base + QStringLiteral("/documents");
    const QString peer = base + QStringLiteral("/peer");
    for (const QString& folder : {photos, documents, peer})
        QDir().mkpath(folder);

    // One 12-megapixel photo, shifted for each copy so no two files are alike.
    quon::bench::shell(QStringLiteral("cd %1 && %2 -seed 3 -size 4000x3000 plasma:fractal -quality 92 base.jpg")
                           .arg(quoted(base), *magick));
    QStringList jpegs;
    for (int i = 0; i < files; ++i) {
        jpegs << photos + QStringLiteral("/photo%1.jpg").arg(i);
        // Photo 0 is not shifted and photo 19 is shifted by 1843 and 1007 pixels. Both stay below
        // 4000 and 3000, so no shift wraps round to an earlier one.
        quon::bench::shell(QStringLiteral("%1 %2 -roll +%3+%4 -quality 92 %5")
                               .arg(*magick, quoted(base + QStringLiteral("/base.jpg")))
                               .arg(i * 97)
                               .arg(i * 53)
                               .arg(quoted(jpegs.last())));
    }
    // Twenty pages of 150 dpi photos per document.
    quon::bench::shell(u"cd " + quoted(base) + u" && " + *magick + u" -seed 5 -size 1200x900"
        + QStringLiteral(" plasma:fractal").repeated(20) + u" -quality 95 page%02d.jpg");
    QList<QByteArray> pages;
    // Padded to two digits to match the page%02d.jpg written above: page 7 is page07.jpg.
    for (int p = 0; p < 20; ++p)
        pages << contents(base + QStringLiteral("/page%1.jpg").arg(p, 2, 10, QChar(u'0')));
    QStringList pdfs;
    for (int i = 0; i < files; ++i) {
        pdfs << documents + QStringLiteral("/report%1.pdf").arg(i);
        // The first page goes to the end before each write, so report0 starts with page01 and
        // report19, after twenty moves, with page00 again. The twenty orders all differ.
        pages.move(0, pages.size() - 1); // another order of the pages in each
        if (!quon::test::writePhotoPdf(pdfs.last(), pages, 1200, 900)) {
            std::fprintf(stderr, "bench_convert: cannot write %s\n", qPrintable(pdfs.last()));
            return 1;
        }
    }

    const quon::ImagePreset jpeg = quon::ImagePreset::defaults().at(0);
    QStringList jpegOutputs;
    // The conversion stores its output paths in `jpegOutputs`, and the last callable deletes
    // exactly those files. Until a conversion has run the list is empty and nothing is deleted.
    // The peer's files are not in it; their names stay the same in each round.
    const quon::bench::Paired pictures = quon::bench::alternate(
        3, [&] { jpegOutputs = quon::ImageConverter(*magick).convert(jpegs, jpeg).result(); },
        peerLoop(*magick, jpegs, peer,
            [&](const QString& in, const QString& out) {
                return quon::ImageConverter::arguments(in, out + QStringLiteral(".jpg"), jpeg);
            }),
        [&] { removeOutputs(jpegOutputs); });
    reportPerFile(
        QStringLiteral("20 JPEGs of 12 MP through \"JPEG 2048 px wide\""), pictures, QStringLiteral("convert loop"));

    // Chosen by position, so the label in the report holds only while this preset stays second in
    // the defaults.
    const quon::PDFPreset high = quon::PDFPreset::defaults().at(1);
    QStringList pdfOutputs;
    const quon::bench::Paired documentsTimes = quon::bench::alternate(
        2, [&] { pdfOutputs = quon::PDFCompressor(*gs).compress(pdfs, high).result(); },
        peerLoop(*gs, pdfs, peer,
            [&](const QString& in, const QString& out) {
                return quon::PDFCompressor::arguments(in, out + QStringLiteral(".pdf"), high);
            }),
        [&] { removeOutputs(pdfOutputs); });
    reportPerFile(QStringLiteral("20 photo PDFs of 20 pages through \"High Quality\""), documentsTimes,
        QStringLiteral("gs loop"));
    quon::removeTree(base);
    return 0;
}
