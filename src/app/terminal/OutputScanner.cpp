/*
 * Splits terminal output at the places where a caller may have to act: after a possible cursor
 * restore and after a repeat-character sequence. next() skips through text and strings in bulk and
 * hands other bytes to step() one at a time, while noteText() keeps the last printed character.
 * The parser mode and that character live in members, so a sequence or string may span several
 * calls.
 */
#include "app/terminal/OutputScanner.h"

#include "app/terminal/ControlBytes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quon {

using ControlBytes::cancels;
using ControlBytes::escape;

std::optional<OutputScanner::Stop> OutputScanner::next(QByteArrayView bytes)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* at = begin;
    while (at < end) {
        if (m_mode == Mode::text) {
            const auto* found = static_cast<const char*>(std::memchr(at, escape, size_t(end - at)));
            // An empty run, as when the bytes begin with an escape, leaves the remembered
            // character as it was.
            noteText(QByteArrayView(at, found ? found : end));
            if (!found)
                return std::nullopt;
            m_mode = Mode::escape;
            m_start = found - begin;
            at = found + 1;
        } else if (m_mode == Mode::string) {
            at = std::find_if(at, end, ControlBytes::stopsString);
            if (at == end)
                return std::nullopt;
            // The escape may begin the two-byte terminator; its backslash then takes step() back
            // to text.
            m_mode = *at == escape ? Mode::escape : Mode::text;
            m_start = at - begin;
            ++at;
        } else {
            const qsizetype index = at++ - begin;
            if (const std::optional<Stop> stop = step(bytes, index))
                return stop;
        }
    }
    return std::nullopt;
}

std::optional<OutputScanner::Stop> OutputScanner::step(QByteArrayView bytes, qsizetype at)
{
    const char byte = bytes[at];
    const auto code = uchar(byte);
    if (byte == escape) {
        m_mode = Mode::escape;
        m_start = at;
    } else if (cancels(byte)) {
        m_mode = Mode::text;
    } else if (code < 0x20) {
        // A control inside a sequence runs without ending it.
    } else if (m_mode == Mode::escape) {
        if (byte == '8') {
            m_mode = Mode::text;
            return Stop {Stop::restore, m_start, at + 1};
        }
        if (byte == '[') {
            m_mode = Mode::sequence;
            m_plain = true;
            m_first = 0;
            m_firstDone = false;
        } else {
            m_mode = std::string_view("]P_^X").find(byte) != std::string_view::npos ? Mode::string
                : code <= 0x2F                                                      ? Mode::escapeIntermediate
                                                                                    : Mode::text;
        }
    } else if (m_mode == Mode::escapeIntermediate) {
        if (code > 0x2F)
            m_mode = Mode::text;
    } else if (code >= 0x40 && code <= 0x7E) { // the end of a control sequence
        m_mode = Mode::text;
        if (byte == 'l' || byte == 'u')
            return Stop {Stop::restore, m_start, at + 1};
        // Zero or no number repeats once: CSI 12 b gives 12, CSI 5;3 b gives 5, and a leader such
        // as ? rules the repeat out.
        if (byte == 'b' && m_plain)
            return Stop {Stop::repeat, m_start, at + 1, m_first == 0 ? 1 : m_first};
    } else if (byte >= '0' && byte <= '9') {
        // The cap is applied at each digit, so a long run of digits cannot overflow.
        if (!m_firstDone)
            m_first = std::min(m_first * 10 + (byte - '0'), 1'000'000L);
    } else if (byte == ';' || byte == ':') {
        m_firstDone = true;
    } else {
        m_plain = false; // a leader or an intermediate
    }
    return std::nullopt;
}

void OutputScanner::noteText(QByteArrayView text)
{
    qsizetype end = text.size();
    // Trailing controls print nothing, so "ab\r\n" leaves b.
    while (end > 0 && (uchar(text[end - 1]) < 0x20 || text[end - 1] == '\x7f'))
        --end;
    if (end == 0)
        return;
    qsizetype start = end - 1;
    // Walks back over UTF-8 continuation bytes to the lead byte, but no further than m_last has
    // room for; C3 A9 after other text gives a length of 2.
    while (start > 0 && end - start < qsizetype(m_last.size()) && (uchar(text[start]) & 0xC0) == 0x80)
        --start;
    m_lastLength = end - start;
    std::copy(text.begin() + start, text.begin() + end, m_last.begin());
}

} // namespace quon
