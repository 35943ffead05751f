// The preview editor over a 32 MiB text, offscreen: saving an edit of one
// character (through the staging copy, flushed, and renamed into place) beside
// dd writing the same bytes with conv=fsync, target 1.5 times dd; the time
// from a key typed in the middle of the text to the repainted edit view with its
// line numbers: a log, wrapped and not, and coloured JSON; keys typed right after
// each pause in which the JSON is coloured again, and the longest stand-still of
// the loop in those pauses; and the time from a hexadecimal digit inserted in the
// middle of the bytes to the repainted hex editor; median, 95th percentile and
// longest, target 16 ms.
#include "core/base/Allocator.h"
#include "model/preview/PreviewEditor.h"
#include "support/Peer.h"
#include "support/Turns.h"
#include "views/preview/HexView.h"
#include "views/preview/LineNumberGutter.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace {

using namespace quon;

constexpr qsizetype textBytes = 32 << 20;

// Lines of `line(n)` up to 32 MiB, between `head` and `tail`.
QByteArray text32(const char* head, const std::function<QString(int)>& line, const char* tail)
{
    QByteArray text(head);
    text.reserve(textBytes);
    for (int n = 0; text.size() < textBytes - 200; ++n)
        text += line(n).toUtf8();
    return text + tail;
}

QString logLine(int n)
{
    return QStringLiteral("2026-12-16T18:%1:%2Z INFO [worker-%3] GET /api/items/%4 served in %5 ms\n")
        .arg(n / 60 % 60, 2, 10, QChar(u'0'))
        .arg(n % 60, 2, 10, QChar(u'0'))
        .arg(n % 8)
        .arg(n)
        .arg(n % 97);
}

QString jsonLine(int n)
{
    return QStringLiteral(
        "  {\"time\": \"18:%1:%2\", \"level\": \"info\", \"worker\": %3, \"item\": %4, \"ms\": %5},\n")
        .arg(n / 60 % 60, 2, 10, QChar(u'0'))
        .arg(n % 60, 2, 10, QChar(u'0'))
        .arg(n % 8)
        .arg(n)
        .arg(n % 97);
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Saves the editor of `path` after one character in the middle of its text changed, once per round.
bench::Paired saving(const QString& path, const QString& copy, int rounds)
{
    PreviewEditor editor(path, path, PreviewEditor::read(path, false));
    QString text = editor.text();
    int round = 0;
    return bench::alternate(
        rounds,
        [&] {
            const Outcome<PreviewEditor::SaveResult> saved = QCoro::waitFor(editor.save(false));
            if (!saved.succeeded() || saved.value != PreviewEditor::SaveResult::saved) {
                std::fprintf(stderr, "bench: the save failed\n");
                std::exit(1);
            }
        },
        QStringLiteral("dd if='%1' of='%2' bs=1M conv=fsync status=none").arg(path, copy),
        [&] {
            text[text.size() / 2] = QChar(u'a' + round++ % 26);
            editor.setStoredText(text);
        });
}

// Each key sent to `view` timed until `repaint` has painted it again.
std::vector<double> keystrokes(QWidget& view, int keys, const std::function<void()>& repaint)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int key = 0; key < keys; ++key) {
        const QChar typed(u'a' + key % 6); // a hexadecimal digit too
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + key % 6, Qt::NoModifier, QString(typed));
        QApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + key % 6, Qt::NoModifier, QString(typed));
        QApplication::sendEvent(&view, &release);
        repaint();
        times.push_back(clock.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    return times;
}

// The first key of an edit is told apart: it alone may find the text as it was read.
void reportKeys(const char* what, const std::vector<double>& times)
{
    const double high = bench::percentile(times, 95);
    const double longest = *std::max_element(times.begin(), times.end());
    std::printf("editor keystroke to repaint, %s: median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, first "
                "key %.2f ms (target 16 ms: %s)\n",
        what, bench::median(times), high, longest, times.front(),
        bench::verdict(std::max({bench::median(times), high, times.front()}), 16));
}

// The preview's edit view over an editor of `path`: its text view made editable,
// with line numbers and, for a text of a known language, colours.
struct EditView {
    PreviewEditor editor;
    RawFileView view;

    EditView(const QString& path, bool wraps) : editor(path, path, PreviewEditor::read(path, false))
    {
        view.resize(1000, 800);
        view.QWidget::show();
        RawFileView::Value value;
        value.path = path;
        value.editor = &editor;
        value.wrapsLines = wraps;
        view.update(value);
        if (!bench::turnUntil([this] { return view.isColoured(); })) {
            std::fprintf(stderr, "bench: the text was never coloured\n");
            std::exit(1);
        }
        // The caret in the middle of the text, in view.
        PreviewTextView& text = *view.textView();
        text.setTextCursor(QTextCursor(text.document()->findBlockByNumber(text.document()->blockCount() / 2)));
        text.centerCursor();
        text.setFocus();
        QCoreApplication::processEvents();
        text.viewport()->repaint();
    }
    ~EditView() { editor.stop(); }

