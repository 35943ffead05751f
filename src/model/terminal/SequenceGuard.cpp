/*
 * Filters each read so that only whole, accepted sequences go on. `pass` runs a state machine over
 * the bytes: `step` judges escape and control sequences, `keeps` judges finished strings, and
 * `Output` gathers what goes on, in order. Mode, drop flag and unfinished bytes live in members,
 * so a sequence may span many reads. Reads must therefore come in order through the same object.
 */
#include "model/terminal/SequenceGuard.h"

#include "model/terminal/ControlBytes.h"

#include <algorithm>

namespace quon {

using ControlBytes::cancels;
using ControlBytes::escape;
using ControlBytes::stopsString;

// What goes on from one read: as long as that is a start of the read, no copy is made.
class SequenceGuard::Output {
public:
    explicit Output(QByteArrayView input) : m_input(input) { }

    // The read's bytes from `from` to `to`.
    void pass(qsizetype from, qsizetype to)
    {
        // An empty range must not count as a gap, which would force a copy for nothing.
        if (from == to)
            return;
        // The range joins the start of the read passed so far, so a longer view is enough. Passing
        // 0 to 5 and then 5 to 9 copies nothing; 0 to 5 and then 7 to 9 leaves a gap and starts
        // the copy.
        if (!m_copying && from == m_prefix) {
            m_prefix = to;
            return;
        }
        startCopy();
        m_copy.append(m_input.sliced(from, to - from));
    }
    void add(QByteArrayView bytes)
    {
        startCopy();
        m_copy.append(bytes);
    }
    QByteArrayView result(QByteArray& storage)
    {
        // The view points into the read or into `storage`, so it lasts only as long as the one it
        // came from stays unchanged.
        if (!m_copying)
            return m_input.first(m_prefix);
        storage = std::move(m_copy);
        return storage;
    }

private:
    void startCopy()
    {
        if (m_copying)
            return;
        m_copying = true;
        // What was passed as a view goes in first, which keeps the order; from here on everything
        // is appended.
        m_copy = m_input.first(m_prefix).toByteArray();
    }

