/*
 * Writes text as a JSON string literal and reads the "answer" text out of a JSON object.
 * jsonString() walks its input by UTF-8 sequences, so its output is valid UTF-8 whatever bytes
 * come in. answerOf() drives a Reader, whose one position only moves forward; after a failed
 * string or value it is not put back, so callers give up at once. Members other than "answer" are
 * checked loosely and stepped over.
 */
#include "JsonText.h"

#include <cstdint>

namespace quon::askpass {

namespace {

const char replacement[] = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at `at`, or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t validSequence(const std::string& text, std::size_t at)
{
    // Gives 0 past the end, which fails the tail test, so a sequence cut off by the end of the
    // text is refused without reading beyond it.
    const auto byte = [&](std::size_t i) { return i < text.size() ? std::uint8_t(text[i]) : 0; };
    const auto tail = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong forms of values
    // below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF)
        return tail(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const std::uint8_t second = byte(at + 1);
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would be a surrogate.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))
            return 0;
        return tail(at + 1) && tail(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const std::uint8_t second = byte(at + 1);
        // The same limits for four bytes: below 0x90 after 0xF0 is overlong, above 0x8F after 0xF4
        // lies past U+10FFFF.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return 0;
        return tail(at + 1) && tail(at + 2) && tail(at + 3) ? 4 : 0;
    }
    return 0;
}

// Expects a code point that is no surrogate; string() sees to that. U+20AC takes the third branch
// and becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// A reader over the reply; every method returns false on malformed input.
class Reader {
public:
    explicit Reader(const std::string& text) : m_text(text) { }

    bool atEnd()
    {
        skipSpace();
        return m_at == m_text.size();
    }

    // A mismatch consumes nothing but white space, so callers can also use this to test for an
    // optional character.
    bool take(char expected)
    {
        skipSpace();
        if (m_at < m_text.size() && m_text[m_at] == expected) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool peek(char expected)
    {
        skipSpace();
        return m_at < m_text.size() && m_text[m_at] == expected;
    }

    // Appends to `out` without clearing it, and may leave a partial text there on failure.
    bool string(std::string& out)
    {
        if (!take('"'))
            return false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"')
                return true;
            // Without the cast, bytes from 0x80 up would be negative where char is signed and be
            // refused as control characters.
            if (std::uint8_t(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_at >= m_text.size())
                return false;
            const char escape = m_text[m_at++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t code = 0;
                if (!hex4(code))
                    return false;
                // A low surrogate may only follow a high one, and the next step reads such a pair
                // as a whole.
                if (code >= 0xDC00 && code <= 0xDFFF)
                    return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (m_at + 2 > m_text.size() || m_text[m_at] != '\\' || m_text[m_at + 1] != 'u')
                        return false;
                    m_at += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return false;
                    // For D83D and DE00: 0x3D shifted by 10 is 0xF400, and adding 0x200 and
                    // 0x10000 gives 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    // Any JSON value, read past without keeping it.
    bool skipValue(int depth = 0)
    {
        // Bounds the recursion so that deeply nested input cannot exhaust the stack.
        if (depth > 64)
            return false;
        skipSpace();
        if (peek('"')) {
            std::string ignored;
            return string(ignored);
        }
        if (take('{')) {
            // The empty object is settled first, since the loop demands a key each time round;
            // that demand also refuses a trailing comma.
            if (take('}'))
                return true;
            do {
                std::string key;
                if (!string(key) || !take(':') || !skipValue(depth + 1))
                    return false;
            } while (take(','));
            return take('}');
        }
        if (take('[')) {
            if (take(']'))
                return true;
            do {
                if (!skipValue(depth + 1))
                    return false;
            } while (take(','));
            return take(']');
        }
        return scalar();
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size()
            && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    bool hex4(std::uint32_t& code)
    {
        if (m_at + 4 > m_text.size())
            return false;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= std::uint32_t(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // true, false, null or a number, loosely: enough to step over one.
    bool scalar()
    {
        for (const char* word : {"true", "false", "null"}) {
            const std::string literal(word);
            // Compares only a prefix: "trueish" steps over "true", and the rest then fails where a
            // comma or closing bracket is due.
            if (m_text.compare(m_at, literal.size(), literal) == 0) {
                m_at += literal.size();
                return true;
            }
        }
        const std::size_t start = m_at;
        while (m_at < m_text.size() && std::string("+-.0123456789eE").find(m_text[m_at]) != std::string::npos)
            ++m_at;
        return m_at > start;
    }

    // A reference, so the text must outlive the reader.
    const std::string& m_text;
    std::size_t m_at = 0;
};

} // namespace

std::string jsonString(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = validSequence(text, at);
        if (length == 0) {
            // One mark per bad byte, then a fresh try at the next: a sequence cut to E2 82 gives
            // two marks, and a good character after it survives.
            out += replacement;
            ++at;
            continue;
        }
        const auto c = std::uint8_t(text[at]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7F) {
            // A line feed, 0x0A, ends in the digits 000a.
            out += "\\u00";
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
    return out + '"';
}

std::optional<std::string> answerOf(const std::string& reply)
{
    Reader reader(reply);
    std::optional<std::string> answer;
    if (!reader.take('{'))
        return std::nullopt;
    if (!reader.take('}')) {
        do {
            std::string key;
            if (!reader.string(key) || !reader.take(':'))
                return std::nullopt;
            // If the key comes twice, the last one wins. An answer that is not a string refuses
            // the whole reply.
            if (key == "answer") {
                if (!reader.peek('"'))
                    return std::nullopt;
                std::string text;
                if (!reader.string(text))
                    return std::nullopt;
                answer = std::move(text);
            } else if (!reader.skipValue()) {
                return std::nullopt;
            }
        } while (reader.take(','));
        if (!reader.take('}'))
            return std::nullopt;
    }
    // Text after the closing brace voids the reply, even when an answer was found.
    if (!reader.atEnd())
        return std::nullopt;
    return answer;
}

} // namespace quon::askpass
