#include "views/preview/RawFileView.h"
#include "TextPreviewHost.h"
#include "core/base/LowPriority.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/TextLines.h"
#include "model/settings/Appearance.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/ViewInput.h"
#include "views/preview/LineNumberGutter.h"
#include "views/preview/PreviewTextView.h"
#include "widgets/PaneEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QFutureWatcher>
#include <QMenu>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QTextLayout>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace quon;
using namespace Qt::StringLiterals;
using quon::test::TempDir;

using RawHost = quon::test::TextPreviewHost;
using quon::test::cSource;

TEST(RawFileView, ColoursACFileWithLineNumbers)
{
    TempDir dir;
    RawHost host;
    host.showFile(dir.write(u"hello.c"_s, cSource));
    EXPECT_EQ(host.view.language(), u"c"_s);
    EXPECT_TRUE(host.colourAt(cSource.indexOf("static")).isValid());
    EXPECT_EQ(host.view.textView()->gutter()->starts().size(), 17);
    EXPECT_TRUE(host.view.textView()->gutter()->isVisible());
    EXPECT_TRUE(test::saveScreenshots(&host.view, u"text-preview-c"_s));
}

TEST(RawFileView, HexDumpHasNoGutterAndNoColours)
{
    TempDir dir;
    RawHost host;
    host.showFile(dir.write(u"hello.c"_s, cSource), true);
    EXPECT_TRUE(host.view.textView()->text().startsWith(u"00000000  23 69 6e 63"_s));
    EXPECT_FALSE(host.view.textView()->gutter()->isVisible());
    EXPECT_EQ(host.view.language(), std::nullopt);
    EXPECT_TRUE(test::saveScreenshots(&host.view, u"text-preview-hex"_s));
}

TEST(RawFileView, CrLfFileKeepsItsCharactersAndColoursInPlace)
{
    TempDir dir;
    QByteArray source;
    for (int line = 1; line < 100; ++line)
        source += "int v" + QByteArray::number(line) + " = 1;\r\n";
    source += "return x\xc2\xa0x\r\n";
    RawHost host;
    host.showFile(dir.write(u"lines.c"_s, source));
    const QString text = QString::fromUtf8(source);
    PreviewTextView* view = host.view.textView();
    EXPECT_EQ(view->gutter()->starts().size(), 100);

    // The x that ends line 100, found backwards from the top.
    host.find(u"x"_s);
    host.search.previous();
    host.settle();
    EXPECT_EQ(host.state(), u"2 current 2"_s);
    EXPECT_EQ(host.selection(), (std::pair<qsizetype, qsizetype> {text.lastIndexOf(u'x'), 1}));
    EXPECT_EQ(view->textCursor().selectedText(), u"x"_s);
    EXPECT_EQ(view->textCursor().blockNumber(), 99);
    EXPECT_GT(view->verticalScrollBar()->value(), 0); // scrolled into view

    const qsizetype keyword = text.indexOf(u"return"_s);
    view->select(keyword, text.size() - keyword);
    QApplication::processEvents();
    EXPECT_TRUE(test::turnedUntil([&] { return host.colourAt(keyword).isValid(); }));
    EXPECT_NE(host.colourAt(keyword), host.colourAt(keyword + 7));
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), u"return x\u00a0x\r\n"_s);

    view->selectAll();
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

