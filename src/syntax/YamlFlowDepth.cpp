#include "syntax/YamlFlowDepth.h"

#include <string>

namespace quon {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBreakOrBlank(char c)
{
    return isBlank(c) || c == '\n' || c == '\r';
}

class FlowDepthCut {
public:
    FlowDepthCut(QByteArrayView text, int levels) : m_text(text), m_levels(size_t(levels)) { }

    std::optional<QByteArray> run()
    {
        while (m_at < m_text.size())
            step();
        if (m_dropped == 0)
            return std::nullopt;
        if (m_dropping == 0)
            m_out += m_text.sliced(m_copiedTo);
        m_out.append(std::string(m_open.rbegin(), m_open.rend()).c_str());
        return m_out;
    }

private:
    bool inFlow() const { return !m_open.empty() || m_dropping > 0; }

    // Where the line holding `at` starts.
    qsizetype lineStart(qsizetype at) const
    {
        while (at > 0 && m_text[at - 1] != '\n')
            --at;
        return at;
    }

    // Whether a node may begin at `at`: first on its line, after an indicator and a
    // blank, after a tag or anchor, or in a flow collection after its punctuation.
    bool beginsNode(qsizetype at) const
    {
        qsizetype before = at;
        while (before > 0 && isBlank(m_text[before - 1]))
            --before;
        if (before == 0 || m_text[before - 1] == '\n' || m_text[before - 1] == '\r')
            return true;
        const char previous = m_text[before - 1];
        if (inFlow() && (previous == '[' || previous == '{' || previous == ',' || previous == ':' || previous == '?'))
            return true;
        // Without a blank before it, `at` is inside a plain scalar; with one, the token
        // before is walked once, as what follows the blank is looked at only once.
        if (before == at)
            return false;
        if (previous == ':' || previous == '-' || previous == '?')
            return true;
        qsizetype token = before;
        while (token > 0 && !isBreakOrBlank(m_text[token - 1]))
            --token;
        return m_text[token] == '!' || m_text[token] == '&';
    }

    void skipQuoted()
    {
        const char quote = m_text[m_at];
        for (++m_at; m_at < m_text.size(); ++m_at) {
            if (quote == '"' && m_text[m_at] == '\\') {
                ++m_at;
            } else if (m_text[m_at] == quote) {
                // Two single quotes are one inside single quotes.
                if (quote == '\'' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\'') {
                    ++m_at;
                    continue;
                }
                ++m_at;
                return;
            }
        }
    }

    void skipLine()
    {
        while (m_at < m_text.size() && m_text[m_at] != '\n')
            ++m_at;
    }

    // A block scalar's header at `m_at` ("|", ">", with indicators and a comment):
    // skips it and the lines indented deeper than its own, which are its text.
    bool skippedBlockScalar()
    {
        qsizetype end = m_at + 1;
        while (end < m_text.size()
            && (m_text[end] == '-' || m_text[end] == '+' || (m_text[end] >= '0' && m_text[end] <= '9')))
            ++end;
        while (end < m_text.size() && isBlank(m_text[end]))
            ++end;
        if (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r' && m_text[end] != '#')
            return false;
        const qsizetype start = lineStart(m_at);
        qsizetype indentation = 0;
        while (start + indentation < m_text.size() && m_text[start + indentation] == ' ')
            ++indentation;
        m_at = end;
        skipLine();
        while (m_at < m_text.size()) {
            qsizetype next = m_at + 1;
            qsizetype spaces = 0;
            while (next + spaces < m_text.size() && m_text[next + spaces] == ' ')
                ++spaces;
            const qsizetype after = next + spaces;
            const bool empty = after >= m_text.size() || m_text[after] == '\n' || m_text[after] == '\r';
            if (!empty && spaces <= indentation)
                return true;
            m_at = after;
            skipLine();
        }
        return true;
    }

    void open(char bracket)
    {
        if (m_dropping > 0) {
            ++m_dropping;
        } else if (m_open.size() < m_levels) {
            m_open.push_back(bracket == '[' ? ']' : '}');
        } else {
            m_out += m_text.sliced(m_copiedTo, m_at - m_copiedTo);
            m_dropping = 1;
            ++m_dropped;
        }
        ++m_at;
    }

    void close()
    {
        ++m_at;
        if (m_dropping > 0) {
            if (--m_dropping == 0)
                m_copiedTo = m_at;
        } else if (!m_open.empty()) {
            m_open.pop_back();
        }
    }

    void step()
    {
        const char c = m_text[m_at];
        if (c == '#' && (m_at == 0 || isBreakOrBlank(m_text[m_at - 1])))
            return skipLine();
        if ((c == '"' || c == '\'') && beginsNode(m_at))
            return skipQuoted();
        if ((c == '|' || c == '>') && !inFlow() && beginsNode(m_at) && skippedBlockScalar())
            return;
        if ((c == '[' || c == '{') && (inFlow() || beginsNode(m_at)))
            return open(c);
        if ((c == ']' || c == '}') && inFlow())
            return close();
        ++m_at;
    }

    const QByteArrayView m_text;
    const size_t m_levels;
    qsizetype m_at = 0;
    std::string m_open; // the brackets that close the collections kept open, innermost last
    qsizetype m_dropping = 0; // levels open inside the collection being left out
    qsizetype m_dropped = 0;
    qsizetype m_copiedTo = 0; // the text before this is in `m_out` or left out
    QByteArray m_out;
};

} // namespace

std::optional<QByteArray> yamlFlowWithin(QByteArrayView text, int levels)
{
    return FlowDepthCut(text, levels).run();
}

} // namespace quon
