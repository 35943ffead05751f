// The preview editor over a 32 MiB text, offscreen: saving an edit of one
// character (through the staging copy, flushed, and renamed into place) beside
// dd writing the same bytes with conv=fsync, target 1.5 times dd; the time
// from a key typed in the middle of the text to the repainted edit view with its
// line numbers: a log, wrapped and not, and coloured JSON; keys typed right after
// each pause in which the JSON is coloured again, and the longest stand-still of
// the loop in those pauses; keys typed while the JSON is coloured again; and the
// time from a hexadecimal digit inserted in the middle of the bytes to the
// repainted hex editor; median, 95th percentile and longest, target 16 ms, and
// where the time of each key over 8 ms went. The argument "coloured" measures
// the JSON lines alone.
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
#include <iterator>
#include <memory>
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

// The processor time of the calling thread, in ms.
double threadBusyMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The time the calling thread has waited on a run queue for a core, in ms: the
// kernel's scheduler statistics of the thread.
double threadWaitingMs()
{
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() / 1e6 : 0;
}

// What the calling thread has been through so far: the time it worked (processor
// time) and the time it was ready but waited for a core. The rest of a stretch it
// was off the run queue: asleep in the event loop, or blocked on a lock or a page.
struct ThreadCounters {
    double busyMs = 0;
    double waitingMs = 0;

    static ThreadCounters now() { return {threadBusyMs(), threadWaitingMs()}; }
    ThreadCounters operator-(const ThreadCounters& earlier) const
    {
        return {busyMs - earlier.busyMs, waitingMs - earlier.waitingMs};
    }
};

// One key: its whole time, split into handling the key (the edit, the layout,
// the view's own work on it) and painting it, and what the thread did meanwhile.
struct KeyTime {
    double ms = 0;
    double keyMs = 0;
    double paintMs = 0;
    ThreadCounters thread;
};

// Sends one key to `view` and times it until `repaint` has painted it again.
KeyTime typeKey(QWidget& view, int key, const std::function<void()>& repaint)
{
    const QChar typed(u'a' + key % 6); // a hexadecimal digit too
    const ThreadCounters before = ThreadCounters::now();
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + key % 6, Qt::NoModifier, QString(typed));
    QApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + key % 6, Qt::NoModifier, QString(typed));
    QApplication::sendEvent(&view, &release);
    const double keyMs = clock.nsecsElapsed() / 1e6;
    repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    return {ms, keyMs, ms - keyMs, ThreadCounters::now() - before};
}

// Each of `keys` keys sent to `view`, the event loop turned between them.
std::vector<KeyTime> keystrokes(QWidget& view, int keys, const std::function<void()>& repaint)
{
    std::vector<KeyTime> times;
    for (int key = 0; key < keys; ++key) {
        times.push_back(typeKey(view, key, repaint));
        QCoreApplication::processEvents();
    }
    return times;
}

// A key over this long is told apart, with where its time went.
constexpr double slowKeyMs = 8;

