// Scrolls a file table of 100,000 rows from top to bottom, a page at a time,
// offscreen, and times each frame: the scroll and a full repaint of the rows in
// view. The target is at most 16 ms per page. No Linux tool draws a table, so
// there is no peer; the figures stand against the target.
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableBridge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rows = 100000;
constexpr double targetMs = 16;

QList<quon::FileEntry> entries()
{
    QList<quon::FileEntry> list;
    list.reserve(rows + 1);
    list.append(
        quon::FileEntry(QStringLiteral(".."), 0, 0, quon::FileEntry::Kind::directory, 040755, 0, 0, false, false));
    const char* extensions[] = {".txt", ".png", ".tar.gz", ".cpp", ".pdf", ""};
    for (int i = 0; i < rows; ++i) {
        const bool folder = i % 17 == 0;
        list.append(
            quon::FileEntry(QStringLiteral("entry-%1").arg(i, 6, 10, QChar(u'0')) + QLatin1String(extensions[i % 6]),
                folder ? 0 : qint64(i) * 977, 1700000000 + i * 61,
                folder ? quon::FileEntry::Kind::directory : quon::FileEntry::Kind::file, folder ? 040755 : 0100644, 0,
                0, false, i % 29 == 0));
    }
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quon::FileTable value;
    value.entries = entries();
    value.revision = 1;
    value.isActive = true;
    value.font = QFont(QStringLiteral("monospace"), 12);
    value.isMarked = [](const QString& name) { return name.endsWith(u'7'); };
    quon::FileTableBridge bridge(value);
    quon::FileListTableView* table = bridge.view();
    table->resize(1000, 800);
    table->show();
    bridge.update(value);
    QCoreApplication::processEvents();

    QScrollBar* bar = table->verticalScrollBar();
    const int page = table->viewport()->height();
    std::vector<double> frames;
    QElapsedTimer clock;
    for (int top = 0; top <= bar->maximum(); top += page) {
        clock.start();
        bar->setValue(top);
        table->viewport()->repaint();
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2];
    const double p95 = frames[frames.size() * 95 / 100];
    std::printf("%-44s %zu pages   median %.2f ms   95th %.2f ms   worst %.2f ms   target %.0f ms: %s\n",
        "filetable: scroll 100,000 rows a page a time", frames.size(), median, p95, frames.back(), targetMs,
        p95 <= targetMs ? "met" : "missed");
    std::fflush(stdout);
    return 0;
}
