/*
 * Walks a program's output and hands back the places where the caller must step in, one per call.
 * `next` jumps over text and strings in bulk and gives the bytes of a sequence to `step`, which
 * moves the mode on and may report a stop. The mode lasts between calls, while positions count
 * from the start of the view given. After a stop the caller therefore goes on with the bytes from
 * its `end`.
 */
#include "model/terminal/OutputScanner.h"

#include "model/terminal/ControlBytes.h"

#include <algorithm>
#include <cstring>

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
            // Noted before the escape is parsed, so that a repeat right after this text finds its
            // character already stored.
            noteText(QByteArrayView(at, found ? found : end));
            if (!found)
                return std::nullopt;
            beginEscape(found - begin);
            at = found + 1;
        } else if (m_mode == Mode::string) {
            at = std::find_if(at, end, ControlBytes::stopsString);
            if (at == end)
                return std::nullopt;
            // The escape may belong to ST: the backslash after it is then read as a final byte,
            // which brings the mode back to text.
            if (*at == escape)
                beginEscape(at - begin);
            else
                m_mode = Mode::text;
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
        beginEscape(at);
    } else if (cancels(byte)) {
        m_mode = Mode::text;
    } else if (ControlBytes::passesInsideSequence(byte)) {
        // It leaves the sequence as it stands.
    } else if (m_mode == Mode::escape) {
        switch (ControlBytes::afterEscape(byte, m_intermediates)) {
        case ControlBytes::AfterEscape::controlSequence:
            m_mode = Mode::sequence;
            m_plain = true;
            m_first = 0;
            m_firstDone = false;
            break;
        case ControlBytes::AfterEscape::string:
            m_mode = Mode::string;
            break;
        case ControlBytes::AfterEscape::intermediate:
            m_intermediates = true;
            break;
        case ControlBytes::AfterEscape::final:
            m_mode = Mode::text;
            // Intermediates make it another sequence: ESC # 8 is no restore.
            if (byte == '8' && !m_intermediates)
                return Stop {Stop::restore, m_start, at + 1};
            break;
        case ControlBytes::AfterEscape::skipped:
            break;
        }
    } else if (code >= 0x80) { // the emulator ends the control sequence there, unfinished
        m_mode = Mode::text;
    } else if (code >= 0x40 && code <= 0x7E) { // the end of a control sequence
        m_mode = Mode::text;
        // Parameters are not looked at, so other sequences ending in these letters stop here too.
        if (byte == 'l' || byte == 'u')
            return Stop {Stop::restore, m_start, at + 1};
        // A missing or zero count means one, and only the first parameter counts: "5;9b" repeats 5
        // times.
        if (byte == 'b' && m_plain)
            return Stop {Stop::repeat, m_start, at + 1, m_first == 0 ? 1 : m_first};
    } else if (byte >= '0' && byte <= '9') {
        // The cap keeps a long run of digits from overflowing; the next step reaches at most
        // 10,000,009.
        if (!m_firstDone)
            m_first = std::min(m_first * 10 + (byte - '0'), 1'000'000L);
    } else if (byte == ';' || byte == ':') {
        m_firstDone = true;
    } else {
        m_plain = false; // a leader or an intermediate
    }
    return std::nullopt;
}

void OutputScanner::beginEscape(qsizetype at)
{
    m_mode = Mode::escape;
    m_start = at;
    m_intermediates = false;
}

void OutputScanner::noteText(QByteArrayView text)
{
    qsizetype end = text.size();
    // Trailing controls print nothing. The cast matters where char is signed, as bytes above ASCII
    // would be negative and pass for controls.
    while (end > 0 && (uchar(text[end - 1]) < 0x20 || text[end - 1] == '\x7f'))
        --end;
    // Text of controls alone leaves the character noted earlier in place.
    if (end == 0)
        return;
    // Steps back over UTF-8 continuation bytes to the lead byte, at most four bytes in all, which
    // is what `m_last` holds. For C3 A9 it starts at A9, moves to C3 and keeps two bytes.
    qsizetype start = end - 1;
    while (start > 0 && end - start < qsizetype(m_last.size()) && (uchar(text[start]) & 0xC0) == 0x80)
        --start;
    m_lastLength = end - start;
    std::copy(text.begin() + start, text.begin() + end, m_last.begin());
}

} // namespace quon
