// Builds the file list's row menu, Open With and Open in Browser included,
// warm: for 32 marked text files, whose first bytes are read, and for 100,000
// marked rows, judged by their names alone. Beside `gio mime text/plain` and
// `gio mime x-scheme-handler/https`, GIO's own tool making the same lookups of
// the default and registered applications. Target: each build at most as long
// as those two runs, and under 50 ms.
#include "model/commands/ContextMenuEntry.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "support/Peer.h"
#include "views/window/PanelMenus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int rounds = 9;
constexpr double targetMs = 50;
const QString peer = QStringLiteral("gio mime text/plain; gio mime x-scheme-handler/https");

void fill(const QString& folder, int files, const QString& stem)
{
    if (QDir(folder).count() >= uint(files) + 2)
        return;
    QDir().mkpath(folder);
    for (int i = 0; i < files; ++i) {
        QFile file(folder + u'/' + stem + QString::number(i).rightJustified(6, u'0') + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write("Some notes, plain text.\n") < 0) {
            std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
}

// Turns the event loop until neither panel lists.
void settle(quon::AppModel& tab)
{
    while (tab.left().isNavigating() || tab.right().isNavigating())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

qsizetype count(const QList<quon::ContextMenuEntry>& entries)
{
    qsizetype n = 0;
    for (const quon::ContextMenuEntry& entry : entries)
        n += 1 + count(entry.entries);
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString base = QString::fromLocal8Bit(scratch ? scratch : "/tmp") + QStringLiteral("/openwith");
    qputenv("QUON_STATE_DIR", (base + QStringLiteral("/state")).toLocal8Bit());
    QApplication app(argc, argv);
    fill(base + QStringLiteral("/few"), 32, QStringLiteral("note-"));
    fill(base + QStringLiteral("/many"), 100000, QStringLiteral("entry-"));

    quon::UserDefaults defaults(base + QStringLiteral("/Quondeck.json"));
    quon::AppSettings settings(defaults);
    for (const auto& [folder, what] :
        {std::pair(QStringLiteral("few"), QStringLiteral("openwith: row menu, 32 text files, sniffed")),
            std::pair(QStringLiteral("many"), QStringLiteral("openwith: row menu, 100,000 marked, names"))}) {
        quon::TabState state;
        state.leftHome = base + u'/' + folder;
        state.rightHome = base;
        quon::AppModel tab(state, &settings);
        tab.start();
        settle(tab);
        quon::PanelModel& panel = tab.left();
        panel.invertMarks(false);
        const int row = panel.entries().size() > 1 ? 1 : 0;
        qsizetype built = 0;
        const auto build = [&] { built = count(quon::PanelMenus::rowMenu(tab, panel, row, [] {})); };
        build(); // warm: GIO has read the desktop's applications
        const quon::bench::Paired times = quon::bench::alternate(rounds, build, peer);
        quon::bench::report(what, times, QStringLiteral("gio mime ×2"));
        const double ours = median(times.oursMs);
        std::printf("  %lld marked, %lld entries; median %.2f ms, target under %.0f ms and at most the peer: %s\n",
            static_cast<long long>(panel.marked().size()), static_cast<long long>(built), ours, targetMs,
            ours < targetMs && ours <= median(times.peerMs) ? "met" : "missed");
        std::fflush(stdout);
        tab.closeTab();
    }
    return 0;
}
