/*
 * Covers key strokes from both ends: their stored text, display text and menu form, and the
 * strokes derived from an actual key press. A stroke holds either a key code or a character, plus
 * modifiers. A press yields several candidate strokes for matching but at most one to record.
 * Expected values sit in tables of cases, and strokes from presses are compared through their
 * text.
 */
#include "model/keys/KeyStroke.h"
#include "KeymapFixture.h"
#include "model/keys/KeyCode.h"
#include "model/keys/KeyPress.h"

#include <QSet>
#include <gtest/gtest.h>

using quon::KeyPress;
using quon::KeyStroke;
using Modifier = KeyStroke::Modifier;
using Modifiers = KeyStroke::Modifiers;
using quon::test::command;
using quon::test::q;
using quon::test::shift;

namespace {

const Modifiers none;

std::string show(const std::optional<KeyStroke>& stroke)
{
    return stroke ? stroke->text().toStdString() : "none";
}

// Joins the strokes in the order given, so the comparisons below check the order of candidates as
// well.
std::string show(const QList<KeyStroke>& strokes)
{
    std::string out;
    for (const KeyStroke& stroke : strokes)
        out += (out.empty() ? "" : " · ") + stroke.text().toStdString();
    return out;
}

} // namespace

TEST(KeyStroke, WritesShowsAndGivesMenuEquivalents)
{
    struct Case {
        KeyStroke stroke;
        const char* text;
        const char* display;
        std::optional<KeyStroke::MenuEquivalent> menu;
    };
    // Modifiers are written in one fixed order, however they were combined. A key code is stored
    // as a number but displayed by name, or as the number again when it has none, like 10. Of
    // these codes only the function keys have a menu form: F3 is 0xF706 and F20 is 0xF717, 17
    // further on. A character needs Command for one, so Control with t has none.
    const Case cases[] = {
        {KeyStroke::code(99), "#99", "F3", KeyStroke::MenuEquivalent {QString(QChar(0xF706)), none}},
        {KeyStroke::code(99, shift), "⇧#99", "⇧F3", KeyStroke::MenuEquivalent {QString(QChar(0xF706)), shift}},
        {KeyStroke::code(90, Modifier::option), "⌥#90", "⌥F20",
            KeyStroke::MenuEquivalent {QString(QChar(0xF717)), Modifier::option}},
        {KeyStroke::character(q("t"), Modifier::option | Modifier::command), "⌥⌘t", "⌥⌘T",
            KeyStroke::MenuEquivalent {q("t"), Modifier::option | Modifier::command}},
        {KeyStroke::code(51, command), "⌘#51", "⌘⌫", std::nullopt},
        {KeyStroke::character(q("+")), "+", "+", std::nullopt},
        {KeyStroke::character(q("t"), Modifier::control), "⌃t", "⌃T", std::nullopt},
        {KeyStroke::character(q("-"), command), "⌘-", "⌘−", KeyStroke::MenuEquivalent {q("-"), command}},
        {KeyStroke::code(36, command), "⌘#36", "⌘↩", std::nullopt},
        {KeyStroke::code(126), "#126", "↑", std::nullopt},
        {KeyStroke::code(48), "#48", "⇥", std::nullopt},
        {KeyStroke::code(69), "#69", "Keypad +", std::nullopt},
        {KeyStroke::code(78), "#78", "Keypad −", std::nullopt},
        {KeyStroke::code(92), "#92", "Keypad 9", std::nullopt},
        {KeyStroke::code(49, shift), "⇧#49", "⇧Space", std::nullopt},
        {KeyStroke::code(10), "#10", "#10", std::nullopt},
        {KeyStroke::character(q("ß"), command), "⌘ß", "⌘SS", KeyStroke::MenuEquivalent {q("ß"), command}},
        {KeyStroke::character(q("x"), Modifier::command | Modifier::control | Modifier::shift | Modifier::option),
            "⌃⌥⇧⌘x", "⌃⌥⇧⌘X", KeyStroke::MenuEquivalent {q("x"), Modifiers(0xF)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.stroke.text(), q(c.text));
        EXPECT_EQ(c.stroke.display(), q(c.display));
        EXPECT_EQ(c.stroke.menuEquivalent(), c.menu);
        // Whatever is written must read back as the same stroke, since the text is the stored
        // form.
        EXPECT_EQ(KeyStroke::fromText(c.stroke.text()), c.stroke);
    }
}

TEST(KeyStroke, ReadsTheStoredForm)
{
    struct Case {
        const char* text;
        std::optional<KeyStroke> stroke;
    };
    // Modifier signs are taken off the front, and repeated ones count once. What is left must be
    // one character or a number sign with a code from 0 to 65535. A number sign with nothing after
    // it is itself the character, as is a lone ⌘. An e with a combining accent is two code units
    // but one character, so it is accepted while ab is not.
    const Case cases[] = {
        {"⌘⌃x", KeyStroke::character(q("x"), Modifier::control | Modifier::command)},
        {"⌘⌘t", KeyStroke::character(q("t"), command)},
        {"#", KeyStroke::character(q("#"))},
        {"⌘#", KeyStroke::character(q("#"), command)},
        {"⇧#", KeyStroke::character(q("#"), shift)},
        {"⌘", KeyStroke::character(q("⌘"))},
        {"#+12", KeyStroke::code(12)},
        {"#-0", KeyStroke::code(0)},
        {"#65535", KeyStroke::code(65535)},
        {"⇧#007", KeyStroke::code(7, shift)},
        {"e\u0301", KeyStroke::character(q("e\u0301"))},
        {"⌘e\u0301", KeyStroke::character(q("e\u0301"), command)},
        {"ab", std::nullopt},
        {"", std::nullopt},
        {"x⌘t", std::nullopt},
        {"#65536", std::nullopt},
        {"#12a", std::nullopt},
        {"⌘##", std::nullopt},
        {"#-1", std::nullopt},
        {"#+", std::nullopt},
        {"#99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KeyStroke::fromText(q(c.text)), c.stroke);
    }
    // Reading accepts modifiers in any order, and writing puts them back into the fixed one.
    EXPECT_EQ(KeyStroke::fromText(q("⌘⌃x"))->text(), q("⌃⌘x"));
}

TEST(KeyStroke, EqualityAndHashCoverKindPayloadAndModifiers)
{
    const QSet<KeyStroke> strokes {KeyStroke::code(0), KeyStroke::character(q("a")),
        KeyStroke::character(q("a"), shift), KeyStroke::code(0, shift)};
    EXPECT_EQ(strokes.size(), 4);
    EXPECT_TRUE(strokes.contains(KeyStroke::character(q("a"), shift)));
    // The character 1 has the code 49, so the kind of stroke must take part in the comparison as
    // well as the number.
    EXPECT_NE(KeyStroke::code(49), KeyStroke::character(q("1")));
}

TEST(KeyCode, TablesHoldTheNamedKeys)
{
    EXPECT_EQ(quon::KeyCode::namedKeys().size(), 53);
    EXPECT_EQ(quon::KeyCode::functionKeys().size(), 20);
    EXPECT_EQ(quon::KeyCode::named(114)->display, q("Insert"));
    EXPECT_EQ(quon::KeyCode::named(114)->equivalent, QChar(0xF746));
    EXPECT_EQ(quon::KeyCode::named(96)->display, q("F5"));
    // Key 65 has a name but no menu character, whereas key 0 on the next line has no entry at all
    // and gives null.
    EXPECT_EQ(quon::KeyCode::named(65)->equivalent, std::nullopt);
    EXPECT_EQ(quon::KeyCode::named(0), nullptr);
}

TEST(KeyPress, MatchesAndRecordsByCodeCharacterAndSign)
{
    struct Case {
        const char* name;
        KeyPress press;
        const char* base;
        std::optional<QString> sign;
        const char* candidates;
        const char* recorded;
    };
    // The two strings are the key's characters without and with Shift. Shift and = on a US layout
    // offers the code, the base character and the sign +, which drops Shift because the sign
    // already implies it. The sign is what gets recorded, unless Command is held. Letters have no
    // sign, as Shift only changes their case. A named key such as keypad plus matches by code
    // alone, and an unnamed key without a usable character matches but cannot be recorded.
    const Case cases[] = {
        {"shift+a", KeyPress::fromEvent(0, shift, q("a"), q("A")), "a", std::nullopt, "⇧#0 · ⇧a", "⇧a"},
        {"shift+= (US)", KeyPress::fromEvent(24, shift, q("="), q("+")), "=", q("+"), "⇧#24 · ⇧= · +", "+"},
        {"command+shift+=", KeyPress::fromEvent(24, shift | command, q("="), q("+")), "=", q("+"), "⇧⌘#24 · ⇧⌘= · ⌘+",
            "⇧⌘="},
        {"control+t", KeyPress::fromEvent(17, Modifier::control, q("t"), q("T")), "t", std::nullopt, "⌃#17 · ⌃t", "⌃t"},
        {"capital base is lower-cased", KeyPress::fromEvent(0, none, q("A"), q("A")), "a", std::nullopt, "#0 · a", "a"},
        {"space", KeyPress::fromEvent(49, none, q(" "), q(" ")), "", std::nullopt, "#49", "#49"},
        {"return", KeyPress::fromEvent(36, none, q("\r"), q("\r")), "", std::nullopt, "#36", "#36"},
        {"up arrow", KeyPress::fromEvent(126, shift, QString(QChar(0xF700)), QString(QChar(0xF700))), "", std::nullopt,
            "⇧#126", "⇧#126"},
        {"keypad plus is named", KeyPress::fromEvent(69, none, q("+"), q("+")), "+", std::nullopt, "#69", "#69"},
        {"two characters", KeyPress::fromEvent(10, none, q("ab"), q("AB")), "", std::nullopt, "#10", "none"},
        {"a control character", KeyPress::fromEvent(10, none, q("\x01"), q("")), "", std::nullopt, "#10", "none"},
        {"whitespace", KeyPress::fromEvent(10, none, QString(QChar(0x00A0)), q("")), "", std::nullopt, "#10", "none"},
        {"a combined character", KeyPress::fromEvent(10, none, q("e\u0301"), q("E\u0301")), "e\u0301", std::nullopt,
            "#10 · e\u0301", "e\u0301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.press.base, q(c.base));
        EXPECT_EQ(c.press.shiftedSign(), c.sign);
        EXPECT_EQ(show(c.press.candidateStrokes()), c.candidates);
        EXPECT_EQ(show(c.press.recordedStroke()), c.recorded);
    }
}
