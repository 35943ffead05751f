// The settings window: the List Font pane built from scratch (every installed
// family's pitch, the current family's faces), beside fontconfig's own list of the
// fixed-pitch families (`fc-list :spacing=mono family`), target at most 1.5 times
// and under 100 ms; and the window's first show, from the request to the first
// frame painted, in fresh runs of this program, target 300 ms.
#include "app/settings/AppSettings.h"
#include "app/settingswindow/ListFontPane.h"
#include "app/settingswindow/SettingsWindow.h"
#include "support/Peer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>

using namespace quon;

namespace {

constexpr int rounds = 15;
constexpr int firstShows = 7;

// In a child: the first show of the window, in milliseconds.
int printFirstShow()
{
    QElapsedTimer clock;
    clock.start();
    SettingsWindow::present();
    SettingsWindow* window = SettingsWindow::window();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    window->repaint();
    std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
    return 0;
}

double firstShowMs(const char* self)
{
    std::vector<double> times;
    for (int run = 0; run < firstShows; ++run) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {QStringLiteral("--first-show")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "bench: the first show failed\n");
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
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--first-show") == 0)
        return printFirstShow();

    AppSettings& settings = AppSettings::shared();
    const bench::Paired pane = bench::alternate(
        rounds, [&settings] { ListFontPane built(settings); }, QStringLiteral("fc-list :spacing=mono family"));
    bench::report(QStringLiteral("List Font pane built from scratch"), pane, QStringLiteral("fc-list"));
    const double ours = bench::median(pane.oursMs);
    const double ratio = ours / bench::median(pane.peerMs);
    std::printf("List Font pane: %.1f ms, %.2f times fc-list (target at most 1.5 times: %s; under 100 ms: %s)\n", ours,
        ratio, bench::verdict(ratio, 1.5), bench::verdict(ours, 100));
    const double shown = firstShowMs(argv[0]);
    std::printf("settings window, first show: median %.1f ms of %d runs (target 300 ms: %s)\n", shown, firstShows,
        bench::verdict(shown, 300));
    return 0;
}
