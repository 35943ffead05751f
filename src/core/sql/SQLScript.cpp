#include "core/sql/SQLScript.h"

#include "core/base/LinearSearch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace quon {

namespace {

// The words that steer the splitter; every other word is `other`.
enum class ScriptWord : uint8_t { other, begin, caseWord, end, create, trigger, temp, temporary };

// The working state of one split. The text is read in place as UTF-16 units:
// every unit the rules name is ASCII, and every unit of 0x80 or above is part
// of a word, as each byte of a character beyond ASCII is in UTF-8.
class ScriptSplitter {
public:
    ScriptSplitter(QStringView text, DatabaseDriver dialect, bool backslashEscapes)
        : m_text(text), m_units(text.utf16()), m_size(text.size()), m_dialect(dialect), m_escapes(backslashEscapes)
    {
    }

    QList<SQLScript::Statement> run();

private:
    static bool isBlank(char16_t u) { return u == u' ' || u == u'\t' || u == u'\r' || u == u'\v' || u == u'\f'; }
    static bool isAsciiLetter(char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); }
    static bool isWordUnit(char16_t u)
    {
        return isAsciiLetter(u) || (u >= u'0' && u <= u'9') || u == u'_' || u >= 0x80;
    }
    static bool isSpaceOrTab(char16_t u) { return u == u' ' || u == u'\t'; }
    static char16_t upper(char16_t u) { return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u; }

    char16_t at(qsizetype i) const { return i < m_size ? m_units[i] : u'\0'; }
    bool is(DatabaseDriver dialect) const { return m_dialect == dialect; }

    void advanceTo(qsizetype end);
    void emitUpTo(qsizetype upTo);
    void resetStatement();
    void skipLine();
    void blockComment();
    void quoted(char16_t close, bool backslash);
    bool singleQuoteEscapes() const;
    qsizetype dollarTagEnd() const;
    void dollarQuoted(qsizetype tagEnd);
    bool startsLine(QLatin1String keyword) const;
    void readDelimiterLine();
    bool isGoLine() const;
    bool atDelimiter();
    void delimiterReached();
    void ordinaryRun();
    void endWord();
    bool inTrigger() const;

    const QStringView m_text;
    const char16_t* const m_units;
    const qsizetype m_size;
    const DatabaseDriver m_dialect;
    const bool m_escapes;

    qsizetype m_i = 0;
    int m_line = 1;
    bool m_lineBlank = true;
    QStringView m_delimiter = u";";
    std::optional<LinearSearch> m_delimiterSearch; // for a delimiter of more than one unit
    QList<SQLScript::Statement> m_out;
    std::optional<qsizetype> m_first;
    int m_firstLine = 1;
    qsizetype m_lastEnd = 0;
    bool m_hasContent = false;
    // The word being read, upper-cased: its length, and its first units as far
    // as the longest word that matters ("TEMPORARY").
    std::array<char, 9> m_word {};
    qsizetype m_wordLength = 0;
    std::array<ScriptWord, 4> m_words {};
    int m_wordCount = 0;
    int m_depth = 0;
    bool m_seenBegin = false;
};

// Moves over the units up to `end`, keeping the line, where the pending
// statement begins and where its last non-blank unit ends.
void ScriptSplitter::advanceTo(qsizetype end)
{
    end = std::min(end, m_size);
    for (; m_i < end; ++m_i) {
        const char16_t u = m_units[m_i];
        if (u == u'\n') {
            ++m_line;
            m_lineBlank = true;
        } else if (!isBlank(u)) {
            if (!m_first) {
                m_first = m_i;
                m_firstLine = m_line;
            }
            m_lineBlank = false;
            m_lastEnd = m_i + 1;
        }
    }
}

void ScriptSplitter::emitUpTo(qsizetype upTo)
{
    if (m_hasContent && m_first && *m_first < m_lastEnd && *m_first < upTo) {
        const qsizetype begin = *m_first;
        const qsizetype end = std::min(upTo, m_lastEnd);
        m_out.append({m_text.sliced(begin, end - begin).toString(), m_firstLine, {begin, end - begin}});
    }
    m_first.reset();
}

void ScriptSplitter::resetStatement()
{
    m_first.reset();
    m_hasContent = false;
    m_wordLength = 0;
    m_wordCount = 0;
    m_depth = 0;
    m_seenBegin = false;
}

void ScriptSplitter::skipLine()
{
    const qsizetype lineFeed = m_text.indexOf(u'\n', m_i);
    advanceTo(lineFeed < 0 ? m_size : lineFeed);
}

void ScriptSplitter::blockComment()
{
    // PostgreSQL and SQL Server nest block comments; a "GO" line inside an
    // outer comment ends no batch there.
    const bool nests = is(DatabaseDriver::postgres) || is(DatabaseDriver::sqlserver);
    int level = 1;
    qsizetype j = m_i + 2;
    while (j < m_size) {
        if (m_units[j] == u'*' && at(j + 1) == u'/') {
            j += 2;
            if (--level == 0)
                break;
        } else if (nests && m_units[j] == u'/' && at(j + 1) == u'*') {
            j += 2;
            ++level;
        } else {
            ++j;
        }
    }
    advanceTo(j);
}