namespace {

// Runs `step` once, on the first news the view gets of its worker's layout of the
// whole: after the head is shown and before the whole takes its place, however soon
// the worker is done.
class BeforeTheWhole : public QObject {
public:
    explicit BeforeTheWhole(std::function<void()> step) : m_step(std::move(step)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (m_step && event->type() == QEvent::FutureCallOut
            && dynamic_cast<QFutureWatcher<std::shared_ptr<PreviewDocument>>*>(target))
            std::exchange(m_step, {})();
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

// A long file shows its head at once, while a worker lays out the whole; the whole
// takes its place with the caret, the selection and the scrolled place kept, and
// copies still give the file's own characters.
TEST(RawFileView, LongFileShowsItsHeadThenTheWholeInPlace)
{
    TempDir dir;
    QByteArray source;
    for (int n = 0; source.size() < 4 << 20; ++n)
        source += "static int v" + QByteArray::number(n) + " = 1;\r\n";
    const QString text = QString::fromUtf8(source);
    RawHost host;
    PreviewTextView* view = host.view.textView();
    QScrollBar* bar = view->verticalScrollBar();
    const qsizetype selected = text.indexOf(u"v1000 ");
    std::optional<int> scrolled;
    const BeforeTheWhole head([&] {
        EXPECT_LT(view->text().size(), text.size());
        EXPECT_TRUE(text.startsWith(view->text()));
        EXPECT_EQ(view->gutter()->starts().size(), view->text().count(u'\n'));
        EXPECT_FALSE(host.view.isColoured());
        EXPECT_TRUE(test::saveScreenshots(&host.view, u"text-preview-head"_s));
        view->select(selected, 5);
        bar->setValue(bar->maximum() / 2);
        scrolled = bar->value();
    });
    host.value.path = dir.write(u"long.c"_s, source);
    host.update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->text().size() == text.size(); }, 30000));
    ASSERT_TRUE(scrolled) << "the head was shown first";
    EXPECT_EQ(view->text(), text);
    EXPECT_EQ(view->gutter()->starts().size(), text.count(u'\n'));
    EXPECT_EQ(host.selection(), (std::pair<qsizetype, qsizetype> {selected, 5}));
    EXPECT_EQ(view->textCursor().selectedText(), u"v1000"_s);
    EXPECT_EQ(bar->value(), *scrolled);
    EXPECT_GT(bar->maximum(), *scrolled * 10);

