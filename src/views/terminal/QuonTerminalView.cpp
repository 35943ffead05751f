/*
 * Draws a TerminalSession's screen as a grid of cells and turns keyboard, mouse, wheel, input
 * method and drop events into calls on that session. Output arrives as screenChanged, which
 * scheduleFrame thins out into repaints. The view keeps only what belongs to viewing: font and
 * cell size, colours, the selection, composed text and m_scrollback, the number of lines scrolled
 * back from the live screen. Rows below zero are history, so code that talks to the program adds
 * m_scrollback to get back to live rows. Mouse events go either to the program or to the
 * selection, as forwardsMouse decides.
 */
#include "views/terminal/QuonTerminalView.h"

#include "model/commands/TerminalFontSize.h"
#include "model/filelist/DropTarget.h"
#include "model/keys/KeyEvents.h"
#include "model/keys/Keymap.h"
#include "model/settings/AppSettings.h"
#include "model/terminal/TerminalSession.h"
#include "widgets/PaneColourMenu.h"
#include "widgets/WheelZoom.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <vterm.h>

namespace quon {

namespace {

// The least time in milliseconds between scheduled repaints, about sixty a second.
constexpr int frameMs = 16;
// Lines scrolled for each whole notch of the wheel.
constexpr int wheelLines = 3;

// An explicit dark theme wins; the desktop's appearance counts only while the theme is set to
// follow the system.
bool isDark(const AppSettings& settings)
{
    return settings.theme() == AppSettings::Theme::dark
        || (settings.theme() == AppSettings::Theme::system && settings.appearanceIsDark());
}

// Only Shift, Alt and Ctrl are carried over; other modifiers, the keypad flag among them, are
// dropped.
int vtermModifiers(Qt::KeyboardModifiers modifiers)
{
    int out = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        out |= VTERM_MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        out |= VTERM_MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        out |= VTERM_MOD_CTRL;
    return out;
}

// Maps the keys that have a name in vterm instead of a character. nullopt means sendKey has to
// treat the key as text.
std::optional<VTermKey> vtermKey(int key, bool keypad)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return VTermKey(VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1));
    switch (key) {
    case Qt::Key_Return:
        return VTERM_KEY_ENTER;
    case Qt::Key_Enter:
        return keypad ? VTERM_KEY_KP_ENTER : VTERM_KEY_ENTER;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab. It maps to the same key, and the Shift modifier sent along
    // tells the two apart.
    case Qt::Key_Backtab:
        return VTERM_KEY_TAB;
    case Qt::Key_Backspace:
        return VTERM_KEY_BACKSPACE;
    case Qt::Key_Escape:
        return VTERM_KEY_ESCAPE;
    case Qt::Key_Up:
        return VTERM_KEY_UP;
    case Qt::Key_Down:
        return VTERM_KEY_DOWN;
    case Qt::Key_Left:
        return VTERM_KEY_LEFT;
    case Qt::Key_Right:
        return VTERM_KEY_RIGHT;
    case Qt::Key_Insert:
        return VTERM_KEY_INS;
    case Qt::Key_Delete:
        return VTERM_KEY_DEL;
    case Qt::Key_Home:
        return VTERM_KEY_HOME;
    case Qt::Key_End:
        return VTERM_KEY_END;
    case Qt::Key_PageUp:
        return VTERM_KEY_PAGEUP;
    case Qt::Key_PageDown:
        return VTERM_KEY_PAGEDOWN;
    default:
        return std::nullopt;
    }
}

// Ctrl and Shift together are the terminal's command chord; Alt may join them.
bool isChord(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier);
}

// Unlike the overload above, this wants exactly Ctrl and Shift, so Ctrl+Alt+Shift+C is not the
// copy chord. The keypad flag is ignored.
bool isChord(const QKeyEvent& event, int key)
{
    const auto held = event.modifiers() & ~Qt::KeypadModifier;
    return held == (Qt::ControlModifier | Qt::ShiftModifier) && event.key() == key;
}

} // namespace