// The first key of an edit is told apart: it alone may find the text as it was read.
void reportKeys(const char* what, const std::vector<KeyTime>& keys)
{
    std::vector<double> times;
    for (const KeyTime& key : keys)
        times.push_back(key.ms);
    const double high = bench::percentile(times, 95);
    const double longest = *std::max_element(times.begin(), times.end());
    std::printf("editor keystroke to repaint, %s: median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, first "
                "key %.2f ms (target 16 ms: %s)\n",
        what, bench::median(times), high, longest, times.front(),
        bench::verdict(std::max({bench::median(times), high, times.front()}), 16));
    // A slow key the thread spent working is the program's; one it spent blocked or
    // without a core is the machine's, or a lock a worker held.
    std::vector<KeyTime> slow;
    std::copy_if(
        keys.begin(), keys.end(), std::back_inserter(slow), [](const KeyTime& key) { return key.ms > slowKeyMs; });
    std::sort(slow.begin(), slow.end(), [](const KeyTime& a, const KeyTime& b) { return a.ms > b.ms; });
    double slowMs = 0, slowBusyMs = 0, slowWaitingMs = 0;
    for (const KeyTime& key : slow) {
        slowMs += key.ms;
        slowBusyMs += key.thread.busyMs;
        slowWaitingMs += key.thread.waitingMs;
    }
    std::printf("  %zu of %zu keys over %.0f ms", slow.size(), keys.size(), slowKeyMs);
    if (!slow.empty())
        std::printf(" (%.0f ms in all: the thread worked %.0f%%, waited for a core %.0f%%); the slowest:", slowMs,
            100 * slowBusyMs / slowMs, 100 * slowWaitingMs / slowMs);
    std::printf("\n");
    for (size_t i = 0; i < std::min<size_t>(slow.size(), 5); ++i) {
        const KeyTime& key = slow[i];
        std::printf("    %.2f ms: the key %.2f, painting %.2f; the thread worked %.2f ms, waited for a core %.2f ms\n",
            key.ms, key.keyMs, key.paintMs, key.thread.busyMs, key.thread.waitingMs);
    }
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
            // A loaded machine may starve the low-priority colouring: the keys are measured all the same.
            std::fprintf(stderr, "bench: the text was not coloured within a minute\n");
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

    void repaint()
    {
        view.textView()->viewport()->repaint();
        view.textView()->gutter()->repaint();
    }

    std::vector<KeyTime> type(int keys)
    {
        const std::vector<KeyTime> times = keystrokes(*view.textView(), keys, [this] { repaint(); });
        if (!editor.isDirty()) {
            std::fprintf(stderr, "bench: the typed keys did not reach the editor\n");
            std::exit(1);
        }
        return times;
    }
};

// A stand-still of the event loop, and what its thread did in it: the time it
// did not work it waited, blocked or for a core.
struct Stall {
    double ms = 0;
    ThreadCounters thread;
};

// The longest time the event loop stood still while it turned until `done`, and
// then while `paint` painted what it brought.
Stall longestStallUntil(const std::function<bool()>& done, const std::function<void()>& paint)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    ThreadCounters lastCounters = ThreadCounters::now();
    Stall longest;
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    const auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        const ThreadCounters counters = ThreadCounters::now();
        if ((now - last) / 1e6 > longest.ms)
            longest = {(now - last) / 1e6, counters - lastCounters};
        last = now;
        lastCounters = counters;
    };
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        tick();
        if (done() || clock.elapsed() > 60'000)
            loop.quit();
    });
    ticker.start();
    loop.exec();
    if (!done())
        std::fprintf(stderr, "bench: the edited text was not coloured again within a minute\n");
    paint();
    tick();
    return longest;
}

// Colours shown before a pause has started the new pass are the old ones. The
// time from the start of the pass to its colours shown goes to `passMs`.
std::function<bool()> colouredAgain(const RawFileView& view, std::vector<double>* passMs = nullptr)
{
    return [&view, passMs, pass = std::make_shared<QElapsedTimer>(), done = std::make_shared<bool>(false)] {
        if (*done)
            return true;
        if (!pass->isValid() && !view.isColoured())
            pass->start();
        if (!pass->isValid() || !view.isColoured())
            return false;
        if (passMs)
            passMs->push_back(double(pass->elapsed()));
        *done = true;
        return true;
    };
}

// What typing with pauses measured.
struct Pauses {
    std::vector<KeyTime> keys; // right after each pause
    Stall stall; // the longest of the pauses
    std::vector<double> passMs; // from the start of each colouring pass to its colours shown
};

// Rounds of a few keys, each round after a pause in which the text is coloured
// again: the keys typed right after a colouring pass, and the longest stand-still
// of the loop in the pauses, from the last key until the new colours are painted.
Pauses typingWithPauses(const QString& path, int rounds, int keys)
{
    EditView edit(path, true);
    Pauses pauses;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<KeyTime> typed = edit.type(keys);
        pauses.keys.insert(pauses.keys.end(), typed.begin(), typed.end());
        const Stall now = longestStallUntil(colouredAgain(edit.view, &pauses.passMs), [&edit] { edit.repaint(); });
        if (now.ms > pauses.stall.ms)
            pauses.stall = now;
    }
    return pauses;
}

