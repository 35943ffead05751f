// Output throughput of a terminal pane: `cat` of a 256 MiB text file and
// `yes | head -c` (16M and 256M) until the program has ended and its last screen
// is painted, beside the same in xterm on the same X display (Xvfb) and, as the
// floor, through a pseudo-terminal into /dev/null (`script -qc`). Then the
// latency from a key press to its echo painted, `cat` echoing, over 1,000 keys
// typed 40 ms apart.
// Targets: at most 1.0× xterm; median under 16 ms, 99th percentile under 33 ms.
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/terminal/TerminalScreen.h"
#include "model/terminal/TerminalSession.h"
#include "support/Peer.h"
#include "support/VirtualDisplay.h"
#include "views/terminal/QuonTerminalView.h"
#include "views/terminal/TerminalBox.h"
#include "views/terminal/TerminalViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int keys = 1000;
// Between two keys, as a fast typist leaves.
constexpr int keyGapMs = 40;

QString benchDir()
{
    const QByteArray dir = qgetenv("QUON_BENCH_DIR");
    return dir.isEmpty() ? QStringLiteral("/var/tmp") : QString::fromLocal8Bit(dir);
}

// Waits, turning the event loop, until `done` holds.
void turnUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

// Watches a view's paints: whether one drew the screen while `awaited` held.
class PaintCounter final : public QObject {
public:
    std::function<bool()> awaited = [] { return false; };
    bool drawn = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && awaited())
            drawn = true;
        return QObject::eventFilter(watched, event);
    }
};

// One pane in a window of xterm's size (80×24 at the same font), running `command` through sh.
struct Pane {
    std::unique_ptr<quon::TerminalSession> session;
    std::unique_ptr<quon::TerminalBox> box;
    PaintCounter counter;
    std::optional<std::optional<int>> ended;

    Pane(quon::AppSettings& settings, const QString& command)
    {
        session = std::make_unique<quon::TerminalSession>(
            quon::TerminalLaunch {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, std::nullopt,
                std::nullopt, {}, QStringLiteral("bench")},
            settings);
        session->exited = [this](std::optional<int> status) { ended = status; };
        box = std::make_unique<quon::TerminalBox>(*session);
        const QSizeF cell = quon::TerminalViews::of(*session).cellSize();
        box->resize(int(80 * cell.width()) + 2 * quon::TerminalBox::marginX + 1,
            int(24 * cell.height()) + 2 * quon::TerminalBox::marginY + 1);
        quon::TerminalViews::of(*session).installEventFilter(&counter);
    }
    void show() { box->show(); }
    // Until the program has ended and the screen after its last output is painted.
    void waitForLastPaint()
    {
        turnUntil([this] { return ended.has_value(); });
        quon::TerminalViews::of(*session).repaint();
    }
};

double paneMs(quon::AppSettings& settings, const QString& command)
{
    Pane pane(settings, command);
    QElapsedTimer clock;
    clock.start();
    pane.show();
    pane.waitForLastPaint();
    return clock.nsecsElapsed() / 1e6;
}

double shellMs(const QString& command)
{
    QElapsedTimer clock;
    clock.start();
    quon::bench::shell(command);
    return clock.nsecsElapsed() / 1e6;
}

double floorMs(const QString& command)
{
    return shellMs(QStringLiteral("script -qc '%1' /dev/null > /dev/null").arg(command));
}

void printFloor(double ms)
{
    std::printf("%-44s %.0f ms (a pseudo-terminal into /dev/null)\n", "  floor, script -qc", ms);
    std::fflush(stdout);
}

void throughput(quon::AppSettings& settings, const QString& what, const QString& command)
{
    const double xterm = shellMs(QStringLiteral("xterm -geometry 80x24 -fa monospace -fs %1 -e sh -c '%2'")
                                     .arg(settings.terminalPointSize())
                                     .arg(command));
    const double ours = paneMs(settings, command);
    const double floor = floorMs(command);
    quon::bench::report(what, ours, QStringLiteral("xterm"), xterm);
    printFloor(floor);
}

