// The picture and PDF previews offscreen, from the file handed to the view to its
// first painted screen: a 24-megapixel JPEG at fit beside djpeg decoding it at a
// quarter of its size, and the first page of a 1,000-page PDF beside pdftoppm
// drawing that page at 72 dpi. Targets: 1.5 times the peer or better, and the JPEG
// under 150 ms.
#include "app/preview/ImagePreview.h"
#include "app/preview/PDFPager.h"
#include "app/preview/PDFPreview.h"
#include "support/Peer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace {

using namespace quon;

// Turns of the event loop until `done`, or a minute; false on time-out.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Whether the grabbed view shows dark ink anywhere in its middle band: the page's text.
bool showsInk(QWidget& view)
{
    const QImage shot = view.grab().toImage();
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (qGray(shot.pixel(x, y)) < 60)
                return true;
    return false;
}

void writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(36);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QRect(0, 0, 595, 842), Qt::AlignCenter, QStringLiteral("Page %1").arg(page));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = qEnvironmentVariable("QUON_BENCH_DIR", QDir::tempPath());
    const QString jpeg = folder + QStringLiteral("/preview-24mp.jpg");
    bench::shell(QStringLiteral("convert -size 6000x4000 gradient:navy-orange -attenuate 0.3 +noise Gaussian "
                                "-quality 90 '%1'")
                     .arg(jpeg));
    const QString pdf = folder + QStringLiteral("/preview-1000.pdf");
    writePdf(pdf, 1000);
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));

    const bench::Paired picture = bench::alternate(7, [&] {
        ImagePreview view;
        view.resize(800, 600);
        view.show();
        view.setFields({jpeg, std::nullopt, 0, {}, {}});
        if (!waitFor([&] { return !view.picture().isNull(); }))
            std::fprintf(stderr, "bench: the picture never came\n");
        view.viewport()->repaint();
    }, QStringLiteral("djpeg -scale 1/4 '%1' >/dev/null").arg(jpeg));
    bench::report(QStringLiteral("24-megapixel JPEG to first paint at fit (target 1.5, under 150 ms)"), picture,
        QStringLiteral("djpeg -scale 1/4"));

    const bench::Paired page = bench::alternate(7, [&] {
        PDFPreview view;
        PDFPager pager;
        view.resize(800, 600);
        view.show();
        view.setFields({pdf, 1, PDFFit::page, &pager, {}});
        if (!waitFor([&] { return !view.opening() && showsInk(view); }))
            std::fprintf(stderr, "bench: the page never showed\n");
    }, QStringLiteral("pdftoppm -f 1 -l 1 -r 72 '%1' >/dev/null").arg(pdf));
    bench::report(QStringLiteral("first page of a 1,000-page PDF (target 1.5)"), page,
        QStringLiteral("pdftoppm -f 1 -l 1 -r 72"));
    return 0;
}
