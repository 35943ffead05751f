/*
 * Shows files and strings in a RawFileView and checks the text, line number gutter, syntax
 * colours, clipboard and wrapping that result. Host owns a visible view: showFile hands it a path
 * and turns the event loop until text and colouring are there, then colourAt reads a colour back
 * from the text layout. The last two tests need no view and run static functions over tables of
 * cases.
 */
#include "app/preview/LineNumberGutter.h"
#include "app/preview/PreviewTextView.h"
#include "app/preview/RawFileView.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QMenu>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;
using quon::test::TempDir;

namespace {

const QByteArray cSource = R"(#include <stdio.h>

/* Prints a greeting and counts to three. */
static int count(int limit)
{
    int total = 0;
    for (int i = 0; i < limit; ++i)
        total += i;
    return total;
}

int main(void)
{
    const char *name = "world";
    printf("hello, %s: %d\n", name, count(3));
    return 0;
}
)";

struct Host {
    RawFileView view;
    Host() { view.resize(560, 340); view.QWidget::show(); }
    // The wait needs some text to arrive, so an empty file would run into its timeout and fail
    // here.
    void showFile(const QString& path, bool hex = false)
    {
        RawFileView::Value value;
        value.path = path;
        value.hex = hex;
        view.update(value);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.isColoured() && !view.textView()->text().isEmpty(); }));
        QApplication::processEvents();
    }
    // The colour drawn at a text position, as the layout holds it.
    QColor colourAt(qsizetype textPosition) const
    {
        PreviewTextView* text = view.textView();
        // A QTextDocument holds one separator between blocks where the file may have CR and LF, so
        // a text position has to be mapped before it can be looked up.
        const int position = static_cast<int>(text->positions().toDocument(textPosition));
        const QTextBlock block = text->document()->findBlock(position);
        // Format ranges count from the start of their block: start 4 and length 3 cover offsets 4,
        // 5 and 6. A position outside every range gives an invalid colour, which the callers wait
        // on.
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.start <= position - block.position() && position - block.position() < range.start + range.length)
                return range.format.foreground().color();
        return {};
    }
};

} // namespace

TEST(RawFileView, ColoursACFileWithLineNumbers)
{
    TempDir dir;
    Host host;
    host.showFile(dir.write(u"hello.c"_s, cSource));
    EXPECT_EQ(host.view.language(), u"c"_s);
    // The source is ASCII, so the byte offset of "static" is also its text position.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.colourAt(cSource.indexOf("static")).isValid(); }));
    // The newline that ends the source opens no eighteenth line.
    EXPECT_EQ(host.view.textView()->gutter()->starts().size(), 17);
    EXPECT_TRUE(host.view.textView()->gutter()->isVisible());
    EXPECT_TRUE(test::saveScreenshots(&host.view, u"text-preview-c"_s));
}

TEST(RawFileView, HexDumpHasNoGutterAndNoColours)
{
    TempDir dir;
    Host host;
    host.showFile(dir.write(u"hello.c"_s, cSource), true);
    // 23 69 6e 63 are the bytes of "#inc", the start of the source.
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
    // The two escaped bytes are one no-break space in UTF-8. QTextDocument::toPlainText would make
    // it a plain space, so the copies below show that the file's own characters are used.
    source += "return x\xc2\xa0x;\r\n";
    Host host;
    host.showFile(dir.write(u"lines.c"_s, source));
    const QString text = QString::fromUtf8(source);
    PreviewTextView* view = host.view.textView();
    EXPECT_EQ(view->gutter()->starts().size(), 100);

    // Each of the 99 lines before it ends in two characters, so this position lies 99 beyond the
    // one in the document.
    const qsizetype keyword = text.indexOf(u"return"_s);
    view->select(keyword, text.size() - keyword);
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.colourAt(keyword).isValid(); }));
    // Seven characters on, past "return" and its space, stands the plain x.
    EXPECT_NE(host.colourAt(keyword), host.colourAt(keyword + 7));
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), u"return x\u00a0x;\r\n"_s);

    view->selectAll();
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST(RawFileView, LongLinesAreNotWrapped)
{
    // The two lengths sit on either side of the limit: 20,000 characters still wrap, one more does
    // not.
    for (const qsizetype length : {20'000, 20'001}) {
        Host host;
        RawFileView::Value value;
        value.contents = QString(length, u'w');
        host.view.update(value);
        EXPECT_EQ(host.view.textView()->lineWrapMode() == QPlainTextEdit::NoWrap, length > 20'000) << length;
    }
}

TEST(LineNumberGutter, LineStarts)
{
    // CR LF counts as one break, and a break at the very end starts no line: "a\nb\n" gives 0 and
    // 2, not 4. Even an empty text has one line.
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
        EXPECT_EQ(LineNumberGutter::lineStarts(c.text), c.starts) << c.text.toStdString();
    EXPECT_EQ(LineNumberGutter::index(5, {0}), 0);
    EXPECT_EQ(LineNumberGutter::index(5, {0, 3, 5, 9}), 2);
    EXPECT_EQ(LineNumberGutter::index(8, {0, 3, 5, 9}), 2);
}

TEST(PreviewTextView, SelectAllEntry)
{
    // The entry goes right after paste, or to the top when there is no paste, and a menu that
    // already has one is left as it is.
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