void ScriptSplitter::quoted(char16_t close, bool backslash)
{
    m_hasContent = true;
    qsizetype j = m_i + 1;
    while (j < m_size) {
        const char16_t u = m_units[j];
        if (backslash && u == u'\\') {
            j += 2;
        } else if (u == close) {
            if (at(j + 1) != close) {
                ++j;
                break;
            }
            j += 2;
        } else {
            ++j;
        }
    }
    advanceTo(j);
}

bool ScriptSplitter::singleQuoteEscapes() const
{
    switch (m_dialect) {
    case DatabaseDriver::mariadb:
        return m_escapes;
    case DatabaseDriver::postgres:
        if (m_escapes)
            return true;
        // E'…' reads escapes whatever the mode, when the E stands alone in front.
        return m_i > 0 && upper(m_units[m_i - 1]) == u'E' && (m_i == 1 || !isWordUnit(m_units[m_i - 2]));
    case DatabaseDriver::sqlserver:
    case DatabaseDriver::sqlite:
        return false;
    }
    return false;
}

// At a "$": the end of the opening tag "$$" or "$tag$", or 0 when none opens here.
qsizetype ScriptSplitter::dollarTagEnd() const
{
    if (m_i > 0 && isWordUnit(m_units[m_i - 1]))
        return 0;
    qsizetype j = m_i + 1;
    const char16_t u = at(j);
    if (u == u'$')
        return j + 1;
    if (!(isAsciiLetter(u) || u == u'_' || u >= 0x80))
        return 0;
    while (j < m_size && isWordUnit(m_units[j]))
        ++j;
    return at(j) == u'$' ? j + 1 : 0;
}

void ScriptSplitter::dollarQuoted(qsizetype tagEnd)
{
    m_hasContent = true;
    LinearSearch closing(m_text, m_text.sliced(m_i, tagEnd - m_i), tagEnd);
    advanceTo(closing.nextEnd());
}

// At the first non-blank unit of a line: whether `keyword` stands there in any
// letter case, with a space or a tab behind it.
bool ScriptSplitter::startsLine(QLatin1String keyword) const
{
    const qsizetype length = keyword.size();
    if (m_size - m_i <= length)
        return false;
    for (qsizetype k = 0; k < length; ++k) {
        if (upper(m_units[m_i + k]) != char16_t(keyword[k].unicode()))
            return false;
    }
    return isSpaceOrTab(m_units[m_i + length]);
}

void ScriptSplitter::readDelimiterLine()
{
    qsizetype j = m_i + 9;
    while (j < m_size && isSpaceOrTab(m_units[j]))
        ++j;
    qsizetype end = j;
    while (end < m_size && m_units[end] != u'\n' && !isBlank(m_units[end]))
        ++end;
    skipLine();
    if (end > j) {
        m_delimiter = m_text.sliced(j, end - j);
        if (m_delimiter.size() > 1)
            m_delimiterSearch.emplace(m_text, m_delimiter, m_i);
        else
            m_delimiterSearch.reset();
    }
    m_first.reset();
}

// At a "G" or "g" that begins its line.
bool ScriptSplitter::isGoLine() const
{
    if (upper(at(m_i + 1)) != u'O')
        return false;
    qsizetype j = m_i + 2;
    while (j < m_size && isSpaceOrTab(m_units[j]))
        ++j;
    while (j < m_size && m_units[j] >= u'0' && m_units[j] <= u'9')
        ++j;
    while (j < m_size && (isSpaceOrTab(m_units[j]) || m_units[j] == u'\r'))
        ++j;
    return j == m_size || m_units[j] == u'\n' || (m_units[j] == u'-' && at(j + 1) == u'-');
}

bool ScriptSplitter::atDelimiter()
{
    if (is(DatabaseDriver::sqlserver) || m_units[m_i] != m_delimiter[0].unicode())
        return false;
    return !m_delimiterSearch || m_delimiterSearch->occursAt(m_i);
}

void ScriptSplitter::delimiterReached()
{
    endWord();
    // In a trigger, the delimiters before its body and inside it are its own.
    if (inTrigger() && (!m_seenBegin || m_depth != 0)) {
        m_hasContent = true;
        advanceTo(m_i + m_delimiter.size());
        return;
    }
    emitUpTo(m_i);
    advanceTo(m_i + m_delimiter.size());
    resetStatement();
}

