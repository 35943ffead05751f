#include "app/terminal/TerminalScreen.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>
#include <vterm.h>

namespace quon {

namespace {

using Line = std::vector<VTermScreenCell>;

// The end of a bracketed paste; pasted text must not close the bracket itself.
const QString pasteEnd = QStringLiteral("\x1b[201~");

// Where the emulator's input may end a restore of a saved cursor: just past ESC 8 or a
// control sequence ending in u or l (CSI u, CSI ? 1048 l, CSI ? 1049 l), which may hold
// stray controls. Text is skipped to the next escape in one step. Strings (a title) are
// never cut, since libvterm 0.1 loses a string split between two writes.
class RestoreScanner {
public:
    // How far into `bytes` the next possible restore ends; none when it holds none, and
    // then the whole of `bytes` has been read.
    std::optional<qsizetype> next(QByteArrayView bytes)
    {
        const char* const begin = bytes.data();
        const char* const end = begin + bytes.size();
        const char* at = begin;
        while (at < end) {
            if (m_mode == Mode::text) {
                at = static_cast<const char*>(std::memchr(at, '\x1b', size_t(end - at)));
                if (!at)
                    return std::nullopt;
                m_mode = Mode::escape;
                ++at;
            } else if (m_mode == Mode::string) {
                at = std::find_if(at, end, [](char byte) { return ends(byte) || byte == '\x1b'; });
                if (at == end)
                    return std::nullopt;
                m_mode = *at++ == '\x1b' ? Mode::escape : Mode::text;
            } else if (step(*at++)) {
                return at - begin;
            }
        }
        return std::nullopt;
    }

private:
    enum class Mode { text, escape, escapeIntermediate, sequence, string };

    static bool ends(char byte) { return byte == '\a' || byte == '\x18' || byte == '\x1a'; }

    // One byte of an escape or a control sequence; whether it ends a possible restore.
    bool step(char byte)
    {
        const auto code = uchar(byte);
        if (byte == '\x1b') {
            m_mode = Mode::escape;
        } else if (byte == '\x18' || byte == '\x1a') {
            m_mode = Mode::text; // cancelled
        } else if (code < 0x20) {
            // A control inside a sequence runs without ending it.
        } else if (m_mode == Mode::escape) {
            if (byte == '8') {
                m_mode = Mode::text;
                return true;
            }
            m_mode = byte == '[' ? Mode::sequence
                : std::string_view("]P_^X").find(byte) != std::string_view::npos ? Mode::string
                : code <= 0x2F ? Mode::escapeIntermediate
                               : Mode::text;
        } else if (m_mode == Mode::escapeIntermediate) {
            if (code > 0x2F)
                m_mode = Mode::text;
        } else if (code >= 0x40 && code <= 0x7E) { // the end of a control sequence
            m_mode = Mode::text;
            return byte == 'l' || byte == 'u';
        }
        return false;
    }

    Mode m_mode = Mode::text;
};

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

struct TerminalScreen::State {
    TerminalScreen& owner;
    VTerm* vterm;
    VTermScreen* screen;
    std::deque<Line> scrollback; // oldest first
    RestoreScanner scanner;
    QByteArray pending; // the start of a character cut between two reads

    Cell convert(const VTermScreenCell& cell) const;
    const Line& line(size_t fromOldest) const { return scrollback[fromOldest]; }

