// Compares two trees of 20,000 files, 2,000 of them changed, from the command
// to the first painted screen of the diff window, beside diff itself writing
// the same comparison to /dev/null; then scrolls the window through 16 MiB of
// output a page at a time and times each frame against 16 ms.
#include "model/git/DiffSession.h"
#include "support/Peer.h"
#include "views/git/DiffWindow.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int files = 20000;
constexpr int changed = 2000;
constexpr int rounds = 5;
constexpr double frameTargetMs = 16;

void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Two trees of `files` small text files in 200 folders; every tenth file differs.
void makeTrees(const QString& left, const QString& right)
{
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("/d%1/file-%2.txt").arg(i % 200).arg(i);
        if (i < 200) {
            QDir().mkpath(left + QStringLiteral("/d%1").arg(i));
            QDir().mkpath(right + QStringLiteral("/d%1").arg(i));
        }
        const QByteArray text = QByteArray("line one of ") + QByteArray::number(i) + "\nline two\nline three\n";
        write(left + name, text);
        write(right + name, i % (files / changed) == 0 ? text + "an added line\n" : text);
    }
}

// Opens the window and turns the event loop until it has painted diff's output.
void compareAndPaint(const QString& left, const QString& right)
{
    quon::DiffWindow* window
        = quon::DiffWindows::show(new quon::DiffSession(quon::DiffRunner::Mode::directoriesRecursive, left, right));
    while (window->session().state().kind == quon::DiffSession::State::Kind::running)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window->view().textView()->viewport()->repaint();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void scrollThroughLimit(const QString& base)
{
    // A file of more than 16 MiB against an empty one: the output is cut at the limit.
    QByteArray big;
    const QByteArray line = QByteArray(100, 'x') + '\n';
    while (big.size() <= quon::DiffRunner::outputLimit)
        big += line;
    write(base + QStringLiteral("/big.txt"), big);
    write(base + QStringLiteral("/empty.txt"), {});
    quon::DiffWindow* window = quon::DiffWindows::show(new quon::DiffSession(
        quon::DiffRunner::Mode::file, base + QStringLiteral("/empty.txt"), base + QStringLiteral("/big.txt")));
    window->resize(900, 640);
    while (window->session().state().kind == quon::DiffSession::State::Kind::running)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    quon::PreviewTextView& text = *window->view().textView();
    QScrollBar* bar = text.verticalScrollBar();
    const int page = std::max(1, bar->pageStep());
    std::vector<double> frames;
    QElapsedTimer clock;
    for (int top = 0; top <= bar->maximum(); top += page) {
        clock.start();
        bar->setValue(top);
        text.viewport()->repaint();
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    std::printf("%-44s %zu pages   median %.2f ms   95th %.2f ms   worst %.2f ms   target %.0f ms: %s\n",
        "diff: scroll 16 MiB of output a page a time", frames.size(), frames[frames.size() / 2],
        frames[frames.size() * 95 / 100], frames.back(), frameTargetMs,
        frames[frames.size() * 95 / 100] <= frameTargetMs ? "met" : "missed");
    window->close();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString base = quon::bench::scratchFolder() + QStringLiteral("/diff");
    // The windows keep their frames in a settings folder of this run.
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    const QString left = base + QStringLiteral("/left");
    const QString right = base + QStringLiteral("/right");
    makeTrees(left, right);

    // The very arguments the window's runner gives diff.
    const quon::DiffRunner runner;
    QStringList quoted;
    for (const QString& argument : runner.arguments(quon::DiffRunner::Mode::directoriesRecursive, left, right))
        quoted << u'\'' + argument + u'\'';
    const QString command = runner.binary + u' ' + quoted.join(u' ') + QStringLiteral(" > /dev/null; true");
    const quon::bench::Paired times = quon::bench::alternate(
        rounds, [&] { compareAndPaint(left, right); }, command);
    quon::bench::report(QStringLiteral("diff: 20,000 files, 2,000 changed, to a painted window (target 1.2x)"), times,
        QStringLiteral("diff -r > /dev/null"));
    scrollThroughLimit(base);
    std::fflush(stdout);
    return 0;
}
