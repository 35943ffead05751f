/*
 * Turns strokes of the keymap into Qt key sequences for shortcuts and into the key text shown to
 * the user. The conversion itself is in forStroke, which answers with an empty sequence for a key
 * it cannot express in Qt. keyText then falls back on the stroke's own display text, while a menu
 * item is left without a shortcut.
 */
#include "model/keys/KeySequences.h"

#include "model/keys/CommandKey.h"
#include "model/keys/Keymap.h"
#include "model/keys/QtKeyTable.h"

#include <QAction>

namespace quon::KeySequences {

QKeySequence forStroke(const KeyStroke& stroke, AppMode mode)
{
    Qt::KeyboardModifiers modifiers = CommandKey::toQt(stroke.modifiers, mode);
    int key = Qt::Key_unknown;
    if (const quint16* code = stroke.keyCode()) {
        if (const QtKeyTable::Key* known = QtKeyTable::byCode(*code)) {
            key = known->qtKey;
            // A keypad digit has the same Qt key as the one in the main row; this flag tells them
            // apart.
            if (known->keypad)
                modifiers |= Qt::KeypadModifier;
        }
    } else {
        // Qt names a character key by its upper-case code point.
        const QList<uint> points = stroke.keyCharacter()->toUpper().toUcs4();
        // Upper-casing can lengthen the text: ß becomes SS, two code points, and the key stays
        // unknown.
        if (points.size() == 1)
            key = int(points.front());
    }
    if (key == Qt::Key_unknown)
        return {};
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

QKeySequence forMenu(const KeyStroke& stroke, AppMode mode)
{
    return stroke.menuEquivalent() ? forStroke(stroke, mode) : QKeySequence();
}

QString keyText(const KeyStroke& stroke, AppMode mode)
{
    const QKeySequence sequence = forStroke(stroke, mode);
    return sequence.isEmpty() ? stroke.display() : sequence.toString(QKeySequence::NativeText);
}

QString firstKeyText(const Keymap& keymap, const QString& id, AppMode mode)
{
    const QList<KeyStroke> strokes = keymap.strokes(id);
    return strokes.isEmpty() ? QString() : keyText(strokes.first(), mode);
}

void applyMenuShortcut(QAction& action, const Keymap& keymap, const QString& id, AppMode mode)
{
    const std::optional<KeyStroke> stroke = keymap.menuStroke(id);
    // An empty sequence clears a shortcut set earlier, so the same action can be updated again
    // after its binding is removed.
    action.setShortcut(stroke ? forMenu(*stroke, mode) : QKeySequence());
    action.setObjectName(stroke ? id + u' ' + stroke->text() : id);
}

} // namespace quon::KeySequences
