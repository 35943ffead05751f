/*
 * Reduces a key-down event to a key code, modifiers and up to two filtered characters, then turns
 * those into strokes. candidateStrokes lists what the press may match, recordedStroke picks the
 * single one to store. The stored stroke is always among the candidates of the same press, so a
 * recorded binding can match again; a change to either method must keep that true.
 */
#include "model/keys/KeyPress.h"

#include "core/base/Graphemes.h"
#include "model/keys/KeyCode.h"

namespace quon {

namespace {

using Modifier = KeyStroke::Modifier;

// One character that is no control character, no whitespace and not in the
// private range where special keys report themselves; else empty.
QString usableCharacter(const QString& characters)
{
    // Counts graphemes, so a letter with a combining mark passes as one. Empty text stops here,
    // before front() would need an element.
    if (Graphemes::split(characters).size() != 1)
        return {};
    const char32_t first = characters.toUcs4().front();
    const QChar::Category category = QChar::category(first);
    if (category == QChar::Other_Control || QChar::isSpace(first) || (first >= 0xF700 && first <= 0xF8FF))
        return {};
    return characters;
}

} // namespace

KeyPress KeyPress::fromEvent(quint16 keyCode, KeyStroke::Modifiers modifiers, const QString& charactersWithoutModifiers,
    const QString& charactersWithShift)
{
    return KeyPress {keyCode, modifiers, usableCharacter(charactersWithoutModifiers).toLower(),
        usableCharacter(charactersWithShift)};
}

std::optional<QString> KeyPress::shiftedSign() const
{
    // Shift on = gives +, a sign; shift on a gives A, only the capital, and does not count.
    if (!modifiers.testFlag(Modifier::shift) || shifted.isEmpty() || shifted == base || shifted.toLower() == base)
        return std::nullopt;
    return shifted;
}

QList<KeyStroke> KeyPress::candidateStrokes() const
{
    QList<KeyStroke> out {KeyStroke::code(keyCode, modifiers)};
    if (!KeyCode::named(keyCode) && !base.isEmpty())
        out.append(KeyStroke::character(base, modifiers));
    // The shift is spent on typing the sign: ⇧⌘ on the = key also tries + with ⌘ alone.
    if (auto sign = shiftedSign())
        out.append(KeyStroke::character(*sign, modifiers & ~KeyStroke::Modifiers(Modifier::shift)));
    return out;
}

std::optional<KeyStroke> KeyPress::recordedStroke() const
{
    if (KeyCode::named(keyCode))
        return KeyStroke::code(keyCode, modifiers);
    if (base.isEmpty())
        return std::nullopt;
    // With ⌃, ⌥ or ⌘ the base character keeps its shift, so ⇧⌘ on = is stored as = with ⇧⌘; shift
    // alone on / is stored as a plain ?.
    if (modifiers & (Modifier::control | Modifier::option | Modifier::command))
        return KeyStroke::character(base, modifiers);
    if (auto sign = shiftedSign())
        return KeyStroke::character(*sign);
    return KeyStroke::character(base, modifiers);
}

} // namespace quon
