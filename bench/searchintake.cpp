// A panel in search-results mode takes in 1,000,000 hits in batches of 500, as
// a walk delivers them: the longest and the median time the main thread spends
// on one batch, first with the panel alone, then with a file table shown over
// it (offscreen), which takes each batch in and repaints. There is no peer
// tool: the target is 16 ms, one frame.
#include "core/fs/BulkLister.h"
#include "core/git/GitTrust.h"
#include "core/search/SearchBatch.h"
#include "model/filelist/FileTableModel.h"
#include "model/filelist/PanelActions.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int total = 1000000;

// Feeds the hits and prints the figures; false when not every hit came in.
bool measure(const QString& path, bool withTable)
{
    quon::GitTrust trust(path + QStringLiteral(".state.sqlite"));
    const quon::PanelServices services {.gitTrust = &trust};
    quon::PanelModel panel(path, quon::EntrySort::name, true, std::make_shared<quon::BulkLister>(), services);
    quon::UserDefaults defaults(path + QStringLiteral(".defaults.json"));
    quon::AppSettings settings(defaults);
    std::unique_ptr<quon::PanelFileTable> table;
    if (withTable) {
        table = std::make_unique<quon::PanelFileTable>(
            panel, settings, quon::PanelSide::left, quon::PanelActions::make(panel, settings, quon::PanelSide::left));
        table->setActive(true);
        table->view()->resize(1000, 800);
        table->view()->show();
    }
    panel.startSearch(quon::FileSearchQuery(), quon::VirtualPath(path));
    while (panel.search()->running)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (table) // the user looks at a row in the middle of the list
        table->view()->verticalScrollBar()->setValue(table->view()->verticalScrollBar()->maximum() / 2);

    std::vector<double> times;
    quint32 seed = 7;
    for (int start = 0; start < total; start += int(quon::SearchBatch::size)) {
        quon::FileSearchHits batch;
        for (int i = start; i < start + int(quon::SearchBatch::size); ++i) {
            seed = seed * 1103515245u + 12345u;
            const QString name = QStringLiteral("d%1/file-%2.txt").arg(seed % 1000).arg(i);
            batch.append({quon::VirtualPath(path + u'/' + name),
                quon::FileEntry(name, i, 0, quon::FileEntry::Kind::file, 0644, 0, 0, false, false)});
        }
        QElapsedTimer timer;
        timer.start();
        panel.addFound(batch);
        QCoreApplication::processEvents(); // the change is published, the table takes it and repaints
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // Hits still merging go in as the main thread turns.
    QElapsedTimer waited;
    waited.start();
    std::vector<double> after;
    const auto allIn = [&] {
        return panel.allEntries().size() == total + 1
            && (!table || table->view()->fileModel()->rowCount() == total + 1);
    };
    while (!allIn() && waited.elapsed() < 120000) {
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        after.push_back(timer.nsecsElapsed() / 1e6);
        QThread::msleep(1);
    }
    if (!allIn()) {
        std::fprintf(stderr, "took in %lld of %d hits\n", static_cast<long long>(panel.allEntries().size()), total);
        return false;
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double longestAfter = after.empty() ? 0 : *std::max_element(after.begin(), after.end());
    std::printf("%s: intake of 1,000,000 hits in batches of 500: median %.1f ms, 99th %.1f ms, longest %.1f ms per "
                "batch (target 16 ms); last batch %.1f ms; then %.0f ms until every row was in, the longest turn "
                "%.1f ms\n",
        withTable ? "panel with a file table shown" : "panel alone", sorted[sorted.size() / 2],
        sorted[sorted.size() * 99 / 100], sorted.back(), times.back(), double(waited.elapsed()), longestAfter);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString path = QString::fromLocal8Bit(scratch ? scratch : "/tmp") + QStringLiteral("/intake");
    QDir().mkpath(path);
    return measure(path, false) && measure(path, true) ? 0 : 1;
}
