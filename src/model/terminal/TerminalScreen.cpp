/*
 * Drives libvterm for one pane and keeps what it reports back. The program's output enters through
 * feed, passes the guard, the text filter and the scanner, and reaches the emulator through write;
 * libvterm then calls the static functions of State, which update the owner's cursor, mouse mode
 * and scrollback and fire changed or titleChanged. Keys, pastes and mouse events go the other way
 * and leave through `output`. cell and rowText read the live screen for rows from 0 up and the
 * stored scrollback for negative rows.
 */
#include "model/terminal/TerminalScreen.h"

#include "model/terminal/OutputScanner.h"
#include "model/terminal/SequenceGuard.h"
#include "model/terminal/TerminalText.h"

#include <algorithm>
#include <deque>
#include <vterm.h>

namespace quon {

namespace {

using Line = std::vector<VTermScreenCell>;

// The end of a bracketed paste; pasted text must not close the bracket itself.
const QString pasteEnd = QStringLiteral("\x1b[201~");

// Takes the colour by value because libvterm converts it in place, so the caller's cell keeps its
// indexed or default colour.
QColor toQColor(VTermScreen* screen, VTermColor colour)
{
    vterm_screen_convert_color_to_rgb(screen, &colour);
    return QColor(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

VTermColor toVTerm(const QColor& colour)
{
    VTermColor out;
    vterm_color_rgb(&out, uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
    return out;
}

} // namespace

// libvterm's C callbacks get this object back as their `user` pointer, so it must keep one address
// for as long as the emulator lives; holding it in a unique_ptr gives that.
struct TerminalScreen::State {
    TerminalScreen& owner;
    VTerm* vterm;
    VTermScreen* screen;
    std::deque<Line> scrollback; // oldest first
    OutputScanner scanner;
    SequenceGuard guard;
    TerminalText text;

    Cell convert(const VTermScreenCell& cell) const;
    // The emulator's cursor, which libvterm 0.1 may leave outside the screen.
    VTermPos cursor() const
    {
        VTermPos pos;
        vterm_state_get_cursorpos(vterm_obtain_state(vterm), &pos);
        return pos;
    }
    const Line& line(size_t fromOldest) const { return scrollback[fromOldest]; }

    static int damage(VTermRect, void* user)
    {
        static_cast<State*>(user)->owner.changed();
        return 1;
    }
    // The position is stored as reported and may lie outside the screen; keepCursorInside and
    // resize send the move that brings it back.
    static int moveCursor(VTermPos pos, VTermPos, int visible, void* user)
    {
        TerminalScreen& owner = static_cast<State*>(user)->owner;
        owner.m_cursorRow = pos.row;
        owner.m_cursorColumn = pos.col;
        owner.m_cursorVisible = visible;
        owner.changed();
        return 1;
    }
    static int property(VTermProp prop, VTermValue* value, void* user)
    {
        TerminalScreen& owner = static_cast<State*>(user)->owner;
        if (prop == VTERM_PROP_TITLE) {
            owner.titleChanged(QString::fromUtf8(value->string));
        } else if (prop == VTERM_PROP_MOUSE) {
            // Zero means no mouse reports, which is what reportsMouse tests.
            owner.m_mouseMode = value->number;
        } else if (prop == VTERM_PROP_CURSORVISIBLE) {
            owner.m_cursorVisible = value->boolean;
            owner.changed();
        }
        return 1;
    }
    static int pushLine(int columns, const VTermScreenCell* cells, void* user)
    {
        auto* self = static_cast<State*>(user);
        int used = columns;
        // Trailing cells without a character are not stored: an 80-column row holding just "ls" is
        // kept as 2 cells. cell() fills in the missing ones with default colours, so a coloured
        // but empty tail loses its colour here.
        while (used > 0 && cells[used - 1].chars[0] == 0)
            --used;
        Line line(cells, cells + used);
        self->scrollback.push_back(std::move(line));
        if (qsizetype(self->scrollback.size()) > scrollbackLimit)
            self->scrollback.pop_front();
        return 1;
    }
    static int popLine(int columns, VTermScreenCell* cells, void* user)
    {
        auto* self = static_cast<State*>(user);
        if (self->scrollback.empty())
            return 0;
        // The newest line goes back onto the screen.
        Line line = std::move(self->scrollback.back());
        self->scrollback.pop_back();
        VTermScreenCell blank {};
        // Zero-initialised cells have width 0, but libvterm steps through the returned line by
        // cell width, so a blank must count as one column.
        blank.width = 1;
        vterm_state_get_default_colors(vterm_obtain_state(self->vterm), &blank.fg, &blank.bg);
        // A wide character cut by a narrower screen becomes a blank: libvterm would write its right half past the row.
        for (int column = 0; column < columns; ++column) {
            // With 80 columns, a wide cell at column 78 fits (78 + 2 = 80) and one at 79 does not
            // (81). Columns past the trimmed end of the stored line become blanks too.
            const bool fits = column < int(line.size()) && column + line[size_t(column)].width <= columns;
            cells[column] = fits ? line[size_t(column)] : blank;
        }
        return 1;
    }
    static void output(const char* bytes, size_t length, void* user)
    {
        static_cast<State*>(user)->owner.output(QByteArray(bytes, qsizetype(length)));
    }
};

// Sizes are raised to the minimum before libvterm sees them, so a request for 0 by 2 gives 1 by 4.
// The guard's lambda looks up `output` at the time it replies, so a callback assigned after
// construction is the one used.
TerminalScreen::TerminalScreen(int rows, int columns)
    : m_state(new State {*this, vterm_new(std::max(rows, 1), std::max(columns, minimumColumns)), nullptr, {}, {},
        SequenceGuard([this](const QByteArray& reply) { output(reply); }), {}}),
      m_rows(std::max(rows, 1)), m_columns(std::max(columns, minimumColumns))
{
    vterm_set_utf8(m_state->vterm, 1);
    vterm_output_set_callback(m_state->vterm, &State::output, m_state.get());
    m_state->screen = vterm_obtain_screen(m_state->vterm);
    // The slots go by position; the null ones are moverect, bell and resize. libvterm keeps the
    // pointer and not a copy, hence the static storage.
    static const VTermScreenCallbacks callbacks {&State::damage, nullptr, &State::moveCursor, &State::property, nullptr,
        nullptr, &State::pushLine, &State::popLine};
    vterm_screen_set_callbacks(m_state->screen, &callbacks, m_state.get());
    // Damage is merged and held back until flushed, which is why feedWhole and resize end with
    // vterm_screen_flush_damage; without it the last changes could go unreported.
    vterm_screen_set_damage_merge(m_state->screen, VTERM_DAMAGE_SCROLL);
    vterm_screen_enable_altscreen(m_state->screen, 1);
    // The reset may already call back into State, so it comes last, when the callbacks are set and
    // the members of the owner are initialised.
    vterm_screen_reset(m_state->screen, 1);
}

TerminalScreen::~TerminalScreen()
{
    vterm_free(m_state->vterm);
}

qsizetype TerminalScreen::scrollbackLines() const
{
    return qsizetype(m_state->scrollback.size());
}

void TerminalScreen::resize(int rows, int columns)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, minimumColumns);
    if (rows == m_rows && columns == m_columns)
        return;
    // The new size is stored before the emulator is resized, since moveCursor below clamps against
    // m_rows and m_columns.
    m_rows = rows;
    m_columns = columns;
    vterm_set_size(m_state->vterm, rows, columns);
    // As a terminal window does, the margins go back to the whole screen: libvterm keeps a top or
    // left margin past a smaller screen, and then scrolls a negative number of lines. Lines pushed
    // off the top take the cursor with them, even above the screen. The guard leaves the emulator
    // between sequences, so the moves go in as they are.
    const VTermPos pos = m_state->cursor();
    // The cursor was read before these two sequences go in, so its place can be put back whatever
    // they do to it.
    write("\x1b[r\x1b[s");
    moveCursor(pos.row, pos.col);
    vterm_screen_flush_damage(m_state->screen);
    changed();
}

void TerminalScreen::setDefaultColours(const QColor& foreground, const QColor& background)
{
    const VTermColor fg = toVTerm(foreground);
    const VTermColor bg = toVTerm(background);
    vterm_state_set_default_colors(vterm_obtain_state(m_state->vterm), &fg, &bg);
    // Called directly, so the owner redraws without waiting for output from the program.
    changed();
}

void TerminalScreen::feed(const QByteArray& input)
{
    // Both buffers must outlive feedWhole: the view passed to it may point into them instead of
    // into the input.
    QByteArray whole;
    QByteArray cleaned;
    feedWhole(m_state->text.pass(m_state->guard.pass(input, whole), cleaned));
}

void TerminalScreen::feedWhole(QByteArrayView bytes)
{
    // Offsets in a stop count from the start of the current view, so the view is cut at stop->end
    // before the scanner is asked again. What is left after the last stop is written below the
    // loop.
    while (const std::optional<OutputScanner::Stop> stop = m_state->scanner.next(bytes)) {
        // A restore is written whole and the cursor is checked right after it, before more text
        // can be printed at a position outside the screen.
        if (stop->kind == OutputScanner::Stop::restore) {
            write(bytes.first(stop->end));
            keepCursorInside();
        } else {
            // The repeat sequence itself never reaches libvterm: the text before it is written, so
            // that the cursor is up to date, and repeat then types the characters.
            write(bytes.first(stop->start));
            repeat(stop->count);
        }
        bytes = bytes.sliced(stop->end);
    }
    write(bytes);
    vterm_screen_flush_damage(m_state->screen);
}

void TerminalScreen::write(QByteArrayView bytes)
{
    vterm_input_write(m_state->vterm, bytes.data(), size_t(bytes.size()));
}

// Takes a position counted from 0, and the sequence counts from 1: on 24 rows, row 30 is clamped
// to 23 and sent as 24, and row -2 is sent as 1.
void TerminalScreen::moveCursor(int row, int column)
{
    // A move within the screen, which the emulator clamps to its margins.
    const QByteArray move = "\x1b[" + QByteArray::number(std::clamp(row, 0, m_rows - 1) + 1) + ';'
        + QByteArray::number(std::clamp(column, 0, m_columns - 1) + 1) + 'H';
    write(move);
}

void TerminalScreen::keepCursorInside()
{
    const VTermPos pos = m_state->cursor();
    if (pos.row < 0 || pos.col < 0 || pos.row >= m_rows || pos.col >= m_columns)
        moveCursor(pos.row, pos.col);
}

void TerminalScreen::repeat(long count)
{
    // The last character again as text, up to the end of the row as the emulator's own repeat
    // goes, which would write a wide character's right half past a row.
    const QByteArrayView character = m_state->scanner.lastCharacter();
    const VTermPos pos = m_state->cursor();
    if (character.isEmpty() || pos.row < 0 || pos.row >= m_rows)
        return;
    const VTermLineInfo* line = vterm_state_get_lineinfo(vterm_obtain_state(m_state->vterm), pos.row);
    // A double-width line holds half the columns, so 80 become 40.
    const int width = line && line->doublewidth ? m_columns / 2 : m_columns;
    // With 80 columns and the cursor at 78, a count of 5 gives 2. A cursor at or past the end
    // gives 0 or less, and nothing is written.
    const long times = std::min<long>(count, width - pos.col);
    if (times > 0)
        write(character.toByteArray().repeated(qsizetype(times)));
}

void TerminalScreen::typeKey(int vtermKey, int vtermModifiers)
{
    vterm_keyboard_key(m_state->vterm, VTermKey(vtermKey), VTermModifier(vtermModifiers));
}

void TerminalScreen::typeCharacter(char32_t character, int vtermModifiers)
{
    vterm_keyboard_unichar(m_state->vterm, uint32_t(character), VTermModifier(vtermModifiers));
}

void TerminalScreen::paste(const QString& text)
{
    QString cleaned = text;
    cleaned.remove(pasteEnd);
    // The pair goes first, or each "\r\n" would turn into two returns: "a\r\nb\nc" becomes
    // "a\rb\rc", the same code the Enter key sends.
    cleaned.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    // libvterm sends the opening and closing brackets through the same `output`, and just when the
    // program turned the mode on, so the text has to go out between the two calls.
    vterm_keyboard_start_paste(m_state->vterm);
    output(cleaned.toUtf8());
    vterm_keyboard_end_paste(m_state->vterm);
}

void TerminalScreen::mouseMove(int row, int column, int vtermModifiers)
{
    vterm_mouse_move(m_state->vterm, std::clamp(row, 0, m_rows - 1), std::clamp(column, 0, m_columns - 1),
        VTermModifier(vtermModifiers));
}

// Carries no position: libvterm reports the button at the cell last given to mouseMove, so that
// call comes first.
void TerminalScreen::mouseButton(int button, bool pressed, int vtermModifiers)
{
    vterm_mouse_button(m_state->vterm, button, pressed, VTermModifier(vtermModifiers));
}

TerminalScreen::Cell TerminalScreen::State::convert(const VTermScreenCell& cell) const
{
    Cell out;
    // A zero ends the characters of a cell, and uint32_t(-1) marks the right half of a wide one,
    // which so gets empty text.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] && cell.chars[i] != uint32_t(-1); ++i)
        out.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&cell.chars[i]), 1);
    VTermColor fg = cell.fg;
    VTermColor bg = cell.bg;
    if (cell.attrs.reverse)
        std::swap(fg, bg);
    // Reversed cells show the foreground colour as their background, so they never count as having
    // the default one.
    out.defaultBackground = !cell.attrs.reverse && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
    out.foreground = toQColor(screen, fg);
    out.background = toQColor(screen, bg);
    out.bold = cell.attrs.bold;
    out.italic = cell.attrs.italic;
    out.underline = cell.attrs.underline != 0;
    out.strike = cell.attrs.strike;
    // At least 1, so that loops stepping by width, as in TerminalSelection::text, always move on.
    out.width = std::max<int>(cell.width, 1);
    return out;
}

