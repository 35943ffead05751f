/*
 * Lets well-formed UTF-8 through to the emulator and puts a replacement character in place of the
 * rest. pass walks the bytes, with sequenceAt judging those from 0x80 up, and keeps a character
 * cut off by the end of a read in m_held for the next call, so calls must follow the order of the
 * stream.
 */
#include "model/terminal/TerminalText.h"

#include <algorithm>

namespace quon {

namespace {

// U+FFFD in UTF-8.
const QByteArrayView replacement("\xef\xbf\xbd");

struct Sequence {
    enum Kind { wellFormed, malformed, cut } kind;
    qsizetype length; // for a malformed one, its longest start that could have been well-formed
};

// The sequence that starts with the byte at `at`, a byte of 0x80 or more.
Sequence sequenceAt(const uchar* at, const uchar* end)
{
    const uchar lead = *at;
    qsizetype length = 0;
    // Bounds for the second byte, narrowed below for some leads to rule out overlong forms,
    // surrogates and values past U+10FFFF.
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {Sequence::malformed, 1};
    }
    for (qsizetype i = 1; i < length; ++i) {
        if (at + i == end)
            return {Sequence::cut, i};
        const uchar byte = at[i];
        // For E2 28 the length is 1, so the 28 is read again as plain text.
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF))
            return {Sequence::malformed, i};
    }
    // A C1 control (U+0080 to U+009F) is no character to print.
    return {lead == 0xC2 && at[1] < 0xA0 ? Sequence::malformed : Sequence::wellFormed, length};
}

} // namespace

QByteArrayView TerminalText::pass(QByteArrayView input, QByteArray& storage)
{
    QByteArray joined; // only when the last read ended inside a character
    QByteArrayView bytes = input;
    if (!m_held.isEmpty()) {
        joined = m_held;
        joined.append(input);
        m_held.clear();
        bytes = joined;
    }
    const auto* const begin = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* end = begin + bytes.size();
    const uchar* at = std::find_if(begin, end, [](uchar byte) { return byte >= 0x80; });
    QByteArray cleaned;
    const uchar* copied = begin;
    while (at < end) {
        if (*at < 0x80) {
            ++at;
            continue;
        }
        const Sequence sequence = sequenceAt(at, end);
        if (sequence.kind == Sequence::cut) {
            // At most three bytes, as in F0 9F 98; moving `end` keeps them out of this result.
            m_held = QByteArray(reinterpret_cast<const char*>(at), end - at);
            end = at;
            break;
        }
        if (sequence.kind == Sequence::malformed) {
            if (cleaned.isNull())
                cleaned.reserve(bytes.size() + 16);
            cleaned.append(reinterpret_cast<const char*>(copied), at - copied).append(replacement);
            // Marks where the bytes not yet copied begin, so good stretches are copied in one go.
            copied = at + sequence.length;
        }
        at += sequence.length;
    }
    if (!cleaned.isNull()) {
        storage = cleaned.append(reinterpret_cast<const char*>(copied), end - copied);
        return storage;
    }
    const qsizetype passed = end - begin;
    if (joined.isNull())
        return bytes.first(passed);
    // `joined` dies with this call, so its bytes move to the caller's storage before a view of
    // them is returned.
    storage = std::move(joined);
    return QByteArrayView(storage).first(passed);
}

} // namespace quon
