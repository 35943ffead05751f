/*
 * Describes each physical key once and finds that description by native scan code, by Qt key or by
 * stored code. The table is built on first use, and hashes of pointers into it are built from it
 * once, so the lookups return pointers that stay valid until the program's statics are destroyed.
 * Callers must expect null for a key that is not in the table.
 */
#include "model/keys/QtKeyTable.h"

#include <QHash>
#include <QList>

namespace quon::QtKeyTable {

namespace {

// X11 and Wayland report xkb keycodes, which are evdev codes plus 8.
constexpr quint32 xkbOffset = 8;

// For keys that type a character. The Qt key comes from the upper-case character, since Qt numbers
// these keys by their Latin-1 value: 'a' gives 'A', which is `Qt::Key_A`, and '1' stays '1', which
// is `Qt::Key_1`.
Key typing(quint16 code, quint16 evdev, char base, char shifted)
{
    const QChar b = QChar::fromLatin1(base);
    return Key {code, evdev, Qt::Key(b.toUpper().unicode()), false, QString(b), QString(QChar::fromLatin1(shifted))};
}

// For keys off the keypad that have no character here; the empty `shifted` also keeps them from
// getting a second entry in `indexes()`.
Key special(quint16 code, quint16 evdev, Qt::Key qtKey)
{
    return Key {code, evdev, qtKey, false, {}, {}};
}

// The keypad flag sends the key to its own hash, so that keypad 7 and the 7 of the main row, which
// share `Qt::Key_7`, do not overwrite each other.
Key keypad(quint16 code, quint16 evdev, Qt::Key qtKey)
{
    return Key {code, evdev, qtKey, true, {}, {}};
}

// Each row gives the stored code, the evdev code and then the characters or the Qt key. Codes and
// evdev codes must stay unique, because a repeated one would replace the earlier row in its hash.
// The list is static and const because `indexes()` keeps the addresses of its elements.
const QList<Key>& keys()
{
    static const QList<Key> table {
        typing(0, 30, 'a', 'A'),
        typing(1, 31, 's', 'S'),
        typing(2, 32, 'd', 'D'),
        typing(3, 33, 'f', 'F'),
        typing(4, 35, 'h', 'H'),
        typing(5, 34, 'g', 'G'),
        typing(6, 44, 'z', 'Z'),
        typing(7, 45, 'x', 'X'),
        typing(8, 46, 'c', 'C'),
        typing(9, 47, 'v', 'V'),
        typing(11, 48, 'b', 'B'),
        typing(12, 16, 'q', 'Q'),
        typing(13, 17, 'w', 'W'),
        typing(14, 18, 'e', 'E'),
        typing(15, 19, 'r', 'R'),
        typing(16, 21, 'y', 'Y'),
        typing(17, 20, 't', 'T'),
        typing(18, 2, '1', '!'),
        typing(19, 3, '2', '@'),
        typing(20, 4, '3', '#'),
        typing(21, 5, '4', '$'),
        typing(22, 7, '6', '^'),
        typing(23, 6, '5', '%'),
        typing(24, 13, '=', '+'),
        typing(25, 10, '9', '('),
        typing(26, 8, '7', '&'),
        typing(27, 12, '-', '_'),
        typing(28, 9, '8', '*'),
        typing(29, 11, '0', ')'),
        typing(30, 27, ']', '}'),
        typing(31, 24, 'o', 'O'),
        typing(32, 22, 'u', 'U'),
        typing(33, 26, '[', '{'),
        typing(34, 23, 'i', 'I'),
        typing(35, 25, 'p', 'P'),
        typing(37, 38, 'l', 'L'),
        typing(38, 36, 'j', 'J'),
        typing(39, 40, '\'', '"'),
        typing(40, 37, 'k', 'K'),
        typing(41, 39, ';', ':'),
        typing(42, 43, '\\', '|'),
        typing(43, 51, ',', '<'),
        typing(44, 53, '/', '?'),
        typing(45, 49, 'n', 'N'),
        typing(46, 50, 'm', 'M'),
        typing(47, 52, '.', '>'),
        typing(50, 41, '`', '~'),
        // The extra key of ISO keyboards types nothing on a US layout.
        special(10, 86, Qt::Key_unknown),
        special(36, 28, Qt::Key_Return),
        special(48, 15, Qt::Key_Tab),
        special(49, 57, Qt::Key_Space),
        special(51, 14, Qt::Key_Backspace),
        special(53, 1, Qt::Key_Escape),
        special(114, 110, Qt::Key_Insert),
        special(115, 102, Qt::Key_Home),
        special(116, 104, Qt::Key_PageUp),
        special(117, 111, Qt::Key_Delete),
        special(119, 107, Qt::Key_End),
        special(121, 109, Qt::Key_PageDown),
        special(123, 105, Qt::Key_Left),
        special(124, 106, Qt::Key_Right),
        special(125, 108, Qt::Key_Down),
        special(126, 103, Qt::Key_Up),
        special(122, 59, Qt::Key_F1),
        special(120, 60, Qt::Key_F2),
        special(99, 61, Qt::Key_F3),
        special(118, 62, Qt::Key_F4),
        special(96, 63, Qt::Key_F5),
        special(97, 64, Qt::Key_F6),
        special(98, 65, Qt::Key_F7),
        special(100, 66, Qt::Key_F8),
        special(101, 67, Qt::Key_F9),
        special(109, 68, Qt::Key_F10),
        special(103, 87, Qt::Key_F11),
        special(111, 88, Qt::Key_F12),
        special(105, 183, Qt::Key_F13),
        special(107, 184, Qt::Key_F14),
        special(113, 185, Qt::Key_F15),
        special(106, 186, Qt::Key_F16),
        special(64, 187, Qt::Key_F17),
        special(79, 188, Qt::Key_F18),
        special(80, 189, Qt::Key_F19),
        special(90, 190, Qt::Key_F20),
        keypad(76, 96, Qt::Key_Enter),
        keypad(65, 83, Qt::Key_Period),
        keypad(67, 55, Qt::Key_Asterisk),
        keypad(69, 78, Qt::Key_Plus),
        // The Clear key of a Mac keypad sits where Num Lock is.
        keypad(71, 69, Qt::Key_Clear),
        keypad(75, 98, Qt::Key_Slash),
        keypad(78, 74, Qt::Key_Minus),
        keypad(81, 117, Qt::Key_Equal),
        keypad(82, 82, Qt::Key_0),
        keypad(83, 79, Qt::Key_1),
        keypad(84, 80, Qt::Key_2),
        keypad(85, 81, Qt::Key_3),
        keypad(86, 75, Qt::Key_4),
        keypad(87, 76, Qt::Key_5),
        keypad(88, 77, Qt::Key_6),
        keypad(89, 71, Qt::Key_7),
        keypad(91, 72, Qt::Key_8),
        keypad(92, 73, Qt::Key_9),
    };
    return table;
}

// The pointers lead into the list of `keys()` and own nothing.
struct Indexes {
    QHash<quint32, const Key*> byScanCode;
    QHash<int, const Key*> byQtKey; // keys off the keypad, and their shifted signs
    QHash<int, const Key*> byKeypadQtKey; // keypad keys
    QHash<quint16, const Key*> byCode;
};

const Indexes& indexes()
{
    static const Indexes built = [] {
        Indexes out;
        for (const Key& key : keys()) {
            // The offset is added here once, so callers pass the event's scan code as it is: the A
            // key, evdev 30, is found under 38.
            out.byScanCode.insert(key.evdev + xkbOffset, &key);
            out.byCode.insert(key.code, &key);
            // Such a key can be found by scan code or stored code only; entering it by Qt key
            // would make every unidentified key look like this one.
            if (key.qtKey == Qt::Key_unknown)
                continue;
            (key.keypad ? out.byKeypadQtKey : out.byQtKey).insert(key.qtKey, &key);
            // A sign typed with shift gets its own entry, so '!' leads to the key of '1'. Letters
            // are left out, as 'A' is already the Qt key of 'a'.
            if (!key.shifted.isEmpty() && key.shifted != key.base.toUpper())
                out.byQtKey.insert(key.shifted.front().unicode(), &key);
        }
        // Other names Qt gives the same keys.
        out.byQtKey.insert(Qt::Key_Backtab, out.byCode.value(48));
        // These aliases read `byCode`, so they must come after the loop that fills it.
        // `Qt::Key_Enter` without the keypad flag still leads to the keypad's Enter, and a keypad
        // comma to the key of the keypad period.
        out.byQtKey.insert(Qt::Key_Help, out.byCode.value(114));
        out.byQtKey.insert(Qt::Key_Enter, out.byCode.value(76));
        out.byKeypadQtKey.insert(Qt::Key_Comma, out.byCode.value(65));
        return out;
    }();
    return built;
}

} // namespace

const Key* byScanCode(quint32 nativeScanCode)
{
    return indexes().byScanCode.value(nativeScanCode, nullptr);
}

// A keypad press is looked up among the keypad keys first and then among the others. The second
// step is needed when the keypad sends a navigation key: `Qt::Key_Left` with the flag has no
// keypad entry and gives the ordinary left arrow, code 123. Without the flag, `Qt::Key_7` gives
// code 26, not the keypad's 89.
const Key* byQtKey(int qtKey, bool keypad)
{
    if (keypad)
        if (const Key* key = indexes().byKeypadQtKey.value(qtKey, nullptr))
            return key;
    return indexes().byQtKey.value(qtKey, nullptr);
}

const Key* byCode(quint16 code)
{
    return indexes().byCode.value(code, nullptr);
}

} // namespace quon::QtKeyTable