    view->selectAll();
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST(RawFileView, LongLinesAreNotWrapped)
{
    for (const qsizetype length : {20'000, 20'001}) {
        RawHost host;
        RawFileView::Value value;
        value.contents = QString(length, u'w');
        host.view.update(value);
        EXPECT_EQ(host.view.textView()->lineWrapMode() == QPlainTextEdit::NoWrap, length > 20'000) << length;
    }
}

TEST(LineNumberGutter, LineStarts)
{
    const struct {
        QString text;
        QList<qsizetype> starts;
    } cases[] = {
        {u""_s, {0}},
        {u"a\nb\n"_s, {0, 2}},
        {u"a\r\nb"_s, {0, 3}},
        {u"a\rb\u2028c\u0085d\u2029e"_s, {0, 2, 4, 6, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLines::lineStarts(c.text), c.starts) << c.text.toStdString();
    EXPECT_EQ(TextLines::index(5, {0}), 0);
    EXPECT_EQ(TextLines::index(5, {0, 3, 5, 9}), 2);
    EXPECT_EQ(TextLines::index(8, {0, 3, 5, 9}), 2);
}

// The line starts of an edited text, found from each edit alone, stay those of the whole text.
TEST(LineNumberGutter, EditsThatAddAndRemoveLinesKeepTheNumbersRight)
{
    PreviewTextView view;
    view.setText(u"one\r\ntwo\rthree\u2028four\u0085five\nsix\r\n"_s);
    view.setEditable(true, true);
    view.setLineNumbers(true);
    view.resize(400, 300);
    view.show();
    const auto check = [&](const std::string& what) {
        EXPECT_EQ(view.gutter()->starts(), TextLines::lineStarts(view.text())) << what;
    };
    // Document position, characters replaced, and what takes their place.
    const struct {
        int position;
        int removed;
        QString inserted;
    } edits[] = {
        {0, 0, u"\n"_s}, // a line before the first
        {1, 0, u"x"_s}, {0, 1, {}}, // that line goes again
        {3, 1, {}}, // the CR LF between one and two
        {3, 0, u"\n\nnew\n"_s}, {9, 4, u"T"_s}, // across a break
        {0, 12, {}}, {4, 1, u"\n"_s}, // a lone CR becomes a typed break
    };
    for (const auto& edit : edits) {
        QTextCursor cursor(view.document());
        cursor.setPosition(std::min(edit.position, view.document()->characterCount() - 1));
        cursor.setPosition(
            std::min(edit.position + edit.removed, view.document()->characterCount() - 1), QTextCursor::KeepAnchor);
        cursor.insertText(edit.inserted);
        check(QString(u"%1 %2 \"%3\""_s).arg(edit.position).arg(edit.removed).arg(edit.inserted).toStdString());
    }
    // Typed keys, and a long run of random edits at random places.
    view.setFocus();
    view.moveCursor(QTextCursor::End);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Backspace})
        QTest::keyClick(&view, key);
    check("typed");
    QRandomGenerator random(33);
    const QString pieces[] = {u"a"_s, u"\n"_s, u"bc\nde\n"_s, u"\u2028"_s, u"\u0085"_s, u"\r"_s, {}};
    for (int step = 0; step < 400; ++step) {
        const int length = view.document()->characterCount() - 1;
        QTextCursor cursor(view.document());
        const int position = random.bounded(length + 1);
        cursor.setPosition(position);
        cursor.setPosition(std::min(length, position + random.bounded(4)), QTextCursor::KeepAnchor);
        cursor.insertText(pieces[random.bounded(int(std::size(pieces)))]);
        check("random edit " + std::to_string(step));
        if (HasFailure())
            break;
    }
}

// Typing into a wrapped block, which narrows and widens it as words move between
// lines, leaves every block laid out as a fresh layout of the same text would be.
TEST(PreviewTextView, EditsInAWrappedBlockLayItOutAsAFreshLayoutWould)
{
    QString paragraph;
    for (int word = 0; word < 40; ++word)
        paragraph += u"word%1 "_s.arg(word * 7);
    const QString text = u"short\n"_s + paragraph + u"\nlast\n"_s;
    const auto wrapped = [](PreviewTextView& view) {
        view.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        view.resize(300, 90); // short enough to scroll
        view.show();
    };
    PreviewTextView view;
    wrapped(view);
    view.setText(text);
    view.setEditable(true);
    view.setFocus();
    const auto lines = [](const PreviewTextView& shown) {
        QList<QList<int>> starts;
        for (QTextBlock block = shown.document()->begin(); block.isValid(); block = block.next()) {
            starts.append(QList<int>());
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                starts.back().append(block.layout()->lineAt(i).textStart());
        }
        return starts;
    };
    QTextCursor cursor(view.document()->findBlockByNumber(1));
    view.setTextCursor(cursor);
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(&view, step % 5 == 4 ? Qt::Key_Backspace : Qt::Key_X);
        if (step % 7 == 6)
            QTest::keyClick(&view, Qt::Key_Space);
        PreviewTextView fresh;
        wrapped(fresh);
        fresh.setText(view.text());
        for (QTextBlock block = fresh.document()->begin(); block.isValid(); block = block.next())
            fresh.document()->documentLayout()->blockBoundingRect(block);
        ASSERT_EQ(lines(view), lines(fresh)) << step;
        EXPECT_EQ(view.document()->lineCount(), fresh.document()->lineCount()) << step;
        EXPECT_EQ(view.document()->documentLayout()->documentSize().height(),
            fresh.document()->documentLayout()->documentSize().height())
            << step;
        EXPECT_EQ(view.verticalScrollBar()->maximum(), fresh.verticalScrollBar()->maximum()) << step;
    }
}

// Narrowing the widest line, and colouring it again, measures no other line: in a
// long text that took most of a keystroke. Its trace is the text's width, which
// only grows until the next full layout. A text first shown from its file has the
// document a worker made for it.
TEST(RawFileView, NarrowingTheWidestLineMeasuresNoOtherLine)
{
    QString text = u"[\n"_s;
    for (int n = 0; n < 5000; ++n)
        text += n == 2500 ? u"  {\"wide\": \"%1\"},\n"_s.arg(QString(300, u'w')) : u"  {\"n\": %1},\n"_s.arg(n);
    text += u"  {}\n]\n"_s;
    TempDir dir;
    const QString path = dir.write(u"wide.json"_s, text.toUtf8());
    const qsizetype wideEnd = text.indexOf(u"\"},"_s, text.indexOf(u"wide"_s));
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "shown before editing" : "edited at once");
        PreviewEditor editor(path, path, PreviewEditor::read(path, false));
        RawHost host;
        host.value.wrapsLines = false;
        if (shownFirst)
            host.showFile(path);
        host.value.path = path;
        host.value.editor = &editor;
        host.update();
        ASSERT_TRUE(host.awaitColours());
        PreviewTextView* view = host.text();
        view->select(wideEnd, 0);
        view->setFocus();
        const QAbstractTextDocumentLayout* layout = view->document()->documentLayout();
        const qreal widest = layout->documentSize().width();

