// Editing in the preview in the real window, by real clicks and keys: the pencil
// hands the keyboard to the editor, the edit view is coloured, zoomed, painted and
// offers its menu as the read-only text does, and what shows after an edit is the
// file on disk.
#include "PreviewBarTest.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "model/settings/AppSettings.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/ViewInput.h"
#include "views/filelist/FileListTableView.h"
#include "views/preview/HexView.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "views/window/EditToolControls.h"
#include "views/window/PreviewPane.h"
#include "views/window/TextToolControls.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::click;
using test::contentsOf;

const QByteArray cSource = R"(#include <stdio.h>

/* Counts to three. */
static int count(int limit)
{
    int total = 0;
    for (int i = 0; i < limit; ++i)
        total += i;
    return total;
}
)";

class EditingInTheWindow : public test::PreviewBarTest {
protected:
    void SetUp() override
    {
        makeFolders(u"editing"_s);
        write(u"alpha.txt"_s, "alpha: the first file\nwith two lines\n");
        write(u"beta.txt"_s, "beta: the second file\n");
        write(u"count.c"_s, cSource);
        QByteArray lines;
        for (int line = 0; line < 400; ++line)
            lines += "line " + QByteArray::number(line) + "\n";
        write(u"long.txt"_s, lines);
        openWindow();
    }

    void TearDown() override
    {
        if (panel().preview().editor())
            panel().preview().endEditing();
        AppSettings::shared().setPaneBackground(AppSettings::PaneKind::previewLeft, std::nullopt);
        PreviewBarTest::TearDown();
    }

    EditToolControls& edits() { return bar().textControls().editControls(); }
    PreviewTextView& text() { return pane().editView(); }

    // The read-only text of `start` shown, whole.
    bool showsText(const QString& start)
    {
        return test::turnedUntil([&] {
            return pane().content() == &pane().rawView() && !text().isEditable() && text().text().startsWith(start)
                && pane().rawView().isColoured();
        });
    }

    // The list's cursor put on `name` by a click on its row.
    void clickRow(const QString& name)
    {
        const int row = int(names().indexOf(name));
        ASSERT_GE(row, 0);
        const QRect cell = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(test::turnedUntil([&] { return panel().selectedIndex() == row && list()->hasFocus(); }));
    }

    QStringList names()
    {
        QStringList all;
        for (const FileEntry& entry : panel().entries())
            all << entry.name;
        return all;
    }

    // The pencil clicked; the editor is open once it returns.
    void pencil()
    {
        click(edits().editButton());
        ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().editor() != nullptr; }));
    }

    // The colour the text view draws at a position of its text.
    QColor colourAt(qsizetype textPosition)
    {
        const int position = int(text().positions().toDocument(textPosition));
        const QTextBlock block = text().document()->findBlock(position);
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.start <= position - block.position() && position - block.position() < range.start + range.length)
                return range.format.foreground().color();
        return {};
    }
};

TEST_F(EditingInTheWindow, ThePencilHandsTheKeyboardToTheEditorWithTheCaretInView)
{
    preview(u"long.txt"_s);
    ASSERT_TRUE(showsText(u"line 0\n"_s));
    clickRow(u"long.txt"_s);
    // The reader scrolled halfway down the read-only text.
    QScrollBar& scroll = *text().verticalScrollBar();
    scroll.setValue(scroll.maximum() / 2);
    const int scrolled = scroll.value();
    pencil();
    ASSERT_TRUE(test::turnedUntil([&] { return text().hasFocus() && text().isEditable(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
    EXPECT_FALSE(panel().quickFilter());
    ASSERT_TRUE(panel().preview().editor());
    EXPECT_TRUE(panel().preview().editor()->isDirty());
    EXPECT_TRUE(text().viewport()->rect().intersects(text().cursorRect()));
    EXPECT_EQ(scroll.value(), scrolled);
    // The letter went where the reader looks.
    const auto [first, last] = text().visibleRange();
    EXPECT_GE(text().text().indexOf(u'w'), first);
    EXPECT_LT(text().text().indexOf(u'w'), last);
    EXPECT_TRUE(test::saveScreenshots(&pane(), u"preview-editing-caret"_s));
}

TEST_F(EditingInTheWindow, ThePencilOverTheHexViewHandsTheKeyboardToTheHexEditor)
{
    preview(u"alpha.txt"_s);
    ASSERT_TRUE(showsText(u"alpha"_s));
    clickRow(u"alpha.txt"_s);
    click(bar().textControls().hexButton());
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().hex(); }));
    pencil();
    ASSERT_EQ(panel().preview().editor()->mode(), PreviewEditor::Mode::hex);
    HexView& hex = pane().hexView();
    ASSERT_TRUE(test::turnedUntil([&] { return hex.hasFocus(); }));
    QTest::keyClicks(QApplication::focusWidget(), u"41"_s);
    EXPECT_FALSE(panel().quickFilter());
    EXPECT_EQ(panel().preview().editor()->bytes().left(2), "Al");
}

// Save, type on, Don't Save: the preview shows the file as the save left it.
TEST_F(EditingInTheWindow, DontSaveShowsTheFileAsItIsOnDisk)
{
    preview(u"alpha.txt"_s);
    ASSERT_TRUE(showsText(u"alpha"_s));
    pencil();
    ASSERT_TRUE(test::turnedUntil([&] { return text().hasFocus() && text().isEditable(); }));
    QTest::keyClick(&text(), Qt::Key_End);
    QTest::keyClicks(&text(), u" one"_s);
    QTest::keyClick(&text(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().preview().editor()->isDirty(); }));
    const QByteArray saved = "alpha: the first file one\nwith two lines\n";
    EXPECT_EQ(contentsOf(left + u"/alpha.txt"_s), saved);
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().isNavigating(); }));
    QTest::keyClicks(&text(), u" two"_s);

    click(edits().editButton());
    QMessageBox* question = test::shownAlert(window());
    ASSERT_TRUE(question);
    QTest::keyClick(question, Qt::Key_D, Qt::ControlModifier); // Don't Save
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().preview().editor(); }));
    EXPECT_TRUE(showsText(QString::fromUtf8(saved)));
    EXPECT_EQ(text().text(), QString::fromUtf8(saved));
    EXPECT_EQ(contentsOf(left + u"/alpha.txt"_s), saved);

    // Shown again from the list, it is still the file on disk.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().path() == left + u"/beta.txt"_s; }));
    QTest::keyClick(list(), Qt::Key_Up);
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().path() == left + u"/alpha.txt"_s; }));
    EXPECT_TRUE(showsText(QString::fromUtf8(saved)));
    EXPECT_EQ(text().text(), QString::fromUtf8(saved));
}

