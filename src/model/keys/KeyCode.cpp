/*
 * Keeps the tables of keys that are known by name instead of by a typed character, and the lookups
 * into them. The order of functionKeys is the numbering itself: namedKeys derives each function
 * key's label and equivalent from its position, and functionKeyIndex returns that position. Both
 * tables are built once on first use and never change, so the pointers that named hands out stay
 * valid.
 */
#include "model/keys/KeyCode.h"

namespace quon::KeyCode {

const QList<quint16>& functionKeys()
{
    // Reordering these renumbers the keys: 122 at position 0 is F1, 99 at position 2 is F3.
    static const QList<quint16> keys {
        122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106, 64, 79, 80, 90};
    return keys;
}

const QHash<quint16, Named>& namedKeys()
{
    static const QHash<quint16, Named> table = [] {
        QHash<quint16, Named> t;
        auto add = [&](quint16 code, const QString& display, std::optional<QChar> equivalent) {
            t.insert(code, Named {display, equivalent});
        };
        add(36, QStringLiteral("\u21A9"), QChar(0x000D));
        add(76, QStringLiteral("\u2305"), QChar(0x0003));
        add(48, QStringLiteral("\u21E5"), QChar(0x0009));
        add(49, QStringLiteral("Space"), QChar(0x0020));
        add(51, QStringLiteral("\u232B"), QChar(0x0008));
        add(117, QStringLiteral("\u2326"), QChar(0x007F));
        add(53, QStringLiteral("\u238B"), QChar(0x001B));
        add(114, QStringLiteral("Insert"), QChar(0xF746));
        add(115, QStringLiteral("\u2196"), QChar(0xF729));
        add(119, QStringLiteral("\u2198"), QChar(0xF72B));
        add(116, QStringLiteral("\u21DE"), QChar(0xF72C));
        add(121, QStringLiteral("\u21DF"), QChar(0xF72D));
        add(126, QStringLiteral("\u2191"), QChar(0xF700));
        add(125, QStringLiteral("\u2193"), QChar(0xF701));
        add(123, QStringLiteral("\u2190"), QChar(0xF702));
        add(124, QStringLiteral("\u2192"), QChar(0xF703));
        // The keypad keys from here on have a label only; keypad Enter (76) above has an
        // equivalent of its own, different from Return's.
        add(65, QStringLiteral("Keypad ."), std::nullopt);
        add(67, QStringLiteral("Keypad *"), std::nullopt);
        add(69, QStringLiteral("Keypad +"), std::nullopt);
        add(71, QStringLiteral("Keypad Clear"), std::nullopt);
        add(75, QStringLiteral("Keypad /"), std::nullopt);
        add(78, QStringLiteral("Keypad \u2212"), std::nullopt);
        add(81, QStringLiteral("Keypad ="), std::nullopt);
        // Indexed by the digit. The codes skip 90, which is F20 in functionKeys, so 8 is 91 and 9
        // is 92.
        const quint16 keypadDigits[] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
        for (int digit = 0; digit < 10; ++digit)
            add(keypadDigits[digit], QStringLiteral("Keypad ") + QString::number(digit), std::nullopt);
        // Position i gives F(i + 1) and 0xF704 + i: 99 at position 2 becomes F3 with 0xF706.
        for (int i = 0; i < functionKeys().size(); ++i)
            add(functionKeys()[i], u'F' + QString::number(i + 1), QChar(char16_t(0xF704 + i)));
        return t;
    }();
    return table;
}

const Named* named(quint16 code)
{
    auto it = namedKeys().constFind(code);
    return it == namedKeys().cend() ? nullptr : &*it;
}

std::optional<int> functionKeyIndex(quint16 code)
{
    // Counts from zero, so F5 (96) gives 4.
    const qsizetype index = functionKeys().indexOf(code);
    if (index < 0)
        return std::nullopt;
    return int(index);
}

} // namespace quon::KeyCode
