#pragma once

#include <QString>
#include <Qt>
#include <optional>

namespace quon::QtKeyTable {

// One physical key: its stored virtual key code, its Linux evdev code, the Qt key
// it reports (with the keypad flag for keypad keys) and, for keys that type a
// character, what it types on a US layout without and with shift.
struct Key {
    quint16 code = 0;
    quint16 evdev = 0;
    Qt::Key qtKey = Qt::Key_unknown;
    bool keypad = false;
    QString base;
    QString shifted;
};

// By the native scan code of a key event (an X11/xkb keycode: evdev + 8).
const Key* byScanCode(quint32 nativeScanCode);
// By the Qt key alone, as synthetic events carry no scan code; a US shifted sign
// ("+", "!") names the key that types it.
const Key* byQtKey(int qtKey, bool keypad);
const Key* byCode(quint16 code);

} // namespace quon::QtKeyTable