// One-letter lines: each one scrolls the whole screen. xterm draws under 0.1 MiB of
// them a second (most of an hour for 256 MiB), so it runs beside us on 16 MiB and
// the full 256 MiB runs against the floor alone.
void yesThroughput(quon::AppSettings& settings)
{
    throughput(settings, QStringLiteral("terminal: yes | head -c 16M"), QStringLiteral("yes | head -c 16M"));
    const QString full = QStringLiteral("yes | head -c 256M");
    const double ours = paneMs(settings, full);
    std::printf("%-44s %.0f ms (%.1f MiB/s)\n", "terminal: yes | head -c 256M", ours, 256 / (ours / 1000));
    printFloor(floorMs(full));
}

// The emulator alone: 64 MiB of text and colour changes, in reads of 64 KiB, into an
// 80×24 screen. Each line holds letters that end a cursor restore inside a sequence.
void screenFeed()
{
    const QByteArray line
        = "The quick brown fox \x1b[1;32mjumps\x1b[0m over the lazy dog, then naps in the sun 0123456789.\r\n";
    QByteArray read;
    while (read.size() < 64 * 1024)
        read += line;
    constexpr int reads = 1024;
    quon::TerminalScreen screen(24, 80);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < reads; ++i)
        screen.feed(read);
    const double ms = clock.nsecsElapsed() / 1e6;
    const double mib = double(read.size()) * reads / (1024 * 1024);
    std::printf("%-44s %.0f ms (%.0f MiB/s)\n", "terminal: screen fed 64 MiB of coloured text", ms, mib / (ms / 1000));
    std::fflush(stdout);
}

void latency(quon::AppSettings& settings)
{
    // cat itself echoes each key at once: the terminal neither echoes nor waits for a line.
    Pane pane(settings, QStringLiteral("stty raw -echo; exec cat"));
    pane.show();
    turnUntil([&] { return pane.session->busyProgram() == QStringLiteral("cat"); });
    quon::QuonTerminalView& view = quon::TerminalViews::of(*pane.session);
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < keys; ++i) {
        const QChar letter(u'a' + i % 26);
        const int row = pane.session->screen().cursorRow();
        const int column = pane.session->screen().cursorColumn();
        QThread::msleep(keyGapMs);
        QCoreApplication::processEvents();
        pane.counter.drawn = false;
        pane.counter.awaited = [&] { return pane.session->screen().cell(row, column).text == QString(letter); };
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&view, &press);
        turnUntil([&] { return pane.counter.drawn; });
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (i % 70 == 69) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(&view, &enter);
            turnUntil([&] { return pane.session->screen().cursorColumn() == 0; });
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p99 = times[times.size() * 99 / 100];
    std::printf("%-44s median %.2f ms   99th %.2f ms   worst %.2f ms   targets 16 / 33 ms: %s\n",
        "terminal: key to echo painted, 1,000 keys", median, p99, times.back(),
        median < 16 && p99 < 33 ? "met" : "missed");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    quon::test::VirtualDisplay display;
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    quon::UserDefaults defaults(settingsDir.filePath(QStringLiteral("Quondeck.json")));
    quon::AppSettings settings(defaults);

    // "latency", "yes" or "feed" alone skips the other runs.
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (only == "latency") {
        latency(settings);
        return 0;
    }
    if (only == "feed") {
        screenFeed();
        return 0;
    }
    if (only != "yes") {
        const QString text = benchDir() + QStringLiteral("/terminal-text");
        quon::bench::shell(
            QStringLiteral("yes 'The quick brown fox jumps over the lazy dog, then naps in the sun 0123456789.' "
                           "| head -c 268435456 > %1")
                .arg(text));
        throughput(settings, QStringLiteral("terminal: cat of 256 MiB of text"), QStringLiteral("cat %1").arg(text));
        std::remove(text.toLocal8Bit().constData());
        screenFeed();
    }
    yesThroughput(settings);
    if (only != "yes")
        latency(settings);
    return 0;
}
