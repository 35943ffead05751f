#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// Virtual key codes of the physical keys, numbered as the Mac keyboard numbers
// them (independent of the layout). They appear in stored key bindings.
namespace quon::KeyCode {

struct Named {
    QString display; // the name shown for the key
    std::optional<QChar> equivalent; // what a context menu uses for it
};

// F1 to F20, in that order.
const QList<quint16>& functionKeys();
// The 53 keys that type no character.
const QHash<quint16, Named>& namedKeys();

const Named* named(quint16 code);
// The position of `code` in `functionKeys()`.
std::optional<int> functionKeyIndex(quint16 code);

// Codes the program itself refers to.
inline constexpr quint16 returnKey = 36, tab = 48, space = 49, deleteKey = 51, escape = 53, keypadPlus = 69,
                         keypadEnter = 76, keypadMinus = 78, insert = 114, home = 115, pageUp = 116,
                         forwardDelete = 117, end = 119, pageDown = 121, left = 123, right = 124, down = 125, up = 126;

} // namespace quon::KeyCode
