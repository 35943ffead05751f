// The picture and PDF previews offscreen, from the file handed to the view to its
// first painted screen: a 24-megapixel JPEG at fit beside djpeg decoding it at a
// quarter of its size, and the first page of a 1,000-page PDF beside pdftoppm
// drawing that page at 72 dpi. Targets: 1.5 times the peer or better, and the JPEG
// under 150 ms.
#include "model/preview/PDFPager.h"
#include "support/PdfFixture.h"
#include "support/Peer.h"
#include "support/Turns.h"
#include "views/preview/ImagePreview.h"
#include "views/preview/PDFPreview.h"

#include <QApplication>
#include <cstdio>

using namespace quon;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = bench::scratchFolder();
    const QString jpeg = folder + QStringLiteral("/preview-24mp.jpg");
    bench::shell(QStringLiteral("convert -size 6000x4000 gradient:navy-orange -attenuate 0.3 +noise Gaussian "
                                "-quality 90 '%1'")
                     .arg(jpeg));
    const QString pdf = folder + QStringLiteral("/preview-1000.pdf");
    quon::test::writePdf(pdf, 1000);
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));

    const bench::Paired picture = bench::alternate(
        7,
        [&] {
            ImagePreview view;
            view.resize(800, 600);
            view.show();
            view.setFields({jpeg, std::nullopt, 0, {}, {}});
            if (!bench::turnUntil([&] { return !view.picture().isNull(); }))
                std::fprintf(stderr, "bench: the picture never came\n");
            view.viewport()->repaint();
        },
        QStringLiteral("djpeg -scale 1/4 '%1' >/dev/null").arg(jpeg));
    bench::report(QStringLiteral("24-megapixel JPEG to first paint at fit (target 1.5, under 150 ms)"), picture,
        QStringLiteral("djpeg -scale 1/4"));

    const bench::Paired page = bench::alternate(
        7,
        [&] {
            PDFPreview view;
            PDFPager pager;
            view.resize(800, 600);
            view.show();
            view.setFields({pdf, 1, PDFFit::page, &pager, {}});
            if (!bench::turnUntil([&] { return !view.opening() && test::showsInk(view); }))
                std::fprintf(stderr, "bench: the page never showed\n");
        },
        QStringLiteral("pdftoppm -f 1 -l 1 -r 72 '%1' >/dev/null").arg(pdf));
    bench::report(QStringLiteral("first page of a 1,000-page PDF (target 1.5)"), page,
        QStringLiteral("pdftoppm -f 1 -l 1 -r 72"));
    return 0;
}
