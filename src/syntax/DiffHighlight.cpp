#include "syntax/DiffHighlight.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace quon {

namespace {

// How often the painting asks whether it should stop, in lines.
constexpr qsizetype linesBetweenAsks = 4096;

// A run of decimal digits at `at`, saturated far below overflow; none without a digit.
std::optional<qsizetype> number(QStringView line, qsizetype& at)
{
    constexpr qsizetype ceiling = std::numeric_limits<int>::max();
    const qsizetype start = at;
    qsizetype value = 0;
    while (at < line.size() && line[at].isDigit() && line[at].unicode() < 0x80) {
        value = std::min(value * 10 + (line[at].unicode() - u'0'), ceiling);
        ++at;
    }
    if (at == start)
        return std::nullopt;
    return value;
}

// One side of a hunk header, "-12,5" or "+3": the line count, 1 when left out.
std::optional<qsizetype> side(QStringView line, qsizetype& at, QChar sign)
{
    if (at >= line.size() || line[at] != sign)
        return std::nullopt;
    ++at;
    if (!number(line, at))
        return std::nullopt;
    if (at < line.size() && line[at] == u',') {
        ++at;
        return number(line, at);
    }
    return 1;
}

struct Hunk {
    qsizetype removed = 0; // lines of the old side still to come
    qsizetype added = 0; // of the new side
};

// "@@ -a[,b] +c[,d] @@": the counts of the hunk it opens.
std::optional<Hunk> hunkHeader(QStringView line)
{
    if (!line.startsWith(u"@@ -"))
        return std::nullopt;
    qsizetype at = 3;
    const std::optional<qsizetype> removed = side(line, at, u'-');
    if (!removed || at >= line.size() || line[at] != u' ')
        return std::nullopt;
    ++at;
    const std::optional<qsizetype> added = side(line, at, u'+');
    if (!added || !line.mid(at).startsWith(u" @@"))
        return std::nullopt;
    return Hunk {*removed, *added};
}

class Painter {
public:
    // The style of `line`, the line after it being `next`; none for plain text.
    std::optional<Style> line(QStringView line, QStringView next)
    {
        if (m_hunk.removed > 0 || m_hunk.added > 0) {
            if (std::optional<Style> style = inHunk(line))
                return *style == Style::plain ? std::nullopt : style;
            m_hunk = {};
        }
        if (const std::optional<Hunk> hunk = hunkHeader(line)) {
            m_hunk = *hunk;
            return Style::attribute;
        }
        if (m_newFileLine) {
            m_newFileLine = false;
            return Style::keyword;
        }
        if (line.startsWith(u"--- ") && next.startsWith(u"+++ ")) {
            m_newFileLine = true;
            return Style::keyword;
        }
        if (line.startsWith(u"diff "))
            return Style::keyword;
        if (line.startsWith(u"\\ "))
            return Style::comment; // "\ No newline at end of file" after a hunk's last line
        return std::nullopt;
    }

    void add(qsizetype start, qsizetype length, Style style) { m_spans.append(Span {start, length, style}); }
    QList<Span> take() { return std::move(m_spans); }

private:
    // A line the hunk's counts allow: its style (plain for context); none when it ends the hunk.
    std::optional<Style> inHunk(QStringView line)
    {
        const QChar first = line.isEmpty() ? QChar(u' ') : line.front();
        if (first == u'+' && m_hunk.added > 0) {
            --m_hunk.added;
            return Style::inserted;
        }
        if (first == u'-' && m_hunk.removed > 0) {
            --m_hunk.removed;
            return Style::deleted;
        }
        // Some tools leave a context line of nothing but its blank empty.
        if (first == u' ' && m_hunk.added > 0 && m_hunk.removed > 0) {
            --m_hunk.added;
            --m_hunk.removed;
            return Style::plain;
        }
        if (first == u'\\')
            return Style::comment; // "\ No newline at end of file"
        return std::nullopt;
    }

    Hunk m_hunk;
    bool m_newFileLine = false; // the "+++ " line after a "--- " line comes next
    QList<Span> m_spans;
};

// The line from `start` without its line feed and carriage return.
QStringView lineAt(QStringView text, qsizetype start, qsizetype& next)
{
    qsizetype end = text.indexOf(u'\n', start);
    next = end < 0 ? text.size() : end + 1;
    if (end < 0)
        end = text.size();
    if (end > start && text[end - 1] == u'\r')
        --end;
    return text.mid(start, end - start);
}

} // namespace

QList<Span> DiffHighlight::spans(QStringView text, const IsCancelled& isCancelled)
{
    Painter painter;
    qsizetype start = 0;
    qsizetype after = 0;
    QStringView line = lineAt(text, start, after);
    for (qsizetype count = 0; start < text.size(); ++count) {
        if (count % linesBetweenAsks == 0 && isCancelled && isCancelled())
            return {};
        qsizetype afterNext = after;
        const QStringView next = after < text.size() ? lineAt(text, after, afterNext) : QStringView();
        if (const std::optional<Style> style = painter.line(line, next); style && !line.isEmpty())
            painter.add(start, line.size(), *style);
        start = after;
        after = afterNext;
        line = next;
    }
    return painter.take();
}

} // namespace quon