QuonTerminalView::QuonTerminalView(TerminalSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Promises Qt that each paint covers the whole widget, which paintEvent keeps by filling
    // rect() first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each key press has to arrive as its own event instead of several being merged into one.
    setAttribute(Qt::WA_KeyCompression, false);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Moves reach a program that asked for every motion.
    setMouseTracking(true);
    setMinimumSize(1, 1);
    // Single shot, so that isActive in scheduleFrame means exactly that a repaint is pending.
    m_frame.setSingleShot(true);
    // Painted now rather than at the window system's next update, which adds a frame of delay.
    connect(&m_frame, &QTimer::timeout, this, qOverload<>(&QWidget::repaint));
    connect(&session, &TerminalSession::screenChanged, this, &QuonTerminalView::scheduleFrame);
    // On a later turn, so that a box being laid out has shown the view by then.
    connect(&session, &TerminalSession::focusRequested, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                setFocus(Qt::OtherFocusReason);
        });
    });
    AppSettings& settings = session.settings();
    for (auto signal :
        {&AppSettings::fontNameChanged, &AppSettings::fontSizeChanged, &AppSettings::terminalFontSizeChanged})
        connect(&settings, signal, this, &QuonTerminalView::applyFont);
    for (auto signal :
        {&AppSettings::themeChanged, &AppSettings::appearanceIsDarkChanged, &AppSettings::terminalColorsChanged})
        connect(&settings, signal, this, &QuonTerminalView::applyColours);
    applyFont();
    applyColours();
}

void QuonTerminalView::applyFont()
{
    AppSettings& settings = m_session.settings();
    const int size = int(std::clamp<qint64>(settings.terminalPointSize(), minimumPointSize, maximumPointSize));
    QFont font = settings.listFont();
    // The grid gives each column the same width, so a proportional font is replaced by the
    // system's fixed one.
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(size);
    font.setWeight(QFont::Normal);
    if (font == m_font && font.pointSize() == m_font.pointSize())
        return;
    m_font = font;
    const QFontMetricsF metrics(m_font);
    // Both sides are kept at one or more because gridSize, cellAt and paintEvent divide by them.
    // The height is rounded up to whole pixels; the width stays fractional.
    m_cell = QSizeF(std::max(1.0, metrics.horizontalAdvance(u'M')), std::max(1.0, std::ceil(metrics.height())));
    m_ascent = metrics.ascent();
    // A new cell size changes how many rows and columns fit, so the session has to be told even
    // though the widget kept its size.
    followSize();
    update();
}

void QuonTerminalView::applyColours()
{
    const AppSettings& settings = m_session.settings();
    const bool dark = isDark(settings);
    const QColor background = settings.terminalColor(
        dark ? AppSettings::TerminalColor::darkBackground : AppSettings::TerminalColor::lightBackground);
    const QColor text
        = settings.terminalColor(dark ? AppSettings::TerminalColor::darkText : AppSettings::TerminalColor::lightText);
    if (background == m_background && text == m_text)
        return;
    m_background = background;
    m_text = text;
    // The screen needs the defaults too, since the cells it returns carry resolved colours.
    m_session.screen().setDefaultColours(text, background);
    if (parentWidget())
        parentWidget()->update();
    update();
}

QSize QuonTerminalView::gridSize() const
{
    // Only whole cells count: 805 pixels at 8 a cell make 100 columns, and the 5 left over show
    // plain background. A widget smaller than one cell still reports one by one.
    return QSize(std::max(1, int(width() / m_cell.width())), std::max(1, int(height() / m_cell.height())));
}

void QuonTerminalView::followSize()
{
    const QSize grid = gridSize();
    // The session takes rows first, then columns, while QSize holds columns as its width.
    m_session.resize(grid.height(), grid.width());
}

void QuonTerminalView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followSize();
}

void QuonTerminalView::scheduleFrame()
{
    // At once after a quiet spell, so an echo shows without waiting; within a
    // flood at most once a frame.
    if (m_frame.isActive())
        return;
    // With the last paint 5 ms ago the timer waits 11 ms; after 40 ms the difference is negative
    // and becomes 0, so it fires on the next turn of the event loop. Before the first paint the
    // clock is invalid and counts as a full frame, which also gives 0.
    const qint64 since = m_lastPaint.isValid() ? m_lastPaint.elapsed() : frameMs;
    m_frame.start(int(std::max<qint64>(0, frameMs - since)));
}

