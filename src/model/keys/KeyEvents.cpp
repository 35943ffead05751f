#include "model/keys/KeyEvents.h"

#include "model/keys/CommandKey.h"
#include "model/keys/Keymap.h"
#include "model/keys/QtKeyTable.h"

#include <QKeyEvent>

namespace quon::KeyEvents {

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// The character the event names: the text it typed when no command modifier
// bent it into a control code, else the printable character of its Qt key.
QString typedCharacter(const QKeyEvent& event)
{
    const auto bending = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!(event.modifiers() & bending) && !event.text().isEmpty() && !event.text().front().isNull()
        && event.text().front().category() != QChar::Other_Control)
        return event.text();
    const int key = event.key();
    if (key > 0x20 && key < 0x01000000 && key != 0x7F)
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(&key), 1);
    return {};
}

} // namespace

QList<KeyPress> presses(const QKeyEvent& event, AppMode mode)
{
    if (isModifierKey(event.key()))
        return {};
    const bool onKeypad = event.modifiers() & Qt::KeypadModifier;
    const QtKeyTable::Key* key = QtKeyTable::byScanCode(event.nativeScanCode());
    if (!key)
        key = QtKeyTable::byQtKey(event.key(), onKeypad);

    // Without modifiers and with shift alone: the US characters of the key where
    // the event agrees with them, else what the event typed on its own layout.
    QString base, shifted;
    const QString typed = typedCharacter(event);
    if (key && !key->base.isEmpty() && (typed.toLower() == key->base || typed == key->shifted)) {
        base = key->base;
        shifted = key->shifted;
    } else if (!typed.isEmpty()) {
        const bool shiftHeld = event.modifiers() & Qt::ShiftModifier;
        const bool cased = typed.toLower() != typed.toUpper();
        base = shiftHeld && !cased ? QString() : typed.toLower();
        shifted = shiftHeld || cased ? (cased ? typed.toUpper() : typed) : QString();
    }
    const quint16 code = key ? key->code : unknownKeyCode;
    const KeyStroke::Modifiers modifiers = CommandKey::fromQt(event.modifiers(), mode);
    QList<KeyPress> out {KeyPress::fromEvent(code, modifiers, base, shifted)};
    if (CommandKey::swallowsShift(event.modifiers(), mode)) {
        // Ctrl+Alt+Shift is ⇧⌘, then ⌥⌘; Ctrl+Shift is ⌘, then ⇧⌘ for shifted signs such as ⌘+.
        const bool alt = event.modifiers() & Qt::AltModifier;
        const KeyStroke::Modifiers second = alt
            ? (modifiers & ~KeyStroke::Modifiers(KeyStroke::Modifier::shift)) | KeyStroke::Modifier::option
            : modifiers | KeyStroke::Modifier::shift;
        out.append(KeyPress::fromEvent(code, second, base, shifted));
    }
    return out;
}

std::optional<QString> action(const QKeyEvent& event, AppMode mode, const Keymap& keymap)
{
    for (const KeyPress& press : presses(event, mode))
        if (auto id = keymap.action(press, mode))
            return id;
    return std::nullopt;
}

} // namespace quon::KeyEvents
