/*
 * Turns file name bytes into UTF-16 text and back without losing a byte. Decoding walks the bytes,
 * takes each well-formed UTF-8 sequence as a character and keeps any other byte as a lone low
 * surrogate; encoding turns those surrogates back into single bytes. The round trip holds because
 * the decoder refuses any sequence that the encoder would write differently. Both directions first
 * look for pure ASCII and convert it in one step.
 */
#include "core/base/FileName.h"

namespace quon::FileName {

namespace {

constexpr char16_t escapeBase = 0xDC00; // a stray byte b (>= 0x80) becomes U+DC00 + b

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at p (at most `left` bytes), or 0.
int sequenceLength(const unsigned char* p, qsizetype left, char32_t& codePoint)
{
    const unsigned char lead = p[0];
    int length;
    char32_t value;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        // Continuation bytes, the overlong leads 0xC0 and 0xC1, and 0xF5 and above can't begin a
        // sequence.
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(p[i]))
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // Overlong forms and encoded surrogates must fail here, or the round trip breaks: ED B2 80
    // would give U+DC80, which `encode` writes as the single byte 80.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

} // namespace

QString decode(const char* bytes, qsizetype length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype ascii = 0;
    while (ascii < length && p[ascii] < 0x80)
        ++ascii;
    if (ascii == length)
        return QString::fromLatin1(bytes, length);

    QString out(length, Qt::Uninitialized);
    auto* o = reinterpret_cast<char16_t*>(out.data());
    qsizetype n = 0;
    for (qsizetype i = 0; i < ascii; ++i)
        o[n++] = p[i];
    qsizetype i = ascii;
    while (i < length) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            o[n++] = c;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int len = sequenceLength(p + i, length - i, cp);
        if (len == 0) {
            o[n++] = char16_t(escapeBase + c);
            // Only this one byte is escaped, and decoding starts again at the next: C3 41 gives
            // U+DCC3 and then a plain "A".
            ++i;
        } else if (cp >= 0x10000) {
            // A 4-byte sequence gives two UTF-16 units; never more units than bytes.
            o[n++] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            o[n++] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            i += len;
        } else {
            o[n++] = char16_t(cp);
            i += len;
        }
    }
    out.truncate(n);
    return out;
}

QByteArray encode(QStringView text)
{
    const qsizetype size = text.size();
    const char16_t* s = text.utf16();
    qsizetype ascii = 0;
    while (ascii < size && s[ascii] < 0x80)
        ++ascii;
    if (ascii == size)
        return text.toLatin1();

    QByteArray out;
    // Three bytes per unit is the most that can be needed, as a surrogate pair takes four bytes
    // for its two units.
    out.reserve(size * 3);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = s[i];
        char32_t cp = u;
        // Pairs are tested before escapes, because the low half of a real pair can also lie in
        // U+DC80 to U+DCFF and would otherwise be written as a stray byte.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < size && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (u >= escapeBase + 0x80 && u <= escapeBase + 0xFF) {
            out.append(char(u - escapeBase));
            continue;
        }
        // Any other lone surrogate cannot come from `decode`; it is written as
        // UTF-8 of its value, which at least keeps distinct texts distinct.
        if (cp < 0x80) {
            out.append(char(cp));
        } else if (cp < 0x800) {
            out.append(char(0xC0 | (cp >> 6)));
            out.append(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.append(char(0xE0 | (cp >> 12)));
            out.append(char(0x80 | ((cp >> 6) & 0x3F)));
            out.append(char(0x80 | (cp & 0x3F)));
        } else {
            out.append(char(0xF0 | (cp >> 18)));
            out.append(char(0x80 | ((cp >> 12) & 0x3F)));
            out.append(char(0x80 | ((cp >> 6) & 0x3F)));
            out.append(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace quon::FileName