        for (int key = 0; key < 200; ++key)
            QTest::keyClick(view, Qt::Key_Backspace);
        EXPECT_EQ(layout->documentSize().width(), widest);
        // New colours clear the lines in view; painting lays them out again.
        QPalette palette = host.view.palette();
        palette.setColor(QPalette::Window, Qt::darkBlue);
        host.view.setPalette(palette);
        view->viewport()->repaint();
        EXPECT_EQ(layout->documentSize().width(), widest);
        EXPECT_EQ(view->text(), QString(text).remove(wideEnd - 200, 200));
        editor.stop();
    }
}

TEST(PreviewTextView, SelectAllEntry)
{
    const struct {
        QStringList names;
        QStringList after;
    } cases[] = {
        {{u"edit-cut"_s, u"edit-copy"_s, u"edit-paste"_s, u"other"_s},
            {u"edit-cut"_s, u"edit-copy"_s, u"edit-paste"_s, u"select-all"_s, u"other"_s}},
        {{u"other"_s}, {u"select-all"_s, u""_s, u"other"_s}},
        {{}, {u"select-all"_s}},
        {{u"select-all"_s, u"other"_s}, {u"select-all"_s, u"other"_s}},
    };
    for (const auto& c : cases) {
        QMenu menu;
        for (const QString& name : c.names)
            menu.addAction(name)->setObjectName(name);
        PreviewTextView::withSelectAll(&menu, nullptr);
        QStringList after;
        for (QAction* action : menu.actions())
            after << action->objectName();
        EXPECT_EQ(after, c.after);
    }
}