    static int damage(VTermRect, void* user)
    {
        static_cast<State*>(user)->owner.changed();
        return 1;
    }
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
        blank.width = 1;
        vterm_state_get_default_colors(vterm_obtain_state(self->vterm), &blank.fg, &blank.bg);
        // A wide character cut by a narrower screen becomes a blank: libvterm would write its right half past the row.
        for (int column = 0; column < columns; ++column) {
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

TerminalScreen::TerminalScreen(int rows, int columns)
    : m_state(new State {*this, vterm_new(std::max(rows, 1), std::max(columns, 1)), nullptr, {}, {}, {}}),
      m_rows(std::max(rows, 1)), m_columns(std::max(columns, 1))
{
    vterm_set_utf8(m_state->vterm, 1);
    vterm_output_set_callback(m_state->vterm, &State::output, m_state.get());
    m_state->screen = vterm_obtain_screen(m_state->vterm);
    static const VTermScreenCallbacks callbacks {&State::damage, nullptr, &State::moveCursor, &State::property, nullptr,
        nullptr, &State::pushLine, &State::popLine};
    vterm_screen_set_callbacks(m_state->screen, &callbacks, m_state.get());
    vterm_screen_set_damage_merge(m_state->screen, VTERM_DAMAGE_SCROLL);
    vterm_screen_enable_altscreen(m_state->screen, 1);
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
    columns = std::max(columns, 1);
    if (rows == m_rows && columns == m_columns)
        return;
    m_rows = rows;
    m_columns = columns;
    vterm_set_size(m_state->vterm, rows, columns);
    vterm_screen_flush_damage(m_state->screen);
    changed();
}

void TerminalScreen::setDefaultColours(const QColor& foreground, const QColor& background)
{
    const VTermColor fg = toVTerm(foreground);
    const VTermColor bg = toVTerm(background);
    vterm_state_set_default_colors(vterm_obtain_state(m_state->vterm), &fg, &bg);
    changed();
}

namespace {

// How many of the last bytes start a UTF-8 character that the next read completes.
qsizetype cutCharacter(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, bytes.size()); ++back) {
        const uchar byte = uchar(bytes[bytes.size() - back]);
        if (byte < 0x80)
            return 0;
        if (byte >= 0xC0) {
            const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            return length > back ? back : 0;
        }
    }
    return 0;
}

// libvterm 0.1 prints a C1 control sent as UTF-8 with a width of -1, which takes the cursor
// left of the screen. The bytes with each such control made a replacement character, or
// none when they hold none.
std::optional<QByteArray> withoutC1(QByteArrayView bytes)
{
    std::optional<QByteArray> cleaned;
    qsizetype copied = 0;
    for (qsizetype at = bytes.indexOf('\xc2'); at >= 0 && at + 1 < bytes.size(); at = bytes.indexOf('\xc2', at + 1)) {
        if (uchar(bytes[at + 1]) >= 0xA0)
            continue;
        if (!cleaned)
            cleaned.emplace().reserve(bytes.size() + 16);
        cleaned->append(bytes.sliced(copied, at - copied)).append("\xef\xbf\xbd");
        copied = at + 2;
    }
    if (cleaned)
        cleaned->append(bytes.sliced(copied));
    return cleaned;
}

} // namespace

void TerminalScreen::feed(const QByteArray& input)
{
    // libvterm 0.1 mistakes a character split between two writes, up to a cursor left of
    // the screen; such a start waits for the rest.
    QByteArray joined; // only when the last read ended inside a character
    QByteArrayView bytes = input;
    if (!m_state->pending.isEmpty()) {
        joined = m_state->pending + input;
        bytes = joined;
    }
    const qsizetype held = cutCharacter(bytes);
    m_state->pending = bytes.last(held).toByteArray();
    bytes.chop(held);
    if (const std::optional<QByteArray> cleaned = withoutC1(bytes))
        feedWhole(*cleaned);
    else
        feedWhole(bytes);
}

void TerminalScreen::feedWhole(QByteArrayView bytes)
{
    // libvterm 0.1 restores a cursor saved before the screen shrank without clamping it, and
    // its next write lands past the rows it holds. So the input stops after each possible restore
    // for a check.
    while (const std::optional<qsizetype> restored = m_state->scanner.next(bytes)) {
        vterm_input_write(m_state->vterm, bytes.data(), size_t(*restored));
        keepCursorInside();
        bytes = bytes.sliced(*restored);
    }
    vterm_input_write(m_state->vterm, bytes.data(), size_t(bytes.size()));
    vterm_screen_flush_damage(m_state->screen);
}

void TerminalScreen::keepCursorInside()
{
    VTermState* state = vterm_obtain_state(m_state->vterm);
    VTermPos pos;
    vterm_state_get_cursorpos(state, &pos);
    if (pos.row >= 0 && pos.col >= 0 && pos.row < m_rows && pos.col < m_columns)
        return;
    // A move within the screen, which the emulator clamps to its margins.
    const QByteArray move = "\x1b[" + QByteArray::number(std::clamp(pos.row, 0, m_rows - 1) + 1) + ';'
        + QByteArray::number(std::clamp(pos.col, 0, m_columns - 1) + 1) + 'H';
    vterm_input_write(m_state->vterm, move.constData(), size_t(move.size()));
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
    cleaned.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    vterm_keyboard_start_paste(m_state->vterm);
    output(cleaned.toUtf8());
    vterm_keyboard_end_paste(m_state->vterm);
}

void TerminalScreen::mouseMove(int row, int column, int vtermModifiers)
{
    vterm_mouse_move(m_state->vterm, std::clamp(row, 0, m_rows - 1), std::clamp(column, 0, m_columns - 1),
        VTermModifier(vtermModifiers));
}

void TerminalScreen::mouseButton(int button, bool pressed, int vtermModifiers)
{
    vterm_mouse_button(m_state->vterm, button, pressed, VTermModifier(vtermModifiers));
}

TerminalScreen::Cell TerminalScreen::State::convert(const VTermScreenCell& cell) const
{
    Cell out;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] && cell.chars[i] != uint32_t(-1); ++i)
        out.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&cell.chars[i]), 1);
    VTermColor fg = cell.fg;
    VTermColor bg = cell.bg;
    if (cell.attrs.reverse)
        std::swap(fg, bg);
    out.defaultBackground = !cell.attrs.reverse && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
    out.foreground = toQColor(screen, fg);
    out.background = toQColor(screen, bg);
    out.bold = cell.attrs.bold;
    out.italic = cell.attrs.italic;
    out.underline = cell.attrs.underline != 0;
    out.strike = cell.attrs.strike;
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
