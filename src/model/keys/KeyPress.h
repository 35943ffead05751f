#pragma once

#include "model/keys/KeyStroke.h"

#include <QList>
#include <QString>
#include <optional>

namespace quon {

// One key-down event reduced to what the keymap matches.
struct KeyPress {
    quint16 keyCode = 0;
    KeyStroke::Modifiers modifiers;
    QString base; // what the key types without modifiers, lower-cased; empty when nothing usable
    QString shifted; // what it types with shift alone; empty when nothing usable

    // From the parts of a key-down event: the raw characters are filtered here.
    static KeyPress fromEvent(quint16 keyCode, KeyStroke::Modifiers modifiers,
        const QString& charactersWithoutModifiers, const QString& charactersWithShift);

    // The sign a shifted key types when it is not just the capital of the base letter.
    std::optional<QString> shiftedSign() const;
    // The strokes this press can match, in the order they are tried.
    QList<KeyStroke> candidateStrokes() const;
    // The stroke stored when this press is bound to a command.
    std::optional<KeyStroke> recordedStroke() const;

    bool operator==(const KeyPress&) const = default;
};

} // namespace quon