// Keys typed while the edited text is coloured again, one every 50 ms from the start
// of the pass until its colours are shown (at most 40 a round): whether the window
// answers while the worker colours.
std::vector<KeyTime> typingWhileColouring(const QString& path, int rounds)
{
    EditView edit(path, true);
    std::vector<KeyTime> times;
    int key = 0;
    for (int round = 0; round < rounds; ++round) {
        edit.type(3);
        bench::turnUntil([&] { return !edit.view.isColoured(); });
        for (int typed = 0; typed < 40 && !edit.view.isColoured(); ++typed) {
            QElapsedTimer pause;
            pause.start();
            bench::turnUntil([&] { return pause.elapsed() >= 50 || edit.view.isColoured(); });
            if (edit.view.isColoured())
                break;
            times.push_back(typeKey(*edit.view.textView(), key++, [&edit] { edit.repaint(); }));
        }
        bench::turnUntil(colouredAgain(edit.view));
    }
    return times;
}

// Hexadecimal digits inserted in the middle of the bytes, each timed until the hex editor is painted again.
std::vector<KeyTime> typingHex(const QString& path, int keys)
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
    const std::vector<KeyTime> times = keystrokes(view, keys, [&view] { view.viewport()->repaint(); });
    if (editor.bytes().size() <= before) {
        std::fprintf(stderr, "bench: the typed digits did not reach the hex editor\n");
        std::exit(1);
    }
    editor.stop();
    return times;
}

// Saving, beside dd.
void measureSaving(const QString& path, const QString& copy)
{
    const bench::Paired saves = saving(path, copy, 7);
    const double ratio = bench::median(saves.oursMs) / bench::median(saves.peerMs);
    std::printf("editor save of a 32 MiB text edit: %.0f ms = %.2fx dd conv=fsync (target 1.5x: %s)\n",
        bench::median(saves.oursMs), ratio, bench::verdict(ratio, 1.5));
    bench::report(QStringLiteral("editor save 32 MiB text"), saves, QStringLiteral("dd bs=1M conv=fsync"));
}

void measureColoured(const QString& json)
{
    constexpr int pauseRounds = 10;
    reportKeys("32 MiB JSON, coloured, mid-file", EditView(json, true).type(200));
    const Pauses pauses = typingWithPauses(json, pauseRounds, 5);
    reportKeys("32 MiB JSON, keys right after each pause that colours it again", pauses.keys);
    const Stall& stall = pauses.stall;
    std::printf("editor re-colouring of 32 MiB JSON: longest main-thread stall in the pause %.1f ms, of which the "
                "thread worked %.1f ms and waited for a core %.1f ms (target 16 ms: %s)\n",
        stall.ms, stall.thread.busyMs, stall.thread.waitingMs, bench::verdict(stall.ms, 16));
    if (!pauses.passMs.empty())
        std::printf("editor re-colouring of 32 MiB JSON, from the start of a pass to its colours shown: median %.0f "
                    "ms, longest %.0f ms, %zu of %d passes within a minute\n",
            bench::median(pauses.passMs), *std::max_element(pauses.passMs.begin(), pauses.passMs.end()),
            pauses.passMs.size(), pauseRounds);
    reportKeys("32 MiB JSON, keys typed while it is coloured again", typingWhileColouring(json, 5));
}

} // namespace

int main(int argc, char** argv)
{
    quon::tuneAllocator(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool colouredOnly = argc > 1 && QByteArray(argv[1]) == "coloured";
    const QString folder = bench::scratchFolder();
    const QString path = folder + QStringLiteral("/editor.log");
    const QString copy = folder + QStringLiteral("/editor-dd.log");
    const QString json = folder + QStringLiteral("/editor.json");
    if (!writeFile(path, text32("", logLine, "")) || !writeFile(json, text32("[\n", jsonLine, "  {}\n]\n"))) {
        std::fprintf(stderr, "bench: cannot write into %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    if (!colouredOnly) {
        measureSaving(path, copy);
        reportKeys("32 MiB text, mid-file, wrapped", EditView(path, true).type(200));
        reportKeys("32 MiB text, mid-file, not wrapped", EditView(path, false).type(200));
    }
    measureColoured(json);
    if (!colouredOnly)
        reportKeys("32 MiB hex, mid-file, inserting", typingHex(path, 200));
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    QFile::remove(path);
    QFile::remove(json);
    QFile::remove(copy);
    return 0;
}
