/*
 * Translates a Lua pattern into regular expression text in one pass from left to right. What a
 * character turns into depends on whether the pass stands inside a bracket set, except that "%" is
 * resolved first in both places. Input with no translation gives an expression that matches
 * nothing, never a half-built one. For example, "%d-%." becomes "[0-9]*?\.".
 */
#include "syntax/LuaPattern.h"

namespace quon {

namespace {

// The members of a Lua class, to stand inside a bracket expression; empty when
// `letter` names none.
QString classMembers(QChar letter)
{
    // The case is folded, so "D" gives the same members as "d"; the caller adds the negation.
    switch (letter.toLower().unicode()) {
    case 'a':
        return QStringLiteral("A-Za-z");
    case 'd':
        return QStringLiteral("0-9");
    case 'l':
        return QStringLiteral("a-z");
    case 'u':
        return QStringLiteral("A-Z");
    case 'w':
        return QStringLiteral("A-Za-z0-9");
    case 's':
        return QStringLiteral("\\t\\n\\v\\f\\r ");
    case 'p':
        return QStringLiteral("!-/:-@\\[-`{-~");
    case 'x':
        return QStringLiteral("0-9A-Fa-f");
    case 'c':
        return QStringLiteral("\\x00-\\x1f\\x7f");
    default:
        return {};
    }
}

bool isClassLetter(QChar c)
{
    return !classMembers(c).isEmpty();
}

// A literal character, escaped wherever the regular expression would read it otherwise.
QString literal(QChar c)
{
    // "-" is listed for sets: "[a%-z]" must become "[a\-z]", three members and not a range.
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}-/");
    return special.contains(c) ? QStringLiteral("\\") + c : QString(c);
}

} // namespace

QString regexFromLuaPattern(QStringView pattern)
{
    // An empty negative lookahead fails at every position.
    static const QString nothing = QStringLiteral("(?!)");
    QString out;
    bool inSet = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%') {
            // Steps onto the escaped character, so the loop's own step then passes both.
            if (++i == pattern.size())
                return nothing;
            const QChar next = pattern[i];
            if (next == u'b' || next == u'f')
                return nothing;
            if (isClassLetter(next)) {
                const QString members = classMembers(next);
                if (inSet)
                    out += next.isUpper() ? QString() : members; // a negated class cannot nest
                else
                    out += (next.isUpper() ? QStringLiteral("[^") : QStringLiteral("[")) + members + u']';
            } else {
                out += literal(next);
            }
            continue;
        }
        if (inSet) {
            if (c == u']') {
                inSet = false;
                out += c;
            } else if (c == u'-' || (c == u'^' && out.endsWith(u'['))) {
                // Left bare so that "a-z" stays a range.
                out += c;
            } else {
                out += literal(c);
            }
            continue;
        }
        switch (c.unicode()) {
        case '[':
            inSet = true;
            out += c;
            if (i + 1 < pattern.size() && pattern[i + 1] == u'^')
                out += pattern[++i];
            // A "]" right after the opening is a member, as in Lua.
            if (i + 1 < pattern.size() && pattern[i + 1] == u']') {
                // Consumed here, because the set branch would take it as the closing bracket:
                // "[]x]" becomes "[\]x]".
                out += QStringLiteral("\\]");
                ++i;
            }
            break;
        case '-':
            out += QStringLiteral("*?");
            break;
        case '.':
        case '*':
        case '+':
        case '?':
        case '(':
        case ')':
            out += c;
            break;
        case '^':
            // An anchor only as the first character; "a^b" becomes "a\^b".
            out += i == 0 ? QStringLiteral("^") : QStringLiteral("\\^");
            break;
        case '$':
            out += i == pattern.size() - 1 ? QStringLiteral("$") : QStringLiteral("\\$");
            break;
        default:
            out += literal(c);
            break;
        }
    }
    // A set still open at the end would leave an unbalanced bracket in the expression.
    return inSet ? nothing : out;
}

} // namespace quon
