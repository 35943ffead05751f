// The text preview over 1 MiB and 10 MiB of C and a 32 MiB log, offscreen: the time
// to the first painted screen (uncoloured) and to the coloured one, the longest stall
// of the main thread meanwhile, and a page-by-page scroll through 20,000 find marks.
// Beside it: the bare tree-sitter parse of the same text and Debian's batcat colouring
// the same file. Targets: first screen within 150 ms (1 MiB) and 1.2 s (10 MiB),
// coloured within twice the bare parse, no stall over 250 ms for 1 MiB, at most 16 ms
// a page scrolled with marks.
#include "model/preview/PreviewSearch.h"
#include "support/BareParse.h"
#include "support/Peer.h"
#include "support/Turns.h"
#include "views/preview/PreviewTextFind.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace quon;

struct Sample {
    const char* name;
    const char* language;
    const char* extension;
    qsizetype bytes;
    QString query; // found at least 20,000 times
    double firstTargetMs; // 0: none
    double stallTargetMs; // 0: none
};

QString cChunk(int n)
{
    return QStringLiteral("/* Sums the values of table %1. */\nstatic long sum_%1(const int *values, size_t count)\n{\n"
                          "    long total = 0;\n    for (size_t i = 0; i < count; ++i)\n"
                          "        total += values[i] * 0x%1;\n    return total > 0 ? total : -1;\n}\n\n")
        .arg(n);
}

QString logChunk(int n)
{
    static const char* levels[] = {"INFO", "INFO", "INFO", "WARN", "DEBUG", "ERROR"};
    return QStringLiteral("2026-12-16T18:%1:%2.%3Z %4 [worker-%5] GET /api/items/%6 served in %7 ms from 10.0.%5.%8\n")
        .arg(n / 60 % 60, 2, 10, QChar(u'0'))
        .arg(n % 60, 2, 10, QChar(u'0'))
        .arg(n % 1000, 3, 10, QChar(u'0'))
        .arg(QLatin1StringView(levels[n % 6]))
        .arg(n % 8)
        .arg(n)
        .arg(n % 97)
        .arg(n % 250);
}

QString text(const Sample& sample)
{
    const bool log = QByteArrayView(sample.language) == "log";
    QString text;
    for (int n = 0; text.size() < sample.bytes; ++n)
        text += log ? logChunk(n) : cChunk(n);
    text.truncate(sample.bytes);
    return text;
}

struct Load {
    double firstMs = 0; // the text painted, uncoloured
    double colouredMs = 0; // the screen painted with colours
    double stallMs = 0; // the longest time the event loop did not turn
};

// Without a grammar the text stays uncoloured: its colouring is done at once.
bool colouredOnScreen(RawFileView& view, bool colours)
{
    PreviewTextView* text = view.textView();
    return view.isColoured()
        && (!colours || !text->document()->findBlock(text->firstVisiblePosition()).layout()->formats().isEmpty());
}

// Shows the file in a fresh view from inside the running event loop, where a timer
// ticking every millisecond finds the longest stretch the loop was held up.
Load load(const QString& path, bool colours)
{
    RawFileView view;
    view.resize(1000, 800);
    view.QWidget::show();
    QCoreApplication::processEvents();

    Load out;
    QElapsedTimer clock;
    qint64 lastTick = -1;
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (lastTick < 0)
            return;
        const qint64 now = clock.nsecsElapsed();
        out.stallMs = std::max(out.stallMs, (now - lastTick) / 1e6);
        lastTick = now;
        if (out.firstMs == 0 && !view.textView()->text().isEmpty()) {
            view.textView()->viewport()->repaint();
            out.firstMs = clock.nsecsElapsed() / 1e6;
        }
        if (out.firstMs > 0 && colouredOnScreen(view, colours)) {
            view.textView()->viewport()->repaint();
            out.colouredMs = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
        lastTick = clock.nsecsElapsed();
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        lastTick = 0;
        RawFileView::Value value;
        value.path = path;
        view.update(value);
    });
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
    ticker.start();
    loop.exec();
    return out;
}

