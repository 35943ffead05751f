/*
 * Shows an editor's bytes as a hex dump, sixteen to a row between an offset and a character
 * column, and turns keys and mouse into edits. The cursor, selection and active column are kept in
 * m_editing; the view passes input to it, and its signals bring back a refit, a repaint or a
 * scroll. Geometry starts in measure(), which sets the size of one character cell; the scroll
 * ranges, painting and hit-testing all build on it. The vertical bar counts rows and the
 * horizontal one pixels, so conversions between bytes and points must go through the matching
 * helpers.
 */
#include "views/preview/HexView.h"

#include "model/preview/PreviewEditor.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/ZoomableScrollView.h"
#include "widgets/PaneBackground.h"
#include "widgets/PaneEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace quon {

namespace {

using Column = HexEditing::Column;

// Pads to eight hex digits: row 16 starts at byte 256 and shows 00000100. Eight is a minimum, so
// an offset that needs more digits makes the text wider instead of being cut.
QString offsetText(qsizetype offset)
{
    return QString::asprintf("%08llx", static_cast<unsigned long long>(offset));
}

} // namespace

HexView::HexView(QWidget* parent) : QAbstractScrollArea(parent), m_zoom(new ZoomableScrollView(this))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_zoom->baseMenu = [this](const QPoint&) { return editMenu(); };
    // An edit can change the number of bytes and with it the number of rows, so the scroll ranges
    // are refitted before the repaint.
    connect(&m_editing, &HexEditing::changed, this, [this] {
        fitScrollBars();
        viewport()->update();
    });
    connect(&m_editing, &HexEditing::caretMoved, this, &HexView::scrollToCursor);
    connect(&m_editing, &HexEditing::refused, this, [] { QApplication::beep(); });
    // Gives the geometry methods a measured cell to divide by before setFields() first runs.
    m_font = PreviewTextView::textFont(std::nullopt);
    measure();
}

HexView::~HexView() = default;

// Can be called again with the same values at little cost: the background and the font are applied
// only when they differ from the current ones. The editor comes last, when the cell size already
// fits the new font.
void HexView::setFields(const Fields& fields)
{
    m_zoom->onZoom = fields.onZoom;
    if (const std::optional<QColor> colour = PaneEnvironment::paneBackground(this); m_background != colour) {
        m_background = colour;
        PaneBackground::fill(this, colour);
    }
    if (const QFont font = PreviewTextView::textFont(fields.fontSize); font != m_font) {
        m_font = font;
        measure();
    }
    m_editing.show(fields.editor);
}

// Must run after each change of m_font, since the scroll ranges and the pixel positions depend on
// the two values set here. The width of one digit stands for every column, which holds only with a
// fixed-pitch font, because drawRow() draws whole strings and not single cells.
void HexView::measure()
{
    const QFontMetricsF metrics(m_font);
    m_charWidth = metrics.horizontalAdvance(u'0');
    // Two extra pixels separate the rows; drawRow() puts one of them above the text.
    m_lineHeight = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading()) + 2;
    fitScrollBars();
    viewport()->update();
}

void HexView::fitScrollBars()
{
    // One row more than the full ones, so the caret has a place after the last byte: 32 bytes give
    // 3 rows, the last with an offset alone, 33 bytes also give 3, and an empty file gives 1.
    const qsizetype rows = m_editing.count() / 16 + 1;
    const QSize area = viewport()->size();
    // Both margins are taken off, so the last row can be scrolled wholly into view. With 63 rows
    // and room for 20, the top row goes up to 43.
    const auto fullRows = qsizetype((area.height() - 2 * margin) / m_lineHeight);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::max<qsizetype>(0, rows - fullRows)));
    vertical->setSingleStep(1);
    vertical->setPageStep(std::max(1, visibleRows() - 1));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, int(std::ceil(rowColumns * m_charWidth)) + 2 * margin - area.width()));
    horizontal->setSingleStep(int(m_charWidth));
    horizontal->setPageStep(area.width());
}

int HexView::visibleRows() const
{
    return int(viewport()->height() / m_lineHeight);
}

qsizetype HexView::topRow() const
{
    return verticalScrollBar()->value();
}

// Viewport coordinate; negative for rows scrolled out above, which painting and hit-testing rely
// on clipping or flooring to handle.
qreal HexView::rowTop(qsizetype row) const
{
    return margin + qreal(row - topRow()) * m_lineHeight;
}

qreal HexView::columnLeft(qreal column) const
{
    return margin + column * m_charWidth - horizontalScrollBar()->value();
}