TerminalScreen::Cell TerminalScreen::cell(int row, int column) const
{
    VTermScreenCell found {};
    if (row >= 0) {
        if (vterm_screen_get_cell(m_state->screen, VTermPos {row, column}, &found) == 0)
            return {};
        return m_state->convert(found);
    }
    // With 3 stored lines, row -1 is index 2, the latest, row -3 is index 0, and row -4 gives -1
    // and so an empty cell.
    const qsizetype fromOldest = qsizetype(m_state->scrollback.size()) + row;
    if (fromOldest < 0)
        return {};
    const Line& line = m_state->line(size_t(fromOldest));
    if (column >= int(line.size())) {
        Cell blank;
        vterm_state_get_default_colors(vterm_obtain_state(m_state->vterm), &found.fg, &found.bg);
        blank.foreground = toQColor(m_state->screen, found.fg);
        blank.background = toQColor(m_state->screen, found.bg);
        return blank;
    }
    return m_state->convert(line[size_t(column)]);
}

QString TerminalScreen::rowText(int row) const
{
    QString text;
    // Covers the present width, so a stored line from a wider screen is cut. A wide character's
    // second column is skipped, or it would add a stray space after it.
    for (int column = 0; column < m_columns; ++column) {
        const Cell found = cell(row, column);
        text += found.text.isEmpty() && found.width == 1 ? QStringLiteral(" ") : found.text;
        if (found.width > 1)
            ++column;
    }
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace quon
