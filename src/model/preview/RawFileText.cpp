/*
 * Turns the start of a file into text to show. `contents` reads a bounded piece, tries it as
 * UTF-8, then as Latin-1, and falls back to a hex dump; text with an overlong line is then laid
 * out again as JSON or broken into shorter lines, and a cut file gets a closing note. The
 * functions share no state: each works only on what it is passed.
 */
#include "model/preview/RawFileText.h"

#include "core/fs/FileStart.h"
#include "model/settings/PreviewChoice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace quon::RawFileText {

namespace {

QString truncationNote(qsizetype limit)
{
    //: Ends a preview that shows only the start of a file; %1 is the number of bytes shown.
    return QCoreApplication::translate("RawFileView", "… truncated at %1 bytes").arg(QLocale().toString(limit));
}

// A cut may split the last UTF-8 sequence; without those (at most 3) bytes a long
// UTF-8 file still tests as UTF-8.
QByteArrayView withoutSplitSequence(QByteArrayView data)
{
    // Steps back over at most three continuation bytes to the byte that should lead them. Data
    // ending in E2 82 has a lead that wants 3 bytes with 2 present, so both go; a complete
    // sequence stays.
    qsizetype start = data.size();
    while (start > 0 && data.size() - start < 3 && (static_cast<unsigned char>(data[start - 1]) & 0xC0) == 0x80)
        --start;
    // Empty data, or nothing but continuation bytes, has no lead to look at, and the index below
    // would be -1.
    if (start == 0)
        return data;
    const auto lead = static_cast<unsigned char>(data[start - 1]);
    const qsizetype wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const qsizetype present = data.size() - start + 1;
    return present < wanted ? data.first(start - 1) : data;
}

bool isBreak(char32_t scalar)
{
    return (scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}

} // namespace

QString contents(const std::optional<QString>& path, bool hex)
{
    if (!path)
        return {};
    const qsizetype limit = hex ? hexLimit : textLimit;
    // The one byte past the limit tells a longer file from one that is exactly `limit` bytes long;
    // it is never shown.
    const std::optional<QByteArray> read = readFileStart(*path, limit + 1);
    if (!read || read->isEmpty())
        return {};
    const bool truncated = read->size() > limit;
    const QByteArrayView data = QByteArrayView(*read).first(std::min(read->size(), limit));
    if (hex)
        return hexDump(data, truncated);

    QString text;
    // Only a cut excuses an incomplete sequence at the end: a whole file ending in one is not
    // UTF-8. The Latin-1 branch takes the uncut `data`, since there each byte is a character.
    const QByteArrayView utf8 = truncated ? withoutSplitSequence(data) : data;
    if (utf8.isValidUtf8())
        text = QString::fromUtf8(utf8);
    else if (PreviewChoice::looksLikeText(data.first(std::min<qsizetype>(data.size(), 4096))))
        text = QString::fromLatin1(data);
    else
        return hexDump(data.first(std::min(data.size(), hexLimit)), data.size() > hexLimit);

    if (longestLine(text) > longLine) {
        const std::optional<QString> language
            = PreviewChoice::language(*path, std::nullopt, PreviewChoice::Grammars::current().table());
        text = language && language->startsWith(u"json") ? reindentedJSON(text) : brokenLongLines(text, 1000, 200);
    }
    // Added after the layout step, which would otherwise reindent or break the note along with the
    // text.
    if (truncated)
        text += u"\n\n" + truncationNote(textLimit);
    return text;
}

QString hexDump(QByteArrayView data, bool truncated)
{
    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    // A full row is 80 characters for 16 bytes, so five per byte: 10 for the offset, 50 for the
    // hex column, 20 for the characters with their bars and line end.
    text.reserve(data.size() * 5 + 64);
    for (qsizetype offset = 0; offset < data.size(); offset += 16) {
        const QByteArrayView row = data.sliced(offset, std::min<qsizetype>(16, data.size() - offset));
        QString hexColumn;
        QString characters;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const auto byte = static_cast<unsigned char>(row[i]);
            hexColumn += QLatin1Char(digits[byte >> 4]);
            hexColumn += QLatin1Char(digits[byte & 0xF]);
            hexColumn += i == 7 ? QLatin1StringView("  ") : QLatin1StringView(" ");
            characters += byte >= 32 && byte <= 126 ? QLatin1Char(static_cast<char>(byte)) : QLatin1Char('.');
        }
        text += QStringLiteral("%1  ").arg(offset, 8, 16, QLatin1Char('0'));
        // Sixteen bytes fill 49 places, counting the wider gap after the eighth. Padding a short
        // last row to 50 keeps its bar in line with the others.
        text += hexColumn.leftJustified(50, u' ');
        text += u" |" + characters + u"|\n";
    }
    if (truncated)
        text += u"\n" + truncationNote(hexLimit);
    return text;
}

