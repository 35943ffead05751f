/*
 * Decides whether a stroke is barred from being bound, using two fixed lists built on first use.
 * One holds strokes and is compared directly; the other holds physical key combinations, so a
 * stroke is first turned into the keys it is pressed with in each mode.
 */
#include "model/keys/ReservedKeys.h"

#include "model/keys/KeySequences.h"

namespace quon::ReservedKeys {

const QList<QKeySequence>& desktopKeys()
{
    static const QList<QKeySequence> keys = [] {
        QList<QKeySequence> out;
        auto add = [&](Qt::KeyboardModifiers modifiers, Qt::Key key) {
            out.append(QKeySequence(QKeyCombination(modifiers, key)));
        };
        const auto alt = Qt::AltModifier, super = Qt::MetaModifier;
        const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_F1, Qt::Key_F2, Qt::Key_F4, Qt::Key_F7, Qt::Key_F8, Qt::Key_F10,
                 Qt::Key_Space, Qt::Key_QuoteLeft})
            add(alt, key);
        add(alt | Qt::ShiftModifier, Qt::Key_Tab);
        // Relies on Qt numbering its function keys in sequence: adding 0 to 11 gives F1 to F12.
        for (int f = 0; f < 12; ++f)
            add(ctrlAlt, Qt::Key(Qt::Key_F1 + f));
        for (Qt::Key key :
            {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_L, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            add(ctrlAlt, key);
        for (Qt::Key key :
            {Qt::Key_Tab, Qt::Key_Space, Qt::Key_A, Qt::Key_D, Qt::Key_L, Qt::Key_S, Qt::Key_V, Qt::Key_Left,
                Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End})
            add(super, key);
        return out;
    }();
    return keys;
}

const QList<KeyStroke>& editMenuStrokes()
{
    static const QList<KeyStroke> strokes = [] {
        using Modifier = KeyStroke::Modifier;
        QList<KeyStroke> out;
        for (const char* key : {"q", "a", "v", "x", "z"})
            out.append(KeyStroke::character(QString::fromLatin1(key), Modifier::command));
        // Strokes are equal only with equal modifiers, so ⇧⌘Z needs an entry beside ⌘Z.
        out.append(KeyStroke::character(QStringLiteral("z"), Modifier::shift | Modifier::command));
        return out;
    }();
    return strokes;
}

bool reserves(const KeyStroke& stroke, const QSet<AppMode>& modes)
{
    if (editMenuStrokes().contains(stroke))
        return true;
    // The same stroke can mean different keys in different modes, and one reserved mode is enough
    // to refuse it. An empty sequence means that Qt has no key for the stroke, so it cannot match.
    for (AppMode mode : modes) {
        const QKeySequence keys = KeySequences::forStroke(stroke, mode);
        if (!keys.isEmpty() && desktopKeys().contains(keys))
            return true;
    }
    return false;
}

} // namespace quon::ReservedKeys