void QuonTerminalView::paintEvent(QPaintEvent*)
{
    // Restarted by any paint, also one the window system asked for, so scheduled frames keep their
    // distance from those too.
    m_lastPaint.start();
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setFont(m_font);
    const TerminalScreen& screen = m_session.screen();
    // Rounded up so that a row cut off by the bottom edge is still drawn, but never beyond the
    // rows the screen has.
    const int rows = std::min(screen.rows(), int(std::ceil(height() / m_cell.height())));
    const int columns = screen.columns();
    QFont bold = m_font;
    bold.setBold(true);
    for (int line = 0; line < rows; ++line) {
        const int row = line - m_scrollback;
        const double y = line * m_cell.height();
        int column = 0;
        while (column < columns) {
            // One run of cells drawn alike.
            const int first = column;
            TerminalScreen::Cell head = screen.cell(row, column);
            const bool selected = m_selection.contains(row, column);
            QString text;
            int span = 0;
            while (column < columns) {
                const TerminalScreen::Cell cell = column == first ? head : screen.cell(row, column);
                // A run ends where the look or the selected state changes. A wide cell is always a
                // run of its own: it ends the run before it, and as head it ends its own run at
                // the next cell. Each run is drawn from its own column, so a glyph whose advance
                // differs from the cells can't shift the text after it.
                if (column != first
                    && (cell.foreground != head.foreground || cell.background != head.background
                        || cell.defaultBackground != head.defaultBackground || cell.bold != head.bold
                        || cell.italic != head.italic || cell.underline != head.underline || cell.strike != head.strike
                        || m_selection.contains(row, column) != selected || cell.width > 1 || head.width > 1))
                    break;
                // An empty cell adds a space, otherwise the rest of the run would move left.
                text += cell.text.isEmpty() ? QStringLiteral(" ") : cell.text;
                span += cell.width;
                column += cell.width;
            }
            QColor foreground = head.foreground;
            QColor background = head.defaultBackground ? m_background : head.background;
            // Swapped only after the default background has been resolved, so selected default
            // cells show the view's own two colours exchanged.
            if (selected)
                std::swap(foreground, background);
            const QRectF box(first * m_cell.width(), y, span * m_cell.width(), m_cell.height());
            // Default backgrounds were painted by the fill of the whole widget. Selected cells
            // need their own fill even then, because their background is now the text colour.
            if (selected || !head.defaultBackground)
                painter.fillRect(box, background);
            if (!text.trimmed().isEmpty()) {
                QFont font = head.bold ? bold : m_font;
                font.setItalic(head.italic);
                font.setUnderline(head.underline);
                font.setStrikeOut(head.strike);
                painter.setFont(font);
                painter.setPen(foreground);
                painter.drawText(QPointF(box.left(), y + m_ascent), text);
            }
        }
    }
    const QRectF cursor = cursorBox();
    if (!m_preedit.isEmpty())
        paintPreedit(painter, cursor);
    if (screen.cursorVisible() && screen.cursorRow() + m_scrollback < rows) {
        if (hasFocus()) {
            painter.fillRect(cursor, m_text);
            // While text is being composed the block stands after it, away from the cell at the
            // real cursor position, so that cell's character must not be drawn into it.
            if (m_preedit.isEmpty()) {
                const TerminalScreen::Cell under = screen.cell(screen.cursorRow(), screen.cursorColumn());
                painter.setPen(m_background);
                painter.setFont(m_font);
                painter.drawText(QPointF(cursor.left(), cursor.top() + m_ascent), under.text);
            }
        } else {
            painter.setPen(m_text);
            // Without focus the cursor is an outline. Moving it in by half a pixel keeps the
            // one-pixel line inside the cell.
            painter.drawRect(cursor.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}

QRectF QuonTerminalView::cursorBox() const
{
    // After the text an input method is composing, which stands where the cursor is.
    const TerminalScreen& screen = m_session.screen();
    const double composing = m_preedit.isEmpty() ? 0 : QFontMetricsF(m_font).horizontalAdvance(m_preedit);
    return QRectF(screen.cursorColumn() * m_cell.width() + composing,
        (screen.cursorRow() + m_scrollback) * m_cell.height(), m_cell.width(), m_cell.height());
}

void QuonTerminalView::paintPreedit(QPainter& painter, const QRectF& cursor)
{
    const double width = QFontMetricsF(m_font).horizontalAdvance(m_preedit);
    // cursorBox has already moved right by this same width, so going back by it starts the text at
    // the real cursor. At column 10 with 8-pixel cells and 16 pixels of text, the cursor stands at
    // 96 and the box starts at 80.
    const QRectF box(cursor.left() - width, cursor.top(), width, cursor.height());
    painter.fillRect(box, m_background);
    QFont font = m_font;
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(m_text);
    painter.drawText(QPointF(box.left(), box.top() + m_ascent), m_preedit);
}

bool QuonTerminalView::event(QEvent* event)
{
    // Qt asks with ShortcutOverride before it tries its shortcuts, and accepting makes the key
    // arrive as an ordinary press. The copy and paste chords are accepted as well, because
    // keyPressEvent handles them itself.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A command's chord goes on to the menus; every other key is the program's.
        const bool command = isChord(key->modifiers())
            && KeyEvents::action(*key, AppMode::terminal, Keymap::shared()).has_value() && !isChord(*key, Qt::Key_C)
            && !isChord(*key, Qt::Key_V);
        if (!command) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool QuonTerminalView::focusNextPrevChild(bool)
{
    // Refusing to move the focus lets Tab and Shift+Tab reach keyPressEvent and so the program.
    return false;
}

void QuonTerminalView::keyPressEvent(QKeyEvent* event)
{
    if (isChord(*event, Qt::Key_C)) {
        copySelection();
        return;
    }
    if (isChord(*event, Qt::Key_V)) {
        pasteClipboard();
        return;
    }
    // A chord without an action, or one whose command reports false, falls through and is sent to
    // the program.
    if (isChord(event->modifiers()))
        if (const auto id = KeyEvents::action(*event, AppMode::terminal, Keymap::shared()); id && runCommand(*id))
            return;
    sendKey(*event);
}

void QuonTerminalView::sendKey(const QKeyEvent& event)
{
    TerminalScreen& screen = m_session.screen();
    const Qt::KeyboardModifiers held = event.modifiers();
    const int modifiers = vtermModifiers(held);
    // Named keys come first, because some of them, such as Return or Tab, also carry text that
    // would otherwise be typed as a character.
    if (const auto key = vtermKey(event.key(), held & Qt::KeypadModifier)) {
        screen.typeKey(*key, modifiers);
    } else if (held & Qt::ControlModifier) {
        // Ctrl with a key: the key's own character, which the emulator turns into a control code.
        const int code = event.key();
        // Qt gives letter keys their upper-case code: Ctrl+C arrives as 0x43 and is passed on as a
        // lower-case c with the Ctrl modifier. Keys outside printable ASCII use the event's text
        // instead.
        if (code >= 0x20 && code < 0x7F)
            screen.typeCharacter(char32_t(QChar(code).toLower().unicode()), modifiers);
        else if (!event.text().isEmpty())
            screen.typeCharacter(event.text().toUcs4().value(0), modifiers);
        else
            return;
    } else if (!event.text().isEmpty()) {
        // The layout's characters, AltGr's included; Alt is Meta (an ESC first).
        const int alt = modifiers & VTERM_MOD_ALT;
        // Only Alt is passed on. Shift has already shaped the text, so sending it again would
        // count it twice.
        for (char32_t character : event.text().toUcs4())
            screen.typeCharacter(character, alt);
    } else if (event.key() > 0x20 && event.key() < 0x7F && (held & Qt::AltModifier)) {
        // Reached when Alt kept the event from carrying any text; the key code stands in for the
        // character.
        screen.typeCharacter(char32_t(QChar(event.key()).toLower().unicode()), VTERM_MOD_ALT);
    } else {
        // A key that sends nothing, such as Shift alone, leaves the view scrolled back where it
        // was.
        return;
    }
    showLiveScreen();
}

void QuonTerminalView::showLiveScreen()
{
    if (m_scrollback != 0) {
        m_scrollback = 0;
        update();
    }
}

void QuonTerminalView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_session.focused();
    // The cursor changes between block and outline with the focus.
    update();
}

void QuonTerminalView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void QuonTerminalView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl with the wheel sizes the terminal font and never scrolls.
        event->accept();
        // Travel short of a whole step collects in m_wheelTravel across events, so fine wheels and
        // touchpads size the font too.
        if (const int steps = WheelZoom::steps(*event, m_wheelTravel); steps != 0)
            TerminalFontSize::step(m_session.settings(), steps);
        return;
    }
    // Qt counts 120 units for a usual notch, so 240 gives 2 and, when scrolling, 6 lines.
    const int notches = event->angleDelta().y() / 120;
    event->accept();
    if (forwardsMouse(*event)) {
        // Buttons 4 and 5 are the wheel up and down, one press a notch.
        const QPoint cell = cellAt(event->position()) + QPoint(0, m_scrollback);
        TerminalScreen& screen = m_session.screen();
        const int modifiers = vtermModifiers(event->modifiers());
        // mouseButton takes no position, so the move has to come first to tell the screen which
        // cell the press belongs to.
        screen.mouseMove(cell.y(), cell.x(), modifiers);
        const int up = notches != 0 ? notches : (event->pixelDelta().y() > 0 ? 1 : -1);
        for (int i = 0; i < std::abs(up); ++i)
            screen.mouseButton(up > 0 ? 4 : 5, true, modifiers);
        return;
    }
    const int lines = notches != 0 ? notches * wheelLines : (event->pixelDelta().y() > 0 ? 1 : -1);
    const int limit = int(m_session.screen().scrollbackLines());
    // 0 is the live screen and the limit is the oldest line kept. With 100 lines of history, 3
    // more lines at 98 stop at 100.
    const int next = std::clamp(m_scrollback + lines, 0, limit);
    if (next != m_scrollback) {
        m_scrollback = next;
        update();
    }
}

QPoint QuonTerminalView::cellAt(QPointF point) const
{
    const int column = std::clamp(int(point.x() / m_cell.width()), 0, m_session.screen().columns() - 1);
    const int line = std::clamp(int(point.y() / m_cell.height()), 0, m_session.screen().rows() - 1);
    return QPoint(column, line - m_scrollback);
}

QString QuonTerminalView::selectedText() const
{
    return m_selection.text(m_session.screen());
}

bool QuonTerminalView::forwardsMouse(const QInputEvent& event) const
{
    // Holding Shift keeps the mouse for selecting and scrolling even when the program has asked
    // for it.
    return m_session.screen().reportsMouse() && !(event.modifiers() & Qt::ShiftModifier);
}

void QuonTerminalView::forwardButton(const QMouseEvent& event, bool pressed)
{
    int button = 0;
    switch (event.button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::MiddleButton:
        button = 2;
        break;
    case Qt::RightButton:
        button = 3;
        break;
    default:
        return;
    }
    // Remembers which presses the program got, so that mouseReleaseEvent can deliver the matching
    // release even if Shift is held or reporting has ended by then.
    m_programButtons.setFlag(event.button(), pressed);
    // The program's cells are those of the live screen.
    const QPoint cell = cellAt(event.position()) + QPoint(0, m_scrollback);
    TerminalScreen& screen = m_session.screen();
    const int modifiers = vtermModifiers(event.modifiers());
    screen.mouseMove(cell.y(), cell.x(), modifiers);
    screen.mouseButton(button, pressed, modifiers);
}

void QuonTerminalView::selectFrom(const QMouseEvent& event, TerminalSelection::Unit unit)
{
    m_selection.begin(m_session.screen(), cellAt(event.position()), unit);
    m_selecting = true;
    update();
}

void QuonTerminalView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (forwardsMouse(*event)) {
        forwardButton(*event, true);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // A third click soon after a double click, on the same cell, takes the whole line.
        const bool third = event->timestamp() - m_doubleClickTime
                < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())
            && cellAt(event->position()) == m_doubleClickCell;
        // cellAt never returns negative columns, so this matches no later click: a fourth click
        // starts a selection by characters again.
        m_doubleClickCell = QPoint(-1, -1);
        selectFrom(*event, third ? TerminalSelection::Unit::line : TerminalSelection::Unit::character);
    } else if (event->button() == Qt::MiddleButton) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!text.isEmpty())
            m_session.screen().paste(text);
    }
}

