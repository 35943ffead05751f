#pragma once

#include <QFlags>
#include <QHashFunctions>
#include <QString>
#include <optional>
#include <variant>

namespace quon {

// One key with its modifiers, as a command is bound to it, stored and shown.
struct KeyStroke {
    enum class Modifier : quint8 { control = 1, option = 2, shift = 4, command = 8 };
    Q_DECLARE_FLAGS(Modifiers, Modifier)

    // A key that types no character, by its virtual key code.
    struct Code {
        quint16 value = 0;
        bool operator==(const Code&) const = default;
    };
    // A key by the one character it types.
    struct Character {
        QString text;
        bool operator==(const Character&) const = default;
    };
    using Key = std::variant<Code, Character>;

    // What a menu item takes as its key equivalent.
    struct MenuEquivalent {
        QString key;
        Modifiers modifiers;
        bool operator==(const MenuEquivalent&) const = default;
    };

    Key key;
    Modifiers modifiers;

    static KeyStroke code(quint16 value, Modifiers modifiers = {}) { return {Code {value}, modifiers}; }
    static KeyStroke character(QString text, Modifiers modifiers = {})
    {
        return {Character {std::move(text)}, modifiers};
    }

    // The stored form: modifier glyphs, then the character or "#" and the code.
    QString text() const;
    static std::optional<KeyStroke> fromText(const QString& text);
    // The form shown in lists, menus and the keyboard pane.
    QString display() const;
    std::optional<MenuEquivalent> menuEquivalent() const;

    const quint16* keyCode() const;
    const QString* keyCharacter() const;

    bool operator==(const KeyStroke&) const = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeyStroke::Modifiers)

// The glyphs of the set flags, in the order control, option, shift, command.
QString glyphs(KeyStroke::Modifiers modifiers);

size_t qHash(const KeyStroke& stroke, size_t seed = 0) noexcept;

} // namespace quon
