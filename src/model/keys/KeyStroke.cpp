/*
 * Converts a key stroke to its stored text and back, to the text a user reads, and to a menu key
 * equivalent. A stroke's key is a variant holding either a key code or a character, so the
 * conversions ask one accessor and take the other branch when it gives null. Writing and reading
 * modifiers share one glyph table, which keeps `text()` and `fromText()` in step.
 */
#include "model/keys/KeyStroke.h"

#include "core/base/Graphemes.h"
#include "model/keys/KeyCode.h"

#include <array>
#include <utility>

namespace quon {

namespace {

using Modifier = KeyStroke::Modifier;

// The order here is the order in which glyphs are written. `fromText` takes them in any order, so
// reordering would change stored and shown text but not what can be read.
constexpr std::array<std::pair<Modifier, char16_t>, 4> glyphTable {{
    {Modifier::control, u'\u2303'},
    {Modifier::option, u'\u2325'},
    {Modifier::shift, u'\u21E7'},
    {Modifier::command, u'\u2318'},
}};

std::optional<Modifier> modifierOfGlyph(const QString& character)
{
    for (const auto& [flag, glyph] : glyphTable)
        if (character.size() == 1 && character.front() == QChar(glyph))
            return flag;
    return std::nullopt;
}

// An unsigned 16-bit decimal: optional "+" or "-" (which leaves only 0), then digits.
std::optional<quint16> readCode(QStringView digits)
{
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    quint32 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after each digit, so `value` never exceeds 655359 and cannot overflow its 32
        // bits.
        if (value > 65535)
            return std::nullopt;
    }
    if (negative && value != 0)
        return std::nullopt;
    return static_cast<quint16>(value);
}

} // namespace

QString glyphs(KeyStroke::Modifiers modifiers)
{
    QString out;
    for (const auto& [flag, glyph] : glyphTable)
        if (modifiers.testFlag(flag))
            out += QChar(glyph);
    return out;
}

const quint16* KeyStroke::keyCode() const
{
    const auto* code = std::get_if<Code>(&key);
    return code ? &code->value : nullptr;
}

const QString* KeyStroke::keyCharacter() const
{
    const auto* character = std::get_if<Character>(&key);
    return character ? &character->text : nullptr;
}

QString KeyStroke::text() const
{
    if (const quint16* code = keyCode())
        return glyphs(modifiers) + u'#' + QString::number(*code);
    return glyphs(modifiers) + *keyCharacter();
}

// Takes leading modifier glyphs until one character is left or a "#" starts a code. "⌘#36" gives
// code 36 with command, while "⌘#" has one character left after the glyph and gives the character
// "#". Empty text, an unknown glyph before the last character or bad digits give nullopt.
std::optional<KeyStroke> KeyStroke::fromText(const QString& text)
{
    QStringList characters = Graphemes::split(text);
    Modifiers modifiers;
    qsizetype at = 0;
    while (characters.size() - at > 1) {
        const QString& first = characters[at];
        if (first == u"#") {
            // The rest, joined back, is the code's digits.
            QString digits;
            for (qsizetype i = at + 1; i < characters.size(); ++i)
                digits += characters[i];
            if (auto value = readCode(digits))
                return KeyStroke::code(*value, modifiers);
            return std::nullopt;
        }
        auto flag = modifierOfGlyph(first);
        if (!flag)
            return std::nullopt;
        modifiers |= *flag;
        ++at;
    }
    if (characters.size() - at == 1)
        return KeyStroke::character(characters[at], modifiers);
    return std::nullopt;
}

// For reading only: "r" becomes "R" and a hyphen becomes a minus sign, so the result must not be
// stored in place of `text()`.
QString KeyStroke::display() const
{
    if (const quint16* code = keyCode()) {
        if (const KeyCode::Named* named = KeyCode::named(*code))
            return glyphs(modifiers) + named->display;
        return glyphs(modifiers) + u'#' + QString::number(*code);
    }
    const QString& character = *keyCharacter();
    return glyphs(modifiers) + (character == u"-" ? QStringLiteral("\u2212") : character.toUpper());
}

// A character qualifies only with command held. A code qualifies only if it is a function key,
// whatever its modifiers, and becomes one character: index 2 gives U+F706.
std::optional<KeyStroke::MenuEquivalent> KeyStroke::menuEquivalent() const
{
    if (const QString* character = keyCharacter()) {
        if (!modifiers.testFlag(Modifier::command))
            return std::nullopt;
        return MenuEquivalent {*character, modifiers};
    }
    auto index = KeyCode::functionKeyIndex(*keyCode());
    if (!index)
        return std::nullopt;
    return MenuEquivalent {QString(QChar(char16_t(0xF704 + *index))), modifiers};
}

// The constant 0 or 1 keeps the two kinds of key apart, and the fields hashed are those that
// `operator==` compares.
size_t qHash(const KeyStroke& stroke, size_t seed) noexcept
{
    if (const quint16* code = stroke.keyCode())
        return qHashMulti(seed, stroke.modifiers.toInt(), 0, *code);
    return qHashMulti(seed, stroke.modifiers.toInt(), 1, *stroke.keyCharacter());
}

} // namespace quon