void QuonTerminalView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click only as this event, so it is handed on as a
    // plain press; otherwise the program would see a release without its press.
    if (forwardsMouse(*event) || event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    m_doubleClickTime = event->timestamp();
    m_doubleClickCell = cellAt(event->position());
    selectFrom(*event, TerminalSelection::Unit::word);
}

void QuonTerminalView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selecting) {
        // A button the program saw pressed keeps its moves coming, whatever the modifiers are now.
        if (m_programButtons || forwardsMouse(*event)) {
            const QPoint cell = cellAt(event->position()) + QPoint(0, m_scrollback);
            m_session.screen().mouseMove(cell.y(), cell.x(), vtermModifiers(event->modifiers()));
        }
        return;
    }
    QPoint at = cellAt(event->position());
    // Past the right edge the last column is included.
    if (event->position().x() >= m_session.screen().columns() * m_cell.width())
        at.setX(m_session.screen().columns());
    m_selection.extend(m_session.screen(), at);
    update();
}

void QuonTerminalView::mouseReleaseEvent(QMouseEvent* event)
{
    // Checked before the selection, because a release belongs to whoever received the press.
    if (m_programButtons & event->button()) {
        forwardButton(*event, false);
        return;
    }
    if (event->button() != Qt::LeftButton || !m_selecting)
        return;
    m_selecting = false;
    const QString text = selectedText();
    // Finishing a selection fills the platform's selection clipboard where there is one, the same
    // that a middle click pastes from. An empty selection leaves its content alone.
    if (!text.isEmpty() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

void QuonTerminalView::inputMethodEvent(QInputMethodEvent* event)
{
    for (const char32_t character : event->commitString().toUcs4())
        m_session.screen().typeCharacter(character, VTERM_MOD_NONE);
    if (!event->commitString().isEmpty())
        showLiveScreen();
    // Each event replaces the composed text as a whole; an empty string ends the composition and
    // takes it off the screen.
    m_preedit = event->preeditString();
    event->accept();
    update();
}

QVariant QuonTerminalView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursorBox().toAlignedRect();
    case Qt::ImFont:
        return m_font;
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        // The input method is offered only its own composed text as surroundings, with cursor and
        // anchor at its end, and nothing of the terminal's content.
        return int(m_preedit.size());
    case Qt::ImSurroundingText:
        return m_preedit;
    case Qt::ImHints:
        return int(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhPreferLatin);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void QuonTerminalView::copySelection()
{
    const QString text = selectedText();
    // With nothing selected the clipboard keeps what it holds.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void QuonTerminalView::pasteClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        m_session.screen().paste(text);
}

void QuonTerminalView::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button went to the program.
    if (event->reason() == QContextMenuEvent::Mouse && forwardsMouse(*event)) {
        // Only a menu asked for by mouse is given up here; one opened from the keyboard still
        // appears.
        event->accept();
        return;
    }
    QMenu menu(this);
    //: Context menu item of a terminal pane
    connect(menu.addAction(tr("Copy")), &QAction::triggered, this, &QuonTerminalView::copySelection);
    //: Context menu item of a terminal pane
    connect(menu.addAction(tr("Paste")), &QAction::triggered, this, &QuonTerminalView::pasteClipboard);
    const QList<QAction*> items = m_session.paneMenuItems(&menu);
    if (!items.isEmpty()) {
        menu.addSeparator();
        menu.addActions(items);
    }
    PaneColourMenu::append(PaneColourMenu::terminalItem(m_session.settings(), &menu), &menu);
    // exec blocks until the menu closes, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

void QuonTerminalView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DropTarget::droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void QuonTerminalView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DropTarget::droppedPaths(event->mimeData()).isEmpty()) {
        // The drop only types the paths, so it reports a copy whatever was proposed; a reported
        // move could lead the source to remove its files.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void QuonTerminalView::dropEvent(QDropEvent* event)
{
    const QStringList paths = DropTarget::droppedPaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    m_session.typePaths(paths);
    setFocus(Qt::OtherFocusReason);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace quon