// The rectangle of a single character: one hex digit or one character of the text column. Byte 37
// lies in row 2 at place 5, and lowNibble moves the hex cell one column to the right.
QRectF HexView::cell(qsizetype index, Column column, bool lowNibble) const
{
    const int j = int(index % 16);
    const qreal start = column == Column::hex ? hexStart(j) + (lowNibble ? 1 : 0) : charColumn + j;
    return {columnLeft(start), rowTop(index / 16), m_charWidth, m_lineHeight};
}

// The inverse of cell(), for points that may also lie outside the viewport during a drag. The row
// is kept from going below zero, and an index past the data becomes count, the place after the
// last byte.
HexEditing::Position HexView::position(const QPointF& point) const
{
    const qsizetype count = m_editing.count();
    // Floor, not truncation: a point just above the first visible row must give the row before it,
    // while a cast alone would round towards zero and stay on the same row.
    const qsizetype row = std::max<qsizetype>(0, qsizetype(std::floor((point.y() - margin) / m_lineHeight)) + topRow());
    const qreal c = (point.x() + horizontalScrollBar()->value() - margin) / m_charWidth;
    if (c >= barColumn) {
        // Points on either bar count as the nearest character, the first or the sixteenth.
        const int j = std::clamp(int(std::floor(c)) - charColumn, 0, 15);
        return {std::min(16 * row + j, count), Column::characters, false};
    }
    // Picks the last byte whose cell starts at most half a column right of the point, which
    // divides the gap between two bytes. Points over the offset match none and stay at byte 0 of
    // the row.
    int j = 0;
    for (int k = 1; k < 16; ++k)
        if (c >= hexStart(k) - 0.5)
            j = k;
    const qsizetype index = 16 * row + j;
    if (index >= count)
        return {count, Column::hex, false};
    // The second digit begins one column after the start of the byte; anything left of that is the
    // high nibble.
    return {index, Column::hex, c >= hexStart(j) + 1};
}

// Keeps a row of context around the cursor where the range allows it. With 10 full rows and top 0,
// a cursor in row 9 moves the top to 1; with top 5, a cursor in row 5 moves it to 4. The scroll
// bar limits the value to the range set by fitScrollBars().
void HexView::scrollToCursor()
{
    const qsizetype cursor = m_editing.cursor();
    const qsizetype row = cursor / 16;
    const auto fullRows = std::max<qsizetype>(1, qsizetype((viewport()->height() - margin) / m_lineHeight));
    qsizetype top = topRow();
    if (row + 1 > top + fullRows - 1)
        top = row + 2 - fullRows;
    if (row - 1 < top)
        top = std::max<qsizetype>(0, row - 1);
    verticalScrollBar()->setValue(int(top));

    // Unlike columnLeft(), this x leaves out the scroll offset, because it is compared with the
    // bar's own value.
    const int j = int(cursor % 16);
    const qreal x = margin + (m_editing.column() == Column::hex ? hexStart(j) : charColumn + j) * m_charWidth;
    const int left = int(std::floor(x - 2 * m_charWidth));
    const int right = int(std::ceil(x + 4 * m_charWidth));
    QScrollBar* horizontal = horizontalScrollBar();
    if (right > horizontal->value() + viewport()->width())
        horizontal->setValue(right - viewport()->width());
    // Tested after the right edge, so in a viewport too narrow for both the left side wins.
    if (left < horizontal->value())
        horizontal->setValue(left);
}

void HexView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Base));
    const PreviewEditor* editor = m_editing.editor();
    if (!editor)
        return;
    const QByteArray& bytes = editor->bytes();
    const qsizetype top = topRow();
    // Only rows touched by the dirty area are drawn. The last one is limited to bytes.size() / 16,
    // which still includes the empty row after a full one.
    const qsizetype first = std::max<qsizetype>(0, top + qsizetype(std::floor((area.top() - margin) / m_lineHeight)));
    const qsizetype last
        = std::min<qsizetype>(bytes.size() / 16, top + qsizetype(std::floor((area.bottom() - margin) / m_lineHeight)));
    const bool focused = hasFocus() && window()->isActiveWindow();
    QColor selection = palette().color(QPalette::Highlight);
    selection.setAlpha(focused ? 110 : 50);
    painter.setFont(m_font);
    for (qsizetype row = first; row <= last; ++row)
        drawRow(painter, row, bytes, selection);
    // A selection takes the caret's place. drawCaret() uses the editor without a null check and
    // depends on the early return above.
    if (!m_editing.selection())
        drawCaret(painter);
}