// A unit no rule claims, with the blanks or the word units right behind it
// while none of them can begin the delimiter.
void ScriptSplitter::ordinaryRun()
{
    const char16_t u = m_units[m_i];
    if (isBlank(u)) {
        endWord();
        // Blanks change nothing but the position, and never begin a delimiter.
        do
            ++m_i;
        while (m_i < m_size && isBlank(m_units[m_i]));
        return;
    }
    if (!isWordUnit(u)) {
        endWord();
        if (u != u'\n')
            m_hasContent = true;
        advanceTo(m_i + 1);
        return;
    }
    const bool delimiterInWords = !is(DatabaseDriver::sqlserver) && isWordUnit(m_delimiter[0].unicode());
    qsizetype end = m_i;
    do {
        if (m_wordLength < qsizetype(m_word.size()))
            m_word[size_t(m_wordLength)] = m_units[end] < 0x80 ? char(upper(m_units[end])) : '\0';
        ++m_wordLength;
        ++end;
    } while (!delimiterInWords && end < m_size && isWordUnit(m_units[end]));
    m_hasContent = true;
    if (!m_first) {
        m_first = m_i;
        m_firstLine = m_line;
    }
    m_lineBlank = false;
    m_lastEnd = end;
    m_i = end;
}

void ScriptSplitter::endWord()
{
    if (m_wordLength == 0)
        return;
    ScriptWord word = ScriptWord::other;
    static constexpr std::pair<std::string_view, ScriptWord> known[] = {{"BEGIN", ScriptWord::begin},
        {"CASE", ScriptWord::caseWord}, {"END", ScriptWord::end}, {"CREATE", ScriptWord::create},
        {"TRIGGER", ScriptWord::trigger}, {"TEMP", ScriptWord::temp}, {"TEMPORARY", ScriptWord::temporary}};
    for (const auto& [text, value] : known) {
        if (qsizetype(text.size()) == m_wordLength && text == std::string_view(m_word.data(), text.size()))
            word = value;
    }
    m_wordLength = 0;
    if (m_wordCount < int(m_words.size()))
        m_words[size_t(m_wordCount++)] = word;
    if (!is(DatabaseDriver::sqlite))
        return;
    if (word == ScriptWord::begin) {
        m_seenBegin = true;
        ++m_depth;
    } else if (word == ScriptWord::caseWord) {
        ++m_depth;
    } else if (word == ScriptWord::end) {
        m_depth = std::max(0, m_depth - 1);
    }
}

bool ScriptSplitter::inTrigger() const
{
    if (!is(DatabaseDriver::sqlite) || m_wordCount < 2 || m_words[0] != ScriptWord::create)
        return false;
    if (m_words[1] == ScriptWord::trigger)
        return true;
    return (m_words[1] == ScriptWord::temp || m_words[1] == ScriptWord::temporary) && m_wordCount >= 3
        && m_words[2] == ScriptWord::trigger;
}

QList<SQLScript::Statement> ScriptSplitter::run()
{
    using enum DatabaseDriver;
    while (m_i < m_size) {
        const char16_t u = m_units[m_i];
        // Client commands are looked for once per line, at its first non-blank unit.
        if (m_lineBlank && u != u'\n' && !isBlank(u)) {
            if (is(mariadb) && !m_hasContent && startsLine(QLatin1String("DELIMITER"))) {
                readDelimiterLine();
                continue;
            }
            if (is(sqlserver) && (u == u'G' || u == u'g') && isGoLine()) {
                emitUpTo(m_i);
                skipLine();
                resetStatement();
                continue;
            }
        }
        switch (u) {
        case u'"':
            endWord();
            quoted(u, is(mariadb) && m_escapes);
            continue;
        case u'\'':
            endWord();
            quoted(u, singleQuoteEscapes());
            continue;
        case u'#':
            if (is(mariadb)) {
                endWord();
                skipLine();
                continue;
            }
            break;
        case u'$':
            if (is(postgres) && m_wordLength == 0) {
                if (const qsizetype tagEnd = dollarTagEnd()) {
                    dollarQuoted(tagEnd);
                    continue;
                }
            }
            break;
        case u'-':
            // MariaDB's "--" needs a blank, a control character or the end behind it.
            if (at(m_i + 1) == u'-' && !(is(mariadb) && m_i + 2 < m_size && m_units[m_i + 2] > 0x20)) {
                endWord();
                skipLine();
                continue;
            }
            break;
        case u'/':
            if (at(m_i + 1) == u'*') {
                endWord();
                // "/*!…*/" is run by MySQL and MariaDB: it is content.
                if (is(mariadb) && at(m_i + 2) == u'!')
                    m_hasContent = true;
                blockComment();
                continue;
            }
            break;
        case u'[':
            if (is(sqlserver)) {
                endWord();
                quoted(u']', false);
                continue;
            }
            break;
        case u'`':
            if (is(mariadb)) {
                endWord();
                quoted(u, false);
                continue;
            }
            break;
        default:
            break;
        }
        if (atDelimiter())
            delimiterReached();
        else
            ordinaryRun();
    }
    endWord();
    emitUpTo(m_size);
    return std::move(m_out);
}

} // namespace

QList<SQLScript::Statement> SQLScript::split(QStringView text, DatabaseDriver dialect)
{
    return split(text, dialect, dialect == DatabaseDriver::mariadb);
}

QList<SQLScript::Statement> SQLScript::split(QStringView text, DatabaseDriver dialect, bool backslashEscapes)
{
    return ScriptSplitter(text, dialect, backslashEscapes).run();
}

} // namespace quon
