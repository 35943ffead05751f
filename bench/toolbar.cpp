// The preview tool bar following changes it shows, offscreen: 10,000 changes
// (a PDF's page and scale, the editor's unsaved-changes flag, a picture's zoom),
// each timed on the main thread from the change to the bar taken in and painted
// again, and the bar's own share of that. A picture's zoom is remembered per file;
// the state database is written on a worker, so the whole change holds only the
// handing over. Median and 95th percentile, target 1 ms.
#include "core/fs/BulkLister.h"
#include "core/git/GitTrust.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PDFPager.h"
#include "model/preview/PreviewEditor.h"
#include "support/PdfFixture.h"
#include "support/Peer.h"
#include "support/Turns.h"
#include "views/preview/PDFPreview.h"
#include "views/window/PreviewToolbar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <qcoro/qcorotask.h>

using namespace quon;

namespace {

constexpr int changesPerKind = 2500;

struct Times {
    std::vector<double> whole; // the change, the model's own work and the bar
    std::vector<double> bar; // the bar alone: taking the state in and painting
};

// Times `changes` calls of `change`: each until the bar has taken it in and painted,
// and the bar's own share, its refresh and paint, measured after it.
Times timed(PreviewToolbar& bar, int changes, const std::function<void(int)>& change)
{
    Times times;
    QElapsedTimer clock;
    for (int index = 0; index < changes; ++index) {
        clock.start();
        change(index);
        QCoreApplication::processEvents();
        bar.repaint();
        times.whole.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        bar.refresh();
        bar.repaint();
        times.bar.push_back(clock.nsecsElapsed() / 1e6);
    }
    return times;
}

void print(const char* what, const std::vector<double>& times)
{
    std::printf("%-44s median %.3f ms, 95th percentile %.3f ms (target 1 ms: %s)\n", what, bench::median(times),
        bench::percentile(times, 95), bench::verdict(bench::percentile(times, 95), 1));
}

void show(PanelModel& panel, const QString& path)
{
    panel.preview().show(path, path, VirtualPath(path));
    if (!bench::turnUntil([&] { return panel.preview().path() == path; })) {
        std::fprintf(stderr, "bench: %s never showed\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = bench::scratchFolder() + QStringLiteral("/toolbar");
    QDir().mkpath(folder);
    const QString text = folder + QStringLiteral("/notes.txt");
    const QString picture = folder + QStringLiteral("/picture.png");
    const QString pdf = folder + QStringLiteral("/document.pdf");
    QFile file(text);
    if (!file.open(QIODevice::WriteOnly) || file.write("a few lines\nof text\n") < 0)
        return 1;
    file.close();
    QImage(400, 300, QImage::Format_RGB32).save(picture);
    test::writePdf(pdf, 20);
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));

    GitTrust trust(folder + QStringLiteral("/state.sqlite"));
    PanelModel panel(folder, EntrySort::name, true, std::make_shared<BulkLister>(), PanelServices {.gitTrust = &trust});
    PreviewToolbar bar(panel, {});
    bar.resize(900, 30);
    bar.show();
    Times all;
    const auto keep = [&](const char* what, const Times& times) {
        print(qPrintable(QStringLiteral("toolbar %1, whole change").arg(QLatin1StringView(what))), times.whole);
        print(qPrintable(QStringLiteral("toolbar %1, the bar's share").arg(QLatin1StringView(what))), times.bar);
        all.whole.insert(all.whole.end(), times.whole.begin(), times.whole.end());
        all.bar.insert(all.bar.end(), times.bar.begin(), times.bar.end());
    };

    show(panel, pdf);
    PDFPreview view;
    view.resize(800, 600);
    view.setFields({pdf, 1, PDFFit::width, &panel.preview().pdfPager(), {}});
    if (!bench::turnUntil([&] { return panel.preview().pdfPager().count() == 20; })) {
        std::fprintf(stderr, "bench: the PDF never opened\n");
        return 1;
    }
    keep("PDF page", timed(bar, changesPerKind, [&](int index) { panel.preview().pdfPager().go(1 + index % 20); }));
    keep("PDF scale",
        timed(bar, changesPerKind, [&](int index) { panel.preview().zoom(PreviewZoom::step(index % 2 ? -1 : 1)); }));

    show(panel, text);
    QCoro::waitFor(panel.preview().beginEditing());
    PreviewEditor* editor = panel.preview().editor();
    if (!editor) {
        std::fprintf(stderr, "bench: the text could not be edited\n");
        return 1;
    }
    const QString original = editor->text();
    keep("editor dirty flag", timed(bar, changesPerKind, [&](int index) {
        editor->setStoredText(index % 2 ? original : original + QStringLiteral("!"));
    }));
    panel.preview().endEditing();

    show(panel, picture);
    panel.preview().setImageMeasure(ImageMeasure {QSizeF(400, 300), 0.5});
    keep("image zoom",
        timed(bar, changesPerKind, [&](int index) { panel.preview().zoom(PreviewZoom::step(index % 2 ? -1 : 1)); }));

    print("toolbar all 10,000 changes, whole change", all.whole);
    print("toolbar all 10,000 changes, the bar's share", all.bar);
    QDir(folder).removeRecursively();
    return 0;
}