void HexView::drawRow(QPainter& painter, qsizetype row, const QByteArray& bytes, const QColor& selectionColour) const
{
    const qsizetype start = row * 16;
    const int n = int(std::min<qsizetype>(16, bytes.size() - start));
    const qreal top = rowTop(row);
    const qreal baseline = top + 1 + QFontMetricsF(m_font).ascent();
    // The selection is half open: its second offset is the first byte not selected. Both columns
    // are filled, and before the text, so the glyphs stay on top.
    if (const auto selected = m_editing.selection()) {
        for (int j = 0; j < n; ++j) {
            if (start + j < selected->first || start + j >= selected->second)
                continue;
            painter.fillRect(QRectF(columnLeft(hexStart(j)), top, 2 * m_charWidth, m_lineHeight), selectionColour);
            painter.fillRect(QRectF(columnLeft(charColumn + j), top, m_charWidth, m_lineHeight), selectionColour);
        }
    }
    const QColor text = palette().color(QPalette::Text);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    painter.setPen(secondary);
    painter.drawText(QPointF(columnLeft(0), baseline), offsetText(start));
    if (n == 0)
        return; // the row after the last full one holds only its offset, a place for the caret
    QString hex;
    QString characters;
    for (int j = 0; j < n; ++j) {
        const auto byte = static_cast<unsigned char>(bytes.at(start + j));
        // The eighth byte gets a second space, so byte 8 begins 25 characters after byte 0 instead
        // of 24. hexStart() has to agree with this spacing, or the selection and the caret drift
        // off the digits.
        hex += QString::asprintf(j == 7 ? "%02x  " : "%02x ", byte);
        // Only printable ASCII appears as itself: 0x41 shows as A, while 0x0a and everything from
        // 0x7f up show as a dot.
        characters += byte >= 32 && byte <= 126 ? QLatin1Char(char(byte)) : QLatin1Char('.');
    }
    painter.setPen(text);
    painter.drawText(QPointF(columnLeft(hexColumn), baseline), hex);
    painter.drawText(QPointF(columnLeft(charColumn), baseline), characters);
    painter.setPen(secondary);
    painter.drawText(QPointF(columnLeft(barColumn), baseline), u"|"_qs);
    // Follows the last character, so a short final row closes early.
    painter.drawText(QPointF(columnLeft(charColumn + n), baseline), u"|"_qs);
}

void HexView::drawCaret(QPainter& painter) const
{
    const qsizetype cursor = m_editing.cursor();
    const bool focused = hasFocus() && window()->isActiveWindow();
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const QRectF caret = cell(cursor, m_editing.column(), m_editing.lowNibble());
    const QColor colour = focused ? palette().color(QPalette::Text) : secondary;
    // At the end there is no byte to overwrite, so the bar is used there even when the editor does
    // not insert.
    const bool bar = m_editing.editor()->inserts() || cursor >= m_editing.count();
    if (bar)
        painter.fillRect(QRectF(caret.left() - 1, caret.top() + 1, 2, caret.height() - 2), colour);
    else
        painter.fillRect(QRectF(caret.left(), caret.bottom() - 3, caret.width(), 2), colour);
    // Outlines the same byte in the inactive column, to show which digits and character belong
    // together. The half-pixel inset keeps the one-pixel line inside the cell.
    const Column other = m_editing.column() == Column::hex ? Column::characters : Column::hex;
    painter.setPen(QPen(secondary, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell(cursor, other).adjusted(0.5, 1.5, -0.5, -1.5));
}

void HexView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    fitScrollBars();
}

void HexView::scrollContentsBy(int, int)
{
    // No pixels are moved: positions are computed from the scroll bars while painting, so a plain
    // repaint is enough.
    viewport()->update();
}

void HexView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The selection's strength and the caret's colour depend on focus.
    viewport()->update();
}

void HexView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Tab switches the column instead of leaving the view.
bool HexView::focusNextPrevChild(bool)
{
    // False tells QWidget that the focus did not move, so Tab goes on to keyPressEvent().
    return false;
}

bool HexView::event(QEvent* event)
{
    // The view's own keys are its own even where a window shortcut would take them.
    if (event->type() == QEvent::ShortcutOverride && handlesKey(static_cast<const QKeyEvent&>(*event))) {
        // Once accepted, Qt delivers the key as an ordinary press instead of triggering the
        // shortcut.
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

// Used both to claim keys from shortcuts and to decide what is typed, so a key added to
// keyPressEvent() needs an entry here too, or a window shortcut may take it.
bool HexView::handlesKey(const QKeyEvent& event) const
{
    for (const QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy,
             QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll})
        if (event.matches(key))
            return true;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    // Needs its own case because Escape can carry text and would otherwise count as typing.
    case Qt::Key_Escape: // the pane's key
        return false;
    default:
        return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            && !event.text().isEmpty();
    }
}