// The view reports zoom gestures; the host's new size comes back on the next update.
TEST(RawFileView, ZoomGesturesComeBackAsTheFontSize)
{
    TempDir dir;
    RawHost host;
    RawFileView::Value value;
    value.path = dir.write(u"hello.c"_s, cSource);
    value.fontSize = 12;
    value.onZoom = [&](const PreviewZoom& zoom) {
        value.fontSize = zoom.kind == PreviewZoom::Kind::step ? *value.fontSize + zoom.steps : 12;
        host.view.update(value);
    };
    host.view.update(value);
    PreviewTextView* text = host.view.textView();
    ASSERT_TRUE(test::turnedUntil([&] { return !text->text().isEmpty(); }));
    EXPECT_EQ(text->font().pointSizeF(), 12);
    QTest::keyClick(text, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(text->font().pointSizeF(), 13);
    test::turnWheel(text->viewport(), 2, Qt::ControlModifier);
    EXPECT_EQ(text->font().pointSizeF(), 14);
    const int gutter = text->gutter()->width();
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(text->font().pointSizeF(), 15);
    EXPECT_GT(text->gutter()->width(), gutter); // the numbers grow with the text
    QTest::keyClick(text, Qt::Key_0, Qt::MetaModifier);
    EXPECT_EQ(text->font().pointSizeF(), 12);
}

TEST(RawFileView, ContextMenuHasSelectAllAndThePaneColour)
{
    QWidget pane;
    PaneEnvironment::setPaneKind(&pane, AppSettings::PaneKind::previewRight);
    auto* view = new RawFileView(&pane);
    RawFileView::Value value;
    value.contents = u"some text"_s;
    view->update(value);
    pane.show();
    const QStringList names = test::contextMenuEntries(view->textView()->viewport());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_TRUE(names.contains(u"select-all"_s)) << names.join(u", "_s).toStdString();
    EXPECT_EQ(names.last(), u"Background Colour"_s);
}

// Colours that would take minutes hold nothing up: the text shows and scrolls at
// once, and the colouring stops when another file is shown.
TEST(RawFileView, ColouringThatTakesMinutesNeitherHoldsUpTheTextNorOutlivesIt)
{
    TempDir dir;
    RawHost host;
    host.value.path = dir.write(u"deep.yaml"_s, QByteArray(100'000, '[') + QByteArray(100'000, ']') + "\n");
    host.update();
    ASSERT_TRUE(test::turnedUntil([&] { return !host.text()->text().isEmpty(); }));
    QScrollBar* bar = host.text()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_GT(bar->value(), 0);
    EXPECT_FALSE(host.view.isColoured());

    host.showFile(dir.write(u"hello.c"_s, cSource));
    EXPECT_TRUE(host.view.isColoured());
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return lowPriorityPool().activeThreadCount() == 0
                && QThreadPool::globalInstance()->activeThreadCount() == 0;
        },
        30000));
}

// The C source in an edit view, coloured; its first keyword, "static", in colour.
struct ColouredCEdit {
    TempDir dir;
    QString path = dir.write(u"count.c"_s, cSource);
    PreviewEditor editor {path, path, PreviewEditor::read(path, false)};
    RawHost host;
    const qsizetype keyword = cSource.indexOf("static");
    QColor keywordColour;

    ColouredCEdit()
    {
        host.value.path = path;
        host.value.editor = &editor;
        host.update();
        EXPECT_TRUE(host.awaitColours());
        keywordColour = host.colourAt(keyword);
        EXPECT_TRUE(keywordColour.isValid());
    }
    ~ColouredCEdit() { editor.stop(); }

    void typeBeforeTheKeyword(const QString& typed)
    {
        host.text()->select(keyword, 0);
        host.text()->setFocus();
        QTest::keyClicks(host.text(), typed);
    }
};

// An edited text keeps its colours in place as keys are typed, leaves what was typed
// plain, and colours that too once typing pauses.
TEST(RawFileView, AnEditedTextKeepsItsColoursInPlaceAndColoursWhatWasTypedAfterAPause)
{
    ColouredCEdit edit;
    RawHost& host = edit.host;
    const qsizetype keyword = edit.keyword;
    const qsizetype later = cSource.indexOf("return");
    const QColor laterColour = host.colourAt(later);
    ASSERT_TRUE(laterColour.isValid());

    edit.typeBeforeTheKeyword(u"static "_s);
    EXPECT_TRUE(edit.editor.isDirty());
    EXPECT_EQ(host.colourAt(keyword + 7), edit.keywordColour) << "the keyword moves with its colour";
    EXPECT_EQ(host.colourAt(later + 7), laterColour);
    EXPECT_FALSE(host.colourAt(keyword).isValid()) << "what was typed waits for the pause";
    ASSERT_TRUE(host.awaitColours());
    EXPECT_EQ(host.colourAt(keyword), edit.keywordColour);
    EXPECT_EQ(host.colourAt(keyword + 7), edit.keywordColour);
    EXPECT_TRUE(edit.editor.text().contains(u"static static int count"_s));
}

