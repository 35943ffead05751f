/*
 * Turns a key press into a zoom step, a reset or nothing: the modifiers are checked first, then
 * the typed character or the keypad's key code picks the action. It keeps no state, so a caller
 * can pass on the key whenever the result is empty.
 */
#include "app/preview/PreviewZoomGesture.h"

namespace quon {

namespace {

constexpr quint16 keypadPlus = 69, keypadMinus = 78, keypadZero = 82;

} // namespace

std::optional<PreviewZoom> PreviewZoomGesture::action(
    const QString& characters, quint16 keyCode, KeyStroke::Modifiers modifiers)
{
    using Modifier = KeyStroke::Modifier;
    const bool control = modifiers.testFlag(Modifier::control);
    const bool command = modifiers.testFlag(Modifier::command);
    const bool option = modifiers.testFlag(Modifier::option);
    // Equal flags mean neither or both of ⌃ and ⌘ are held, and both cases are refused. ⌃ alone
    // passes; ⌘ passes only together with ⌥.
    if (control == command || (command && !option))
        return std::nullopt;
    if (characters == u"+" || characters == u"=" || keyCode == keypadPlus)
        return PreviewZoom::step(1);
    if (characters == u"-" || keyCode == keypadMinus)
        return PreviewZoom::step(-1);
    if (characters == u"0" || keyCode == keypadZero)
        return PreviewZoom::reset();
    return std::nullopt;
}

} // namespace quon