// The edit view is the read-only view made editable: the same colours, re-coloured
// once typing pauses, the same zoom by wheel and keys, the pane's colour and the menu
// with the file's copy entry and the pane colour.
TEST_F(EditingInTheWindow, TheEditViewIsColouredZoomedAndPaintedAsTheReadOnlyText)
{
    preview(u"count.c"_s);
    ASSERT_TRUE(showsText(u"#include"_s));
    const qsizetype keyword = cSource.indexOf("static");
    const QColor keywordColour = colourAt(keyword);
    ASSERT_TRUE(keywordColour.isValid());
    pencil();
    ASSERT_TRUE(test::turnedUntil([&] { return text().isEditable() && pane().rawView().isColoured(); }));
    EXPECT_EQ(colourAt(keyword), keywordColour);

    // A keyword typed on a new line is coloured once typing pauses.
    text().setFocus();
    QTest::keyClick(&text(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&text(), u"static int later;"_s);
    const qsizetype typed = text().text().lastIndexOf(u"static"_s);
    EXPECT_TRUE(test::turnedUntil([&] { return colourAt(typed) == keywordColour; }));
    EXPECT_EQ(colourAt(keyword), keywordColour);

    // Zoom by the wheel with Ctrl, and by the zoom keys; nothing is typed by them.
    const double listSize = AppSettings::shared().fontSize();
    test::turnWheel(text().viewport(), 1, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([&] { return text().font().pointSizeF() == listSize + 1; }));
    EXPECT_EQ(panel().preview().options().fontSize, listSize + 1);
    QTest::keyClick(&text(), Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(test::turnedUntil([&] { return text().font().pointSizeF() == listSize + 2; }));
    const QString before = text().text();

    // The preview pane's own colour fills the text.
    const QColor paper(0xf4, 0xe8, 0xc8);
    AppSettings::shared().setPaneBackground(AppSettings::PaneKind::previewLeft, paper);
    ASSERT_TRUE(test::turnedUntil([&] { return text().palette().color(QPalette::Base) == paper; }));
    EXPECT_TRUE(test::saveScreenshots(&pane(), u"preview-editing-zoomed-pane-colour"_s));
    AppSettings::shared().setPaneBackground(AppSettings::PaneKind::previewLeft, std::nullopt);
    ASSERT_TRUE(test::turnedUntil([&] { return text().palette().color(QPalette::Base) != paper; }));
    EXPECT_TRUE(test::saveScreenshots(&pane(), u"preview-editing-zoomed"_s));

    QTest::keyClick(&text(), Qt::Key_0, Qt::MetaModifier);
    ASSERT_TRUE(test::turnedUntil([&] { return text().font().pointSizeF() == listSize; }));
    EXPECT_EQ(text().text(), before);
    EXPECT_TRUE(panel().preview().editor()->isDirty());

    // The menu offers the edit entries, the copy of the file and the pane colour.
    const QStringList entries = test::contextMenuEntries(text().viewport());
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.contains(u"edit-paste"_s)) << entries.join(u", "_s).toStdString();
    EXPECT_TRUE(entries.contains(u"select-all"_s)) << entries.join(u", "_s).toStdString();
    EXPECT_TRUE(entries.contains(u"preview-copy-file"_s)) << entries.join(u", "_s).toStdString();
    EXPECT_EQ(entries.last(), u"Background Colour"_s);
}

} // namespace
} // namespace quon
