// The hex editor view: hit testing by the mouse, moving by keys, its scrolling by
// rows up to the end of a 32 MiB file, and how it looks.
#include "views/preview/HexView.h"
#include "model/preview/PreviewEditor.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace quon;
using namespace Qt::StringLiterals;
using quon::test::TempDir;
using Column = HexEditing::Column;
using Position = HexEditing::Position;

// Beside the type, where the test framework's lookup finds it.
namespace quon {
// Makes a failed comparison readable: the low digit of byte 2 prints as {2, hex, low} instead of
// as raw memory.
inline void PrintTo(const HexEditing::Position& position, std::ostream* out)
{
    *out << "{" << position.index << (position.column == HexEditing::Column::hex ? ", hex" : ", characters")
         << (position.lowNibble ? ", low}" : "}");
}
} // namespace quon

namespace {

// A file edited in a shown hex view.
struct ShownHex {
    // Members are built in this order and destroyed in reverse. The editor needs the path, the
    // path needs the folder, and the view holds a plain pointer to the editor, so the view must
    // stay last.
    TempDir dir;
    QString path;
    std::unique_ptr<PreviewEditor> editor;
    HexView view;

    explicit ShownHex(const QByteArray& bytes, QSize size = {760, 300})
        : path(dir.write(u"data.bin"_s, bytes)),
          editor(std::make_unique<PreviewEditor>(path, path, PreviewEditor::read(path, true)))
    {
        view.setFields({editor.get(), 12.0, {}});
        view.resize(size);
        view.show();
        view.activateWindow();
        view.setFocus();
        // A constructor cannot use the ASSERT macros, which return from the function, so a window
        // that does not appear is noted and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The viewport point at a character column (fractional) of a row.
    QPoint at(qreal column, qsizetype row) const
    {
        // Columns count characters from the left margin, and the horizontal scroll is taken off
        // because the point is in the viewport.
        const qreal x = HexView::margin + column * view.charWidth() - view.horizontalScrollBar()->value();
        // Rows count from the start of the file, so the top row is taken off first. The added half
        // aims at the middle of the line: with top row 0, row 1 lies 1.5 line heights below the
        // margin.
        const qreal y = HexView::margin + (qreal(row - view.topRow()) + 0.5) * view.lineHeight();
        return QPointF(x, y).toPoint();
    }

    // Goes to the viewport, since that is the widget that receives a scroll area's mouse events.
    void click(qreal column, qsizetype row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, at(column, row));
    }
};

// The text column of byte j's high digit. Each byte takes three columns, two digits and a blank,
// and one more blank parts the two halves of a row: byte 7 starts 21 columns after hexColumn, byte
// 8 starts 25 after it.
int hexStart(int j)
{
    return HexView::hexColumn + 3 * j + (j > 7 ? 1 : 0);
}

TEST(HexView, AClickHitsTheByteDigitOrPlaceUnderIt)
{
    // Twenty bytes: a full row and a row of four.
    ShownHex shown(QByteArray(20, 'x'));
    struct Case {
        const char* name;
        qreal column;
        qsizetype row;
        Position expected;
    };
    // Row 1 holds bytes 16 to 19, so a click right of them or below the rows gives 20, the place
    // after the last byte. A click in the offset column or on the first bar gives the row's first
    // byte, in the hex or the character column.
    for (const Case& c :
        {
            // The fractions probe the borders between cells. The blank at 2.3 still belongs to
            // byte 2, while 0.4 before byte 3, which is 2.6 from the start of byte 2, already
            // counts as byte 3.
            Case {"high digit", hexStart(2) + 0.3, 0, {2, Column::hex, false}},
            Case {"low digit", hexStart(2) + 1.3, 0, {2, Column::hex, true}},
            Case {"blank after the low digit", hexStart(2) + 2.3, 0, {2, Column::hex, true}},
            Case {"half a character before the next byte", hexStart(3) - 0.4, 0, {3, Column::hex, false}},
            Case {"byte after the middle gap", hexStart(8) + 0.3, 0, {8, Column::hex, false}},
            Case {"offset column", 3.2, 1, {16, Column::hex, false}},
            Case {"character", HexView::charColumn + 5.5, 0, {5, Column::characters, false}},
            Case {"first bar", HexView::barColumn + 0.5, 1, {16, Column::characters, false}},
            Case {"right of the last byte, hex", hexStart(9) + 0.3, 1, {20, Column::hex, false}},
            Case {"right of the last byte, characters", HexView::charColumn + 12.5, 1, {20, Column::characters, false}},
            Case {"below the rows", qreal(hexStart(1)), 6, {20, Column::hex, false}},
        }) {
        shown.click(c.column, c.row);
        const HexEditing& editing = shown.view.editing();
        EXPECT_EQ((Position {editing.cursor(), editing.column(), editing.lowNibble()}), c.expected) << c.name;
    }
}

TEST(HexView, KeysMoveTheCaretAndShiftExtendsTheSelection)
{
    struct Case {
        const char* name;
        int bytes;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        qsizetype cursor;
        // The first byte and the one after the last, so {0, 17} covers bytes 0 to 16. Empty when
        // nothing is selected.
        std::optional<std::pair<qsizetype, qsizetype>> selection;
        Column column = Column::hex;
    };
    using K = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    const Qt::KeyboardModifiers none;
    // End stops on byte 15 of a full row but goes past the last byte of a short one. With 16
    // bytes, the place after the last byte is on a row of its own, which Ctrl+Down reaches. The
    // long walk goes 0, 16, 32, 33, 17 and back to 16. With three bytes, Down has no full row to
    // move by and lands on 3, where Right stays.
    for (const Case& c : {
             Case {"end of the first row", 16, {K {Qt::Key_End, none}}, 15, {}},
             Case {"end of a short row", 5, {K {Qt::Key_End, none}}, 5, {}},
             Case {"ctrl down to the row after the last byte", 16, {K {Qt::Key_Down, Qt::ControlModifier}}, 16, {}},
             Case {"ctrl end and ctrl home", 40,
                 {K {Qt::Key_End, Qt::ControlModifier}, K {Qt::Key_Home, Qt::ControlModifier}}, 0, {}},
             Case {"down, up and home", 40,
                 {K {Qt::Key_Down, none}, K {Qt::Key_Down, none}, K {Qt::Key_Right, none}, K {Qt::Key_Up, none},
                     K {Qt::Key_Home, none}},
                 16, {}},
             Case {"moves stop at the ends", 3,
                 {K {Qt::Key_Left, none}, K {Qt::Key_Down, none}, K {Qt::Key_Right, none}}, 3, {}},
             Case {"shift extends", 40, {K {Qt::Key_Right, Qt::ShiftModifier}, K {Qt::Key_Down, Qt::ShiftModifier}}, 17,
                 std::pair<qsizetype, qsizetype> {0, 17}},
             Case {"a move without shift ends the selection", 40,
                 {K {Qt::Key_Right, Qt::ShiftModifier}, K {Qt::Key_Right, none}}, 2, {}},
             Case {"tab switches the column", 40, {K {Qt::Key_Tab, none}, K {Qt::Key_Right, none}}, 1, {},
                 Column::characters},
         }) {
        // A fresh view for each case, so the caret starts at byte 0 in the hex column with no
        // selection left over.
        ShownHex shown(QByteArray(c.bytes, 'x'));
        for (const auto& [key, modifiers] : c.keys)
            QTest::keyClick(&shown.view, key, modifiers);
        const HexEditing& editing = shown.view.editing();
        EXPECT_EQ(editing.cursor(), c.cursor) << c.name;
        EXPECT_EQ(editing.selection(), c.selection) << c.name;
        EXPECT_EQ(editing.column(), c.column) << c.name;
    }
}

TEST(HexView, LeftFromALowDigitPageDownInATinyViewAndDragging)
{
    ShownHex shown(QByteArray(64, 'x'), {760, 50});
    // Confirms the premise of the next check: a taller view could page by more than one row, and
    // the caret would not land on 16.
    ASSERT_LE(shown.view.viewport()->height(), 3 * shown.view.lineHeight());
    QTest::keyClick(&shown.view, Qt::Key_PageDown);
    EXPECT_EQ(shown.view.editing().cursor(), 16); // a view of two rows or fewer pages by one row

    shown.view.editing().type(u"a"_s); // on the high digit: now on the low one
    ASSERT_TRUE(shown.view.editing().lowNibble());
    // The first Left goes from the low digit back to the high digit of the same byte, so the index
    // stays 16. The second one moves to byte 15.
    QTest::keyClick(&shown.view, Qt::Key_Left);
    EXPECT_EQ(shown.view.editing().cursor(), 16);
    EXPECT_FALSE(shown.view.editing().lowNibble());
    QTest::keyClick(&shown.view, Qt::Key_Left);
    EXPECT_EQ(shown.view.editing().cursor(), 15);

    // A drag takes in the byte under the pointer; Shift-click extends from the caret.
    ShownHex wide(QByteArray(64, 'x'));
    QTest::mousePress(wide.view.viewport(), Qt::LeftButton, {}, wide.at(hexStart(2), 0));
    // Built by hand to say that no button changes while the left one is held, which is what makes
    // a move a drag.
    QMouseEvent drag(QEvent::MouseMove, wide.at(hexStart(5) + 1, 0),
        wide.view.viewport()->mapToGlobal(wide.at(hexStart(5) + 1, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wide.view.viewport(), &drag);
    QTest::mouseRelease(wide.view.viewport(), Qt::LeftButton, {}, wide.at(hexStart(5) + 1, 0));
    // Pressed on byte 2 and released on the low digit of byte 5. Byte 5 is included, so the end is
    // 6.
    EXPECT_EQ(wide.view.editing().selection(), (std::pair<qsizetype, qsizetype> {2, 6}));
    wide.click(HexView::charColumn + 1.5, 1, Qt::ShiftModifier);
    // The clicked character is byte 17 (16 + 1). The start stays at 2 and the end is the caret's
    // new place, so byte 17 itself is left out, unlike in the drag.
    EXPECT_EQ(wide.view.editing().selection(), (std::pair<qsizetype, qsizetype> {2, 17}));
}

TEST(HexView, TheEditMenuOffersWhatCanBeDoneNowAndDoesIt)
{
    ShownHex shown("\x01\x02\x03");
    // With inserting on, the cut and the paste below change the file's length: from three bytes to
    // one and back.
    shown.editor->setInserts(true);
    // Finds an entry by its object name, so the checks do not depend on the wording shown in the
    // menu.
    const auto entry = [](QMenu& menu, const QString& name) {
        QAction* found = menu.findChild<QAction*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    };
    // The clipboard outlives a single test, and text left there could enable the paste entry that
    // is expected to be off.
    QGuiApplication::clipboard()->clear();
    QMenu* menu = shown.view.editMenu(); // the view owns its menus
    EXPECT_FALSE(entry(*menu, u"edit-cut"_s)->isEnabled());
    EXPECT_TRUE(entry(*menu, u"edit-copy"_s)->isEnabled());
    EXPECT_FALSE(entry(*menu, u"edit-paste"_s)->isEnabled());
    EXPECT_FALSE(menu->actions().front()->isEnabled()); // nothing to undo yet

    QTest::keyClick(&shown.view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&shown.view, Qt::Key_Right, Qt::ShiftModifier);
    // The menu is asked for again after the selection changes, and once more after the cut,
    // because what it offers depends on the selection, the clipboard and the undo steps.
    menu = shown.view.editMenu();
    ASSERT_TRUE(entry(*menu, u"edit-cut"_s)->isEnabled());
    entry(*menu, u"edit-cut"_s)->trigger();
    // Cut bytes reach the clipboard as text: two hex digits a byte with a blank between them.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"01 02"_s);
    EXPECT_EQ(shown.editor->bytes(), "\x03");

    menu = shown.view.editMenu();
    ASSERT_TRUE(entry(*menu, u"edit-paste"_s)->isEnabled());
    EXPECT_EQ(menu->actions().front()->text(), u"Undo Typing"_s);
    entry(*menu, u"edit-paste"_s)->trigger();
    // The bytes return to the front, so the cut left the caret at 0, where the selection had
    // begun.
    EXPECT_EQ(shown.editor->bytes(), "\x01\x02\x03");
    entry(*menu, u"select-all"_s)->trigger();
    EXPECT_EQ(shown.view.editing().selection(), (std::pair<qsizetype, qsizetype> {0, 3}));
    // This menu was fetched before the paste, yet its first entry undoes the newest change. The
    // paste is taken back and the cut stands, which leaves 03.
    menu->actions().front()->trigger();
    EXPECT_EQ(shown.editor->bytes(), "\x03");

    // In a file of no bytes there is nothing to copy.
    ShownHex empty("");
    menu = empty.view.editMenu();
    EXPECT_FALSE(entry(*menu, u"edit-copy"_s)->isEnabled());
}

// Colours of the caret cell's pixels that differ from the background.
int inked(const QImage& image, const QRectF& area, const QColor& background)
{
    int count = 0;
    // Rounding outwards to whole pixels keeps a thin strip with a fractional edge from vanishing,
    // and clipping keeps the loop inside the image.
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += image.pixelColor(x, y) != background;
    return count;
}

TEST(HexView, TheCaretIsABarWhenInsertingOrAfterTheLastByteAndAnUnderlineWhenOverwriting)
{
    ShownHex empty("");
    QImage image = empty.view.viewport()->grab().toImage();
    const QColor background = empty.view.palette().color(QPalette::Base);
    // An empty file: one row with its offset, and a bar at the first byte's place.
    const QRectF place = empty.view.cell(0, Column::hex);
    EXPECT_GT(inked(image, {place.left() - 1, place.top() + 2, 2, place.height() - 4}, background), 0);
    // The strip is eight characters wide from the left margin, the width of a row's offset.
    EXPECT_GT(inked(image, {HexView::margin, place.top(), 8 * empty.view.charWidth(), place.height()}, background), 0);
    EXPECT_EQ(empty.view.editing().count(), 0);

    ShownHex shown(" ");
    const QRectF byte = shown.view.cell(0, Column::hex);
    // The bar strip ends 4 pixels above the bottom of the cell and the underline strip starts 3
    // above it, so ink from one is not counted as the other.
    const QRectF bar {byte.left() - 1, byte.top() + 2, 1, byte.height() - 6};
    const QRectF underline {byte.left() + 1, byte.bottom() - 3, byte.width() - 2, 2};
    image = shown.view.viewport()->grab().toImage();
    // Measured while overwriting and used as the baseline, since this strip is not assumed to be
    // blank without the bar. The bar shows as more ink than this.
    const int barInk = inked(image, bar, background);
    EXPECT_GT(inked(image, underline, background), 0);
    shown.editor->setInserts(true);
    shown.view.setFields({shown.editor.get(), 12.0, {}});
    image = shown.view.viewport()->grab().toImage();
    EXPECT_GT(inked(image, bar, background), barInk);
    EXPECT_TRUE(test::saveScreenshots(&shown.view, u"hex-editor-inserting"_s));
}

TEST(HexView, A32MiBFileScrollsToItsLastRowAndAByteTypedThereIsSaved)
{
    QByteArray bytes(PreviewEditor::limit, '\0');
    // Marks the start of each 4096-byte block with the low byte of its number, so a block saved in
    // the wrong place is likely to show. The marks repeat every 256 blocks, or 1 MiB.
    for (qsizetype i = 0; i < bytes.size(); i += 4096)
        bytes[i] = char(i / 4096);
    ShownHex shown(bytes);
    QTest::keyClick(&shown.view, Qt::Key_End, Qt::ControlModifier);
    // The caret is after the last byte. The limit is 0x2000000 bytes, which makes 0x200000 rows of
    // 16, the last being 0x1fffff, so the caret has row 0x200000 to itself.
    EXPECT_EQ(shown.view.editing().cursor(), PreviewEditor::limit);
    // The last row of bytes starts at 01fffff0 and is in view, above the caret's row.
    const Position lastRow = shown.view.position(shown.at(hexStart(0), 0x1fffff));
    EXPECT_EQ(lastRow.index, 0x1fffff0);
    EXPECT_LT(shown.view.topRow(), 0x1fffff);
    EXPECT_GT(shown.view.topRow() + shown.view.viewport()->height() / shown.view.lineHeight(), 0x200000);
    // Steps back onto the last byte. The view is overwriting, so the two digits fill that byte
    // with ab and the file keeps its length.
    QTest::keyClick(&shown.view, Qt::Key_Left);
    QTest::keyClicks(&shown.view, u"ab"_s);
    EXPECT_TRUE(test::saveScreenshots(&shown.view, u"hex-editor-end"_s));
    // Saving is a coroutine, and waitFor runs the event loop until it has finished.
    const Outcome<PreviewEditor::SaveResult> saved = QCoro::waitFor(shown.editor->save(false));
    ASSERT_TRUE(saved.succeeded());
    QFile file(shown.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    bytes[bytes.size() - 1] = '\xab';
    EXPECT_EQ(written.size(), bytes.size());
    // Compared as a plain truth value, so that a mismatch does not print 32 MiB of bytes.
    EXPECT_TRUE(written == bytes);
}

TEST(HexView, LooksRightWithASelectionAndWithTheCaret)
{
    QByteArray bytes;
    for (int i = 0; i < 200; ++i)
        bytes.append(char(i * 7));
    // The text is exactly 24 bytes long, so the total stays 200. It starts at 32, the beginning of
    // the third row.
    bytes.replace(32, 24, "Quondeck edits bytes too");
    ShownHex shown(bytes, {800, 260});
    shown.view.editing().move(34, false);
    // Bytes 34 to 52 are selected, from inside the third row into the fourth, so the picture shows
    // a selection that crosses a row's end.
    shown.view.editing().move(53, true);
    EXPECT_TRUE(test::saveScreenshots(&shown.view, u"hex-editor-selection"_s));
    shown.view.editing().move(70, false);
    // One digit fills the high half of byte 70 and leaves the caret on its low digit, which is
    // what the second picture shows.
    shown.view.editing().type(u"4"_s);
    EXPECT_TRUE(test::saveScreenshots(&shown.view, u"hex-editor-caret"_s));
}

} // namespace