    QByteArrayView m_input;
    qsizetype m_prefix = 0;
    bool m_copying = false;
    QByteArray m_copy;
};

QByteArrayView SequenceGuard::pass(QByteArrayView bytes, QByteArray& storage)
{
    Output out(bytes);
    const qsizetype size = bytes.size();
    qsizetype from = 0; // the start of what goes on as it came
    qsizetype start = -1; // where the current sequence began in this read; -1: in an earlier one
    const auto beginSequence = [this, &start](qsizetype at) {
        start = at;
        m_mode = Mode::escape;
        m_intermediates = false;
        m_dropped = false;
    };
    // The current sequence ended just before `end`: it goes on, or not when dropped.
    const auto endSequence = [&](qsizetype end) {
        // The sequence began in an earlier read, so its rest is this read's first `end` bytes, and
        // the held part has to be joined in front.
        if (start < 0) {
            if (!m_dropped)
                out.add(m_held.append(bytes.first(end)));
            m_held.clear();
        } else if (m_dropped) {
            out.pass(from, start);
        } else {
            // A kept sequence from this read stays in the open range after `from`, to be passed
            // later with the text around it.
            return;
        }
        from = end;
    };
    const auto endString = [&](QByteArrayView terminator) {
        // A string being skipped adds nothing, as the mode is tested before `keeps`, which may
        // send a reply.
        if (m_mode == Mode::string && keeps(m_string.append(terminator)))
            out.add(m_string);
        m_string.clear();
        m_mode = Mode::text;
    };

    qsizetype at = 0;
    while (at < size) {
        switch (m_mode) {
        case Mode::text: {
            const qsizetype found = bytes.indexOf(escape, at);
            if (found < 0) {
                at = size;
                break;
            }
            beginSequence(found);
            at = found + 1;
            break;
        }
        case Mode::escape:
        case Mode::csiLeader:
        case Mode::csiParameters:
        case Mode::csiIntermediates: {
            const char byte = bytes[at];
            if (byte == escape) {
                // The emulator would abandon the sequence as it stands; it goes no further, as the
                // emulator would take what follows a dropped one as more of it.
                m_dropped = true;
                endSequence(at);
                beginSequence(at++);
                break;
            }
            // Asked before `step`, which would take the introducer for a final byte and end the
            // sequence there.
            const bool opens = m_mode == Mode::escape
                && ControlBytes::afterEscape(byte, m_intermediates) == ControlBytes::AfterEscape::string;
            if (!opens) {
                if (step(byte))
                    endSequence(at + 1);
                ++at;
                break;
            }
            const bool kept = byte == 'P' || byte == ']';
            if (start >= 0) {
                // Text before the string has to leave now: the string itself comes later from
                // `m_string`, and `from` moves past the introducer.
                out.pass(from, start);
                m_string = kept ? bytes.sliced(start, at + 1 - start).toByteArray() : QByteArray();
            } else {
                m_string = kept ? m_held.append(bytes.first(at + 1)) : QByteArray();
                m_held.clear();
            }
            m_introducer = byte;
            // Length of the opening, 2 for a plain ESC P, so that `keeps` can find where the text
            // starts.
            m_body = m_string.size();
            m_mode = kept ? Mode::string : Mode::skipping;
            from = ++at;
            break;
        }
        case Mode::string:
        case Mode::skipping: {
            if (m_stringEscape) { // the last read ended with it
                m_stringEscape = false;
                if (bytes[at] == '\\') {
                    endString("\x1b\\");
                    from = ++at;
                } else {
                    // No ST after all: the escape from the last read starts a sequence. `at` stays
                    // put, so this byte is then parsed as the one after it.
                    m_string.clear();
                    beginSequence(-1);
                    m_held = QByteArray(1, escape);
                }
                break;
            }
            const char* const begin = bytes.data() + at;
            const qsizetype stop = std::find_if(begin, bytes.data() + size, stopsString) - bytes.data();
            if (m_mode == Mode::string) {
                // The opening counts towards the limit, the terminator does not: after a two-byte
                // opening, 65534 bytes of text still fit and one more drops the string. Skipping
                // goes on to the terminator, so the rest is not taken for text.
                if (m_string.size() + (stop - at) > stringLimit) {
                    m_mode = Mode::skipping;
                    m_string.clear();
                } else {
                    m_string.append(begin, stop - at);
                }
            }
            at = stop;
            if (at == size)
                break;
            const char end = bytes[at];
            if (end != escape) {
                // Only BEL completes the string. A cancel discards it, and the cancelling byte is
                // dropped along with it.
                if (end == '\a')
                    endString("\a");
                m_string.clear();
                m_mode = Mode::text;
                from = ++at;
            } else if (at + 1 == size) {
                // Whether this is ST or a new sequence depends on the first byte of the next read.
                m_stringEscape = true;
                from = ++at;
            } else if (bytes[at + 1] == '\\') {
                endString("\x1b\\");
                at += 2;
                from = at;
            } else { // the string is abandoned, and its escape starts a sequence
                m_string.clear();
                from = at;
                beginSequence(at++);
            }
            break;
        }
        }
    }

    if (m_mode == Mode::text) {
        out.pass(from, size);
    } else if (m_mode != Mode::string && m_mode != Mode::skipping) {
        if (start >= 0)
            out.pass(from, start);
        // Held from its escape on. With `start` at -1 nothing of this read has gone on, `from` is
        // still 0 and the whole read is added.
        if (!m_dropped)
            m_held.append(bytes.sliced(start >= 0 ? start : from));
        // The mode stays as it is, so the next reads are still parsed up to the sequence's end and
        // dropped with it.
        if (m_held.size() > sequenceLimit) {
            m_dropped = true;
            m_held.clear();
        }
    }
    return out.result(storage);
}

bool SequenceGuard::step(char byte)
{
    const auto code = uchar(byte);
    // The sequence ends but is not marked dropped, so it goes on with the cancelling byte at its
    // end.
    if (cancels(byte)) {
        m_mode = Mode::text;
        return true;
    }
    if (ControlBytes::passesInsideSequence(byte))
        return false;
    switch (m_mode) {
    case Mode::escape:
        switch (ControlBytes::afterEscape(byte, m_intermediates)) {
        case ControlBytes::AfterEscape::controlSequence:
            m_mode = Mode::csiLeader;
            m_separators = 0;
            m_value = 0;
            return false;
        case ControlBytes::AfterEscape::intermediate:
            m_intermediates = true;
            return false;
        case ControlBytes::AfterEscape::skipped:
            return false;
        default: // strings open before a step
            m_mode = Mode::text;
            return true;
        }
    case Mode::csiLeader:
        // Leader bytes "<" to "?" keep this mode; any other byte falls through and is read as a
        // parameter at once.
        if (code >= 0x3C && code <= 0x3F)
            return false;
        m_mode = Mode::csiParameters;
        [[fallthrough]];
    case Mode::csiParameters:
        if (byte >= '0' && byte <= '9') {
            // Capped one above the limit, which still shows the excess and cannot overflow: 70000
            // becomes 65536 and is dropped, 65535 passes.
            m_value = std::min(m_value * 10 + (byte - '0'), valueLimit + 1);
            m_dropped = m_dropped || m_value > valueLimit;
            return false;
        }
        if (byte == ':' || byte == ';') {
            // Separators are one fewer than parameters: 15 of them make the 16 allowed, and the
            // sixteenth drops the sequence.
            m_dropped = m_dropped || ++m_separators >= parameterLimit;
            m_value = 0;
            return false;
        }
        m_mode = Mode::csiIntermediates;
        [[fallthrough]];
    default:
        // Intermediates keep the sequence open, but no parameter can follow them: a digit here
        // ends it.
        if (code >= 0x20 && code <= 0x2F)
            return false;
        // A final byte, or one that makes the sequence invalid: either ends it.
        m_mode = Mode::text;
        return true;
    }
}

bool SequenceGuard::keeps(QByteArrayView string)
{
    if (m_introducer != 'P')
        return true;
    // The request as the emulator reads it: without the controls inside, which it runs.
    const qsizetype terminator = string.endsWith('\a') ? 1 : 2;
    QByteArray body;
    for (const char byte : string.sliced(m_body, string.size() - m_body - terminator))
        if (uchar(byte) >= 0x20 && byte != '\x7f')
            body.append(byte);
    if (!body.startsWith("$q"))
        return true;
    const QByteArrayView setting = QByteArrayView(body).sliced(2);
    for (const char* known : {"m", "r", "s", " q", "\"q"})
        if (setting == QByteArrayView(known))
            return true;
    // Sent from within `pass`, before the caller gets that read's output.
    m_reply(QByteArrayLiteral("\x1bP0$r\x1b\\"));
    return false;
}

} // namespace quon