    std::vector<double> type(int keys)
    {
        PreviewTextView& text = *view.textView();
        const std::vector<double> times = keystrokes(text, keys, [&text] {
            text.viewport()->repaint();
            text.gutter()->repaint();
        });
        if (!editor.isDirty()) {
            std::fprintf(stderr, "bench: the typed keys did not reach the editor\n");
            std::exit(1);
        }
        return times;
    }
};

// The processor time of the calling thread, in ms.
double threadBusyMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A stand-still of the event loop, and how much of it the loop's thread worked:
// the rest it waited, for a core or a lock.
struct Stall {
    double ms = 0;
    double busyMs = 0;
};

// The longest time the event loop stood still while it turned until `done`.
Stall longestStallUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    double lastBusy = threadBusyMs();
    Stall longest;
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    const auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        const double busy = threadBusyMs();
        if ((now - last) / 1e6 > longest.ms)
            longest = {(now - last) / 1e6, busy - lastBusy};
        last = now;
        lastBusy = busy;
    };
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        tick();
        if (done() || clock.elapsed() > 60'000)
            loop.quit();
    });
    ticker.start();
    loop.exec();
    if (!done()) {
        std::fprintf(stderr, "bench: the edited text was never coloured again\n");
        std::exit(1);
    }
    tick();
    return longest;
}

// Rounds of a few keys, each round after a pause in which the text is coloured
// again: the keys typed right after a colouring pass, and the longest stand-still
// of the loop in the pauses, from the last key until the new colours are shown.
std::pair<std::vector<double>, Stall> typingWithPauses(const QString& path, int rounds, int keys)
{
    EditView edit(path, true);
    std::vector<double> times;
    Stall stall;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<double> typed = edit.type(keys);
        times.insert(times.end(), typed.begin(), typed.end());
        // Colours shown before the pause has started the new pass are the old ones.
        bool started = false;
        const Stall now = longestStallUntil([&] {
            started = started || !edit.view.isColoured();
            return started && edit.view.isColoured();
        });
        if (now.ms > stall.ms)
            stall = now;
    }
    return {times, stall};
}

// Hexadecimal digits inserted in the middle of the bytes, each timed until the hex editor is painted again.
std::vector<double> typingHex(const QString& path, int keys)
{
    PreviewEditor editor(path, path, PreviewEditor::read(path, true));
    editor.setInserts(true);
    HexView view;
    view.resize(1000, 800);
    view.setFields({&editor, std::nullopt, {}});
    view.show();
    view.editing().move(editor.bytes().size() / 2, false);
    view.scrollToCursor();
    view.setFocus();
    QCoreApplication::processEvents();
    view.viewport()->repaint();

    const qsizetype before = editor.bytes().size();
    const std::vector<double> times = keystrokes(view, keys, [&view] { view.viewport()->repaint(); });
    if (editor.bytes().size() <= before) {
        std::fprintf(stderr, "bench: the typed digits did not reach the hex editor\n");
        std::exit(1);
    }
    editor.stop();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    quon::tuneAllocator(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = bench::scratchFolder();
    const QString path = folder + QStringLiteral("/editor.log");
    const QString copy = folder + QStringLiteral("/editor-dd.log");
    const QString json = folder + QStringLiteral("/editor.json");
    if (!writeFile(path, text32("", logLine, "")) || !writeFile(json, text32("[\n", jsonLine, "  {}\n]\n"))) {
        std::fprintf(stderr, "bench: cannot write into %s\n", qPrintable(folder));
        return 1;
    }

    const bench::Paired saves = saving(path, copy, 7);
    const double ratio = bench::median(saves.oursMs) / bench::median(saves.peerMs);
    std::printf("editor save of a 32 MiB text edit: %.0f ms = %.2fx dd conv=fsync (target 1.5x: %s)\n",
        bench::median(saves.oursMs), ratio, bench::verdict(ratio, 1.5));
    bench::report(QStringLiteral("editor save 32 MiB text"), saves, QStringLiteral("dd bs=1M conv=fsync"));

    reportKeys("32 MiB text, mid-file, wrapped", EditView(path, true).type(200));
    reportKeys("32 MiB text, mid-file, not wrapped", EditView(path, false).type(200));
    reportKeys("32 MiB JSON, coloured, mid-file", EditView(json, true).type(200));
    const auto [afterPause, stall] = typingWithPauses(json, 20, 5);
    reportKeys("32 MiB JSON, keys right after each pause that colours it again", afterPause);
    std::printf("editor re-colouring of 32 MiB JSON: longest main-thread stall in the pause %.1f ms, of which the "
                "thread worked %.1f ms (target 16 ms: %s)\n",
        stall.ms, stall.busyMs, bench::verdict(stall.ms, 16));
    reportKeys("32 MiB hex, mid-file, inserting", typingHex(path, 200));
    QFile::remove(path);
    QFile::remove(json);
    QFile::remove(copy);
    return 0;
}