// The keys of the edit menu; false when the key is none of them.
bool HexView::editKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Undo))
        m_editing.undoStack().undo();
    else if (event.matches(QKeySequence::Redo))
        m_editing.undoStack().redo();
    else if (event.matches(QKeySequence::Copy))
        m_editing.copy();
    else if (event.matches(QKeySequence::Cut))
        m_editing.cut();
    else if (event.matches(QKeySequence::Paste))
        m_editing.paste();
    else if (event.matches(QKeySequence::SelectAll))
        m_editing.selectAll();
    else
        return false;
    return true;
}

void HexView::keyPressEvent(QKeyEvent* event)
{
    // Goes first because standard edit keys can overlap the plain ones below: where Shift+Delete
    // means cut, the switch would delete without copying.
    if (editKey(*event))
        return;
    const bool extending = event->modifiers() & Qt::ShiftModifier;
    const bool command = event->modifiers() & Qt::ControlModifier;
    const qsizetype cursor = m_editing.cursor();
    const qsizetype rowStart = cursor - cursor % 16;
    // A page keeps one row of overlap: 20 visible rows move the cursor by 19 rows, or 304 bytes.
    const qsizetype page = 16 * std::max(1, visibleRows() - 1);
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_editing.switchColumn();
        return;
    case Qt::Key_Backspace:
        m_editing.deleteBackward();
        return;
    case Qt::Key_Delete:
        m_editing.deleteForward();
        return;
    case Qt::Key_Home:
        m_editing.move(command ? 0 : rowStart, extending);
        return;
    case Qt::Key_End:
        // From byte 37 of 100 this goes to 47, the row's last byte; with 40 bytes it goes to 40,
        // after the data.
        m_editing.move(command ? m_editing.count() : std::min(rowStart + 15, m_editing.count()), extending);
        return;
    case Qt::Key_PageUp:
        m_editing.move(cursor - page, extending);
        return;
    case Qt::Key_PageDown:
        m_editing.move(cursor + page, extending);
        return;
    case Qt::Key_Left:
        // On the second digit, a plain Left first leaves that digit; only the next press steps to
        // the byte before. With Shift it moves by a whole byte at once.
        if (!extending && m_editing.lowNibble())
            m_editing.leaveLowNibble();
        else
            m_editing.move(cursor - 1, extending);
        return;
    case Qt::Key_Right:
        m_editing.move(cursor + 1, extending);
        return;
    case Qt::Key_Down:
        m_editing.move(command ? m_editing.count() : cursor + 16, extending);
        return;
    case Qt::Key_Up:
        m_editing.move(command ? 0 : cursor - 16, extending);
        return;
    default:
        if (handlesKey(*event)) {
            m_editing.type(event->text());
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void HexView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_editing.press(position(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void HexView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF point = event->position();
    // Dragging past an edge scrolls a row that way.
    if (point.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    // Comes after the scrolling because position() reads the top row, so the selection reaches
    // into the row just revealed. Scrolling happens per move event and stops while the pointer
    // rests.
    m_editing.drag(position(point));
}

void HexView::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

// Builds a new menu for each call, since the enabled states of cut, copy and paste are read once
// here. The undo and redo actions follow the stack by themselves.
QMenu* HexView::editMenu()
{
    auto* menu = new QMenu(this);
    QUndoStack& undo = m_editing.undoStack();
    QAction* undoAction = undo.createUndoAction(menu);
    undoAction->setShortcut(QKeySequence::Undo);
    QAction* redoAction = undo.createRedoAction(menu);
    redoAction->setShortcut(QKeySequence::Redo);
    menu->addActions({undoAction, redoAction});
    menu->addSeparator();
    const auto add = [menu](const QString& title, const char* name, QKeySequence::StandardKey key, bool enabled,
                         const std::function<void()>& run) {
        QAction* action = menu->addAction(title);
        // With the menu as context object, the connection ends when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, menu, run);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setEnabled(enabled);
    };
    //: Context menu entry of the hex editor
    add(tr("Cut"), "edit-cut", QKeySequence::Cut, m_editing.canCut(), [this] { m_editing.cut(); });
    //: Context menu entry of the hex editor
    add(tr("Copy"), "edit-copy", QKeySequence::Copy, m_editing.canCopy(), [this] { m_editing.copy(); });
    //: Context menu entry of the hex editor
    add(tr("Paste"), "edit-paste", QKeySequence::Paste, HexEditing::canPaste(), [this] { m_editing.paste(); });
    menu->addSeparator();
    //: Context menu entry of the hex editor that selects every byte
    add(tr("Select All"), "select-all", QKeySequence::SelectAll, true, [this] { m_editing.selectAll(); });
    return menu;
}

} // namespace quon
