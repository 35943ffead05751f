/*
 * Converts between Windows-1252 bytes and UTF-16, one byte to one code unit, with a single table
 * serving both directions.
 */
#include "core/sql/Windows1252.h"

#include <array>

namespace quon::Windows1252 {

namespace {

// The characters of 0x80 to 0x9F; every other byte is the Latin-1 character of its number.
constexpr std::array<char16_t, 32> highControls {u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026',
    u'\u2020', u'\u2021', u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u02DC', u'\u2122',
    u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

std::optional<char> byteFor(char16_t c)
{
    // U+0080 to U+009F are left to the table, where only the five unassigned positions map to
    // themselves; U+0080 itself has no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < highControls.size(); ++i) {
        // U+2013 sits at index 22, which gives byte 0x96.
        if (highControls[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char b : bytes) {
        // Byte 0x80 takes entry 0, the euro sign, while 0xE9 becomes U+00E9 directly.
        const auto byte = static_cast<unsigned char>(b);
        *out++ = byte >= 0x80 && byte < 0xA0 ? highControls[byte - 0x80] : char16_t(byte);
    }
    return text;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const std::optional<char> byte = byteFor(c.unicode());
        // One such character refuses the whole text instead of being replaced. Surrogates end up
        // here too.
        if (!byte)
            return std::nullopt;
        *out++ = *byte;
    }
    return bytes;
}

} // namespace quon::Windows1252