QString reindentedJSON(const QString& text)
{
    // Moves through tokens without parsing, so cut or malformed JSON still comes out. Working on
    // bytes is enough, as no byte of a multi-byte UTF-8 character equals an ASCII quote, bracket
    // or comma.
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size() * 2);
    qsizetype depth = 0;
    bool inString = false;
    bool escaped = false;
    const auto newline = [&](qsizetype level) {
        out += '\n';
        out += QByteArray(2 * std::max<qsizetype>(level, 0), ' ');
    };
    const auto isBlank = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; };
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (inString) {
            out += c;
            // The character after a backslash is copied unexamined: `\"` does not end the string,
            // while the quote after `\\` does.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            out += c;
            inString = true;
            break;
        case ',':
            out += ',';
            newline(depth);
            break;
        case ':':
            out += ": ";
            break;
        case '{':
        case '[': {
            const char closer = c == '{' ? '}' : ']';
            qsizetype next = i + 1;
            while (next < in.size() && isBlank(in[next]))
                ++next;
            // An empty pair stays on one line as `{}` or `[]`. Jumping to the closer keeps it from
            // being handled again, so the depth is unchanged.
            if (next < in.size() && in[next] == closer) {
                out += c;
                out += closer;
                i = next;
            } else {
                out += c;
                newline(depth + 1);
                ++depth;
            }
            break;
        }
        case '}':
        case ']':
            // Surplus closers stay at depth 0 instead of driving it negative.
            depth = std::max<qsizetype>(depth - 1, 0);
            newline(depth);
            out += c;
            break;
        case '\t':
        case '\n':
        case '\r':
        case ' ':
            break;
        default:
            out += c;
        }
    }
    return QString::fromUtf8(out);
}

QString brokenLongLines(const QString& text, qsizetype width, qsizetype slack)
{
    QString out;
    out.reserve(text.size() + text.size() / width + 16);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = graphemes.toNextBoundary();
        // The finder returns -1 when it has no further boundary; taking the rest of the text then
        // ends the loop.
        if (end <= start)
            end = text.size();
        const QStringView character = QStringView(text).sliced(start, end - start);
        out += character;
        start = end;
        const char32_t scalar = character.front().isHighSurrogate() && character.size() > 1
            ? QChar::surrogateToUcs4(character[0], character[1])
            : character.front().unicode();
        // A CR LF pair is one grapheme that starts with CR, so it restarts the count once.
        if (isBreak(scalar)) {
            count = 0;
            continue;
        }
        ++count;
        // With width 1000 and slack 200, a line breaks after the first space, comma or semicolon
        // from its 1000th character on, and at the latest after its 1200th.
        if (count >= width + slack || (count >= width && (scalar == u' ' || scalar == u',' || scalar == u';'))) {
            out += u'\n';
            count = 0;
        }
    }
    return out;
}

qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    qsizetype current = 0;
    for (const QChar unit : text) {
        if (unit == u'\n' || unit == u'\r') {
            longest = std::max(longest, current);
            current = 0;
        } else {
            ++current;
        }
    }
    // The last line has no break to record it: "ab\ncde" gives 3 here. Lengths are in UTF-16
    // units.
    return std::max(longest, current);
}

std::optional<QString> firstLine(const QString& text)
{
    // The finder reads all it is given before the first step: a few units per character
    // are plenty, where the whole of a large file held the window for a third of a second.
    const QStringView start = QStringView(text).first(std::min<qsizetype>(text.size(), 256 * 16));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, start);
    qsizetype end = 0;
    for (int characters = 0; characters < 256 && end < start.size(); ++characters) {
        const qsizetype next = graphemes.toNextBoundary();
        end = next < 0 ? start.size() : next;
    }
    // Empty lines at the front are passed over, so "\n\nabc" gives "abc"; a longer line comes back
    // cut at the 256 characters.
    const QStringList lines = start.first(end).toString().split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return std::nullopt;
    QString line = lines.front();
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

} // namespace quon::RawFileText