// Every thread of the low-priority pool kept busy, as a loaded machine keeps it, until the holder goes.
class HeldLowPriorityPool {
public:
    HeldLowPriorityPool() : m_threads(lowPriorityPool().maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            lowPriorityPool().start([this] {
                m_started.release();
                m_released.acquire();
            });
        m_started.acquire(m_threads);
    }
    ~HeldLowPriorityPool() { m_released.release(m_threads); }
    HeldLowPriorityPool(const HeldLowPriorityPool&) = delete;
    HeldLowPriorityPool& operator=(const HeldLowPriorityPool&) = delete;

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_released;
};

// What was typed gets its colours after the pause even while the whole text waits
// for its low-priority pass.
TEST(RawFileView, TheEditedLinesAreColouredWhileTheWholeTextWaits)
{
    ColouredCEdit edit;
    RawHost& host = edit.host;
    {
        const HeldLowPriorityPool held;
        edit.typeBeforeTheKeyword(u"static "_s);
        EXPECT_FALSE(host.colourAt(edit.keyword).isValid());
        EXPECT_TRUE(QTest::qWaitFor([&] { return host.colourAt(edit.keyword) == edit.keywordColour; }));
        EXPECT_FALSE(host.view.isColoured()) << "the whole text is still to come";
    }
    ASSERT_TRUE(host.awaitColours());
    EXPECT_EQ(host.colourAt(edit.keyword), edit.keywordColour);
}

// The editor keeps the text typed into a view that goes, and a view that shows
// the editor again after a reload shows the text read anew.
TEST(RawFileView, TheEditedTextOutlivesTheViewAndAReloadShowsAnew)
{
    TempDir dir;
    const QString path = dir.write(u"notes.txt"_s, "first\n");
    PreviewEditor editor(path, path, PreviewEditor::read(path, false));
    {
        RawHost host;
        host.value.path = path;
        host.value.editor = &editor;
        host.update();
        ASSERT_EQ(host.text()->text(), u"first\n"_s);
        host.text()->setFocus();
        QTest::keyClicks(host.text(), u"typed "_s);
        EXPECT_TRUE(editor.isDirty());
    }
    EXPECT_EQ(editor.text(), u"typed first\n"_s);
    EXPECT_TRUE(editor.isDirty());

    RawHost host;
    host.value.path = path;
    host.value.editor = &editor;
    host.update();
    EXPECT_EQ(host.text()->text(), u"typed first\n"_s);
    dir.write(u"notes.txt"_s, "second\n");
    ASSERT_TRUE(QCoro::waitFor(editor.reload()).succeeded());
    host.update();
    EXPECT_EQ(host.text()->text(), u"second\n"_s);
    EXPECT_FALSE(editor.isDirty());
    editor.stop();
}

// The colours of the text are those of the pane colour's lightness, whatever the
// window's: a light pane in a dark window takes the light colours, and back.
TEST(RawFileView, ColoursFollowTheLightnessOfThePaneColour)
{
    TempDir dir;
    RawHost host;
    const qsizetype keyword = cSource.indexOf("static");
    const auto colourIn = [&](const QPalette& window, const std::optional<QColor>& pane) {
        host.view.setPalette(window);
        PaneEnvironment::setPaneBackground(&host.view, pane);
        host.update();
        QApplication::processEvents();
        return host.colourAt(keyword);
    };
    host.showFile(dir.write(u"hello.c"_s, cSource));
    const QColor light = colourIn(Appearance::lightPalette(), std::nullopt);
    const QColor dark = colourIn(Appearance::darkPalette(), std::nullopt);
    ASSERT_TRUE(light.isValid());
    ASSERT_NE(light, dark);
    EXPECT_EQ(colourIn(Appearance::darkPalette(), QColor(0xf4, 0xe8, 0xc8)), light);
    EXPECT_EQ(colourIn(Appearance::lightPalette(), QColor(0x20, 0x24, 0x30)), dark);
    EXPECT_EQ(colourIn(Appearance::lightPalette(), QColor(0xf4, 0xe8, 0xc8)), light);
}
