// The settings window: the List Font pane built from scratch (every installed
// family's pitch, the current family's faces) in a fresh run of this program, so
// that the font database is read as well, beside fontconfig's own list of the
// fixed-pitch families (`fc-list :spacing=mono family`), target at most 1.5 times
// and under 100 ms, and built again in a running program; and the window's first
// show, from the request to the first frame painted, in fresh runs, target 300 ms.
#include "model/settings/AppSettings.h"
#include "support/Peer.h"
#include "support/Turns.h"
#include "views/settingswindow/ListFontPane.h"
#include "views/settingswindow/SettingsWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>
#include <cstdio>
#include <cstring>

using namespace quon;

namespace {

constexpr int rounds = 15;
constexpr int freshRuns = 7;

// In a child: the first build of the List Font pane, in milliseconds.
int printFirstPane()
{
    QElapsedTimer clock;
    clock.start();
    ListFontPane built(AppSettings::shared());
    std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
    return 0;
}

// In a child: the first show of the window, in milliseconds.
int printFirstShow()
{
    QElapsedTimer clock;
    clock.start();
    SettingsWindow::present();
    SettingsWindow* window = SettingsWindow::window();
    if (!window || !bench::turnUntil([window] { return window->windowHandle()->isExposed(); }))
        return 1;
    window->repaint();
    std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
    return 0;
}

// The median of what fresh runs of this program print when given `flag`.
double freshMs(const char* self, const QString& flag)
{
    std::vector<double> times;
    for (int run = 0; run < freshRuns; ++run) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {flag});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "bench: %s failed\n", qPrintable(flag));
            std::exit(1);
        }
        times.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    return bench::median(times);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's frame goes to a settings file of the benchmark's own.
    const QString config = bench::scratchFolder() + QStringLiteral("/settings-config");
    QDir().mkpath(config);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", bench::scratchFolder().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--first-pane") == 0)
        return printFirstPane();
    if (argc > 1 && std::strcmp(argv[1], "--first-show") == 0)
        return printFirstShow();

    const double fresh = freshMs(argv[0], QStringLiteral("--first-pane"));
    const double peer = bench::medianShellMs(freshRuns, QStringLiteral("fc-list :spacing=mono family"));
    bench::report(QStringLiteral("List Font pane, first build of a run"), fresh, QStringLiteral("fc-list"), peer);
    std::printf("List Font pane: %.1f ms, %.2f times fc-list (target at most 1.5 times: %s; under 100 ms: %s)\n", fresh,
        fresh / peer, bench::verdict(fresh / peer, 1.5), bench::verdict(fresh, 100));
    AppSettings& settings = AppSettings::shared();
    const bench::Paired again = bench::alternate(
        rounds, [&settings] { ListFontPane built(settings); }, QStringLiteral("fc-list :spacing=mono family"));
    bench::report(QStringLiteral("List Font pane built again"), again, QStringLiteral("fc-list"));
    const double shown = freshMs(argv[0], QStringLiteral("--first-show"));
    std::printf("settings window, first show: median %.1f ms of %d runs (target 300 ms: %s)\n", shown, freshRuns,
        bench::verdict(shown, 300));
    return 0;
}
