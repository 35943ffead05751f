/*
 * Turns a script file's bytes into text and a text back into bytes. Without a UTF-8 mark, reading
 * tries the strict decoders in turn; one that meets a fault gives none, so the next starts over on
 * the same bytes, down to Windows-1252. Writing falls back to UTF-8 in the same way, so the
 * encoding it returns may differ from the one asked for.
 */
#include "core/sql/SQLScriptText.h"

#include "core/sql/Windows1252.h"

#include <QStringDecoder>
#include <optional>

namespace quon {

namespace {

// The UTF-16 code units of `bytes` in the given order; none for an odd byte
// count or a surrogate without its partner.
std::optional<QString> strictUtf16(QByteArrayView bytes, bool littleEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QString text(bytes.size() / 2, Qt::Uninitialized);
    char16_t* units = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // Built from single bytes, so neither the machine's byte order nor the alignment of `bytes`
    // matters: 41 00 gives U+0041 in little-endian order and U+4100 in the other.
    for (qsizetype i = 0; i < text.size(); ++i, in += 2)
        units[i] = littleEndian ? char16_t(in[0] | in[1] << 8) : char16_t(in[0] << 8 | in[1]);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (QChar::isHighSurrogate(units[i])) {
            if (i + 1 == text.size() || !QChar::isLowSurrogate(units[i + 1]))
                return std::nullopt;
            ++i;
        } else if (QChar::isLowSurrogate(units[i])) {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would hold it
    // back for more input and report nothing.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Guards the UTF-16 branch of `encode`: `strictUtf16` refuses a lone surrogate, so a file saved
// with one would not be read back as UTF-16.
bool holdsLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

SQLScriptText SQLScriptText::decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QString::fromUtf8(bytes.sliced(3)), Encoding::utf8};
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    // When the rest is not strict UTF-16, the mark stays in `bytes`. FF and FE never occur in
    // UTF-8, so such a file ends as Windows-1252 and its text begins with "ÿþ".
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        if (std::optional<QString> text = strictUtf16(bytes.sliced(2), littleEndian))
            return {std::move(*text), Encoding::utf16};
    }
    if (std::optional<QString> text = strictUtf8(bytes))
        return {std::move(*text), Encoding::utf8};
    // Every byte has its character, so this is the last step.
    return {Windows1252::decode(bytes), Encoding::windows1252};
}

SQLScriptText::Encoded SQLScriptText::encode(QStringView text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::utf8:
        break;
    case Encoding::utf16:
        if (!holdsLoneSurrogate(text)) {
            QByteArray bytes("\xFF\xFE");
            bytes.reserve(2 + text.size() * 2);
            // `Encoding::utf16` does not record the byte order, so a file read as big-endian is
            // written little-endian too. U+1F600, the units D83D DE00, becomes 3D D8 00 DE.
            for (const QChar c : text) {
                bytes.append(char(c.unicode() & 0xFF));
                bytes.append(char(c.unicode() >> 8));
            }
            return {bytes, Encoding::utf16};
        }
        break;
    case Encoding::windows1252:
        if (std::optional<QByteArray> bytes = Windows1252::encode(text))
            return {std::move(*bytes), Encoding::windows1252};
        break;
    }
    return {text.toUtf8(), Encoding::utf8};
}

} // namespace quon
