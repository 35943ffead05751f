// The preview editor over a 32 MiB text, offscreen: saving an edit of one
// character (through the staging copy, flushed, and renamed into place) beside
// dd writing the same bytes with conv=fsync, target 1.5 times dd; the time
// from a key typed in the middle of the text to the repainted view with its
// line numbers, wrapped and not; and the time from a hexadecimal digit inserted
// in the middle of the bytes to the repainted hex editor; median and 95th
// percentile, target 16 ms.
#include "app/preview/HexView.h"
#include "app/preview/LineNumberGutter.h"
#include "app/preview/PreviewEditor.h"
#include "app/preview/PreviewTextView.h"
#include "support/Peer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace {

using namespace quon;

constexpr qsizetype textBytes = 32 << 20;

QByteArray logText()
{
    QByteArray text;
    text.reserve(textBytes);
    for (int n = 0; text.size() < textBytes - 200; ++n)
        text += QStringLiteral("2026-12-16T18:%1:%2Z INFO [worker-%3] GET /api/items/%4 served in %5 ms\n")
                    .arg(n / 60 % 60, 2, 10, QChar(u'0'))
                    .arg(n % 60, 2, 10, QChar(u'0'))
                    .arg(n % 8)
                    .arg(n)
                    .arg(n % 97)
                    .toUtf8();
    return text;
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

void reportKeys(const char* what, const std::vector<double>& times)
{
    const double high = bench::percentile(times, 95);
    std::printf("editor keystroke to repaint, %s: median %.2f ms, 95th percentile %.2f ms (target 16 ms: %s)\n",
        what, bench::median(times), high, bench::verdict(std::max(bench::median(times), high), 16));
}

// Keys typed in the middle of the text, each timed until the view and its line numbers are painted again.
std::vector<double> typing(const QString& path, int keys, bool wraps)
{
    PreviewEditor editor(path, path, PreviewEditor::read(path, false));
    PreviewTextView view;
    view.setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    view.resize(1000, 800);
    view.setText(editor.text());
    view.setEditable(true, editor.crlf());
    view.setLineNumbers(true);
    editor.liveText = [&view] { return &view.edited(); };
    QObject::connect(&view, &QPlainTextEdit::textChanged, &editor, &PreviewEditor::textChanged);
    view.show();
    QTextCursor middle(view.document()->findBlockByNumber(view.document()->blockCount() / 2));
    view.setTextCursor(middle);
    view.centerCursor();
    view.setFocus();
    QCoreApplication::processEvents();
    view.viewport()->repaint();

    const std::vector<double> times = keystrokes(view, keys, [&view] {
        view.viewport()->repaint();
        view.gutter()->repaint();
    });
    if (!editor.isDirty()) {
        std::fprintf(stderr, "bench: the typed keys did not reach the editor\n");
        std::exit(1);
    }
    editor.stop();
    return times;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = bench::scratchFolder();
    const QString path = folder + QStringLiteral("/editor.log");
    const QString copy = folder + QStringLiteral("/editor-dd.log");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(logText()) < 0) {
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();

    const bench::Paired saves = saving(path, copy, 7);
    const double ratio = bench::median(saves.oursMs) / bench::median(saves.peerMs);
    std::printf("editor save of a 32 MiB text edit: %.0f ms = %.2fx dd conv=fsync (target 1.5x: %s)\n",
        bench::median(saves.oursMs), ratio, bench::verdict(ratio, 1.5));
    bench::report(QStringLiteral("editor save 32 MiB text"), saves, QStringLiteral("dd bs=1M conv=fsync"));

    reportKeys("32 MiB text, mid-file, wrapped", typing(path, 200, true));
    reportKeys("32 MiB text, mid-file, not wrapped", typing(path, 200, false));
    reportKeys("32 MiB hex, mid-file, inserting", typingHex(path, 200));
    QFile::remove(path);
    QFile::remove(copy);
    return 0;
}