// Pages through the lines that hold the first 20,000 matches of the query, each page
// scrolled and painted at once; the 95th percentile of the pages.
double scrollWithMarks(const QString& path, const QString& query, bool colours, qsizetype& marked)
{
    RawFileView view;
    view.resize(1000, 800);
    view.QWidget::show();
    PreviewSearch search;
    search.setVisible(true);
    search.setQuery(query);
    RawFileView::Value value;
    value.path = path;
    value.search = &search;
    value.searchOptions = search.options();
    view.update(value);
    if (!bench::turnUntil([&] { return colouredOnScreen(view, colours) && !view.find().isSearching(); }))
        return -1;
    const QList<TextSearch::Range>& matches = view.find().matches();
    marked = std::min(matches.size(), PreviewTextFind::markLimit);
    if (marked == 0)
        return -1;
    PreviewTextView* text = view.textView();
    const int lastLine = text->document()
                             ->findBlock(int(text->positions().toDocument(matches[marked - 1].location)))
                             .firstLineNumber();
    QScrollBar* bar = text->verticalScrollBar();
    std::vector<double> pages;
    QElapsedTimer clock;
    for (int top = 0; top <= std::min(lastLine, bar->maximum()); top += bar->pageStep()) {
        clock.start();
        bar->setValue(top);
        text->viewport()->repaint();
        pages.push_back(clock.nsecsElapsed() / 1e6);
    }
    return bench::percentile(pages, 95);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = bench::scratchFolder();
    const Sample samples[] = {
        {"1 MiB C", "c", "c", 1 << 20, QStringLiteral("al"), 150, 250},
        {"10 MiB C", "c", "c", 10 << 20, QStringLiteral("al"), 1200, 0},
        {"32 MiB log", "log", "log", 32 << 20, QStringLiteral("INFO"), 0, 0},
    };
    for (const Sample& sample : samples) {
        const QString content = text(sample);
        const QString path = QStringLiteral("%1/textpreview.%2").arg(folder, QLatin1StringView(sample.extension));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0) {
            std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.close();
        const int runs = sample.bytes <= (1 << 20) ? 5 : sample.bytes <= (10 << 20) ? 3 : 1;
        const bool colours = quon_grammar(sample.language) != nullptr;
        load(path, colours); // the grammar loads and its queries compile once, outside the timing

        std::vector<Load> loads;
        for (int run = 0; run < runs; ++run)
            loads.push_back(load(path, colours));
        const auto median = [&](double Load::*field) {
            std::vector<double> values;
            for (const Load& l : loads)
                values.push_back(l.*field);
            return bench::median(values);
        };
        const double firstMs = median(&Load::firstMs);
        const double colouredMs = median(&Load::colouredMs);
        const double stallMs = median(&Load::stallMs);
        const double parseMs = colours ? bench::medianMs(runs, [&] { bench::bareParse(content, sample.language); }) : 0;
        const double batMs = bench::medianShellMs(
            runs, QStringLiteral("batcat --color=always --style=plain --paging=never '%1' >/dev/null").arg(path));
        qsizetype marked = 0;
        const double pageMs = scrollWithMarks(path, sample.query, colours, marked);

        const QString what = QStringLiteral("textpreview %1").arg(QLatin1StringView(sample.name));
        std::printf("%s: first screen %.0f ms", qPrintable(what), firstMs);
        if (sample.firstTargetMs > 0)
            std::printf(" (target %.0f ms: %s)", sample.firstTargetMs, bench::verdict(firstMs, sample.firstTargetMs));
        if (colours)
            std::printf(
                ", coloured %.0f ms = %.2fx the bare parse of %.0f ms (target 2x: %s; the colouring alone %.2fx)\n",
                colouredMs, colouredMs / parseMs, parseMs, bench::verdict(colouredMs, 2 * parseMs),
                (colouredMs - firstMs) / parseMs);
        else
            std::printf(", no grammar for %s: shown uncoloured\n", sample.language);
        std::printf("%s: longest main-thread stall %.0f ms", qPrintable(what), stallMs);
        if (sample.stallTargetMs > 0)
            std::printf(" (target %.0f ms: %s)", sample.stallTargetMs, bench::verdict(stallMs, sample.stallTargetMs));
        std::printf(", scroll with %lld marks %.2f ms a page at the 95th percentile (target 16 ms: %s)\n",
            static_cast<long long>(marked), pageMs, bench::verdict(pageMs, 16));
        bench::report(what + (colours ? QStringLiteral(" coloured") : QStringLiteral(" shown")), colouredMs,
            QStringLiteral("batcat --color=always"), batMs);
        QFile::remove(path);
    }
    return 0;
}
