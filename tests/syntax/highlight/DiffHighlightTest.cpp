// Unified differences coloured line by line, where no grammar module does it.
#include "syntax/DiffHighlight.h"
#include "support/PrintQString.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quon {
namespace {

// Each line of `text` with the style of its first unit, "plain" for none.
QStringList styledLines(const QString& text)
{
    const QList<Span> spans = Highlighter::highlight(text, QStringLiteral("diff"));
    QStringList lines;
    qsizetype start = 0;
    for (const QString& line : text.split(u'\n')) {
        const auto span
            = std::find_if(spans.cbegin(), spans.cend(), [&](const Span& s) { return s.location == start; });
        QString style = QStringLiteral("plain");
        if (span != spans.cend()) {
            EXPECT_EQ(span->length, line.size() - (line.endsWith(u'\r') ? 1 : 0)) << line.toStdString();
            style = QString::number(int(span->style));
        }
        lines << style + u' ' + line;
        start += line.size() + 1;
    }
    return lines;
}

QString tagged(Style style, const char* line)
{
    return QString::number(int(style)) + u' ' + QString::fromUtf8(line);
}

QString plain(const char* line)
{
    return QStringLiteral("plain ") + QString::fromUtf8(line);
}

TEST(DiffHighlightTest, HunksCountTheirLinesSoRemovedHeadersStayRemoved)
{
    const QStringList expected {
        tagged(Style::keyword, "diff -NaurwB a/d b/d"),
        tagged(Style::keyword, "--- a/d/f.txt\t2026-01-01"),
        tagged(Style::keyword, "+++ b/d/f.txt\t2026-01-02"),
        tagged(Style::attribute, "@@ -1,4 +1,3 @@ section"),
        plain(" one"),
        tagged(Style::deleted, "--- looks like a header"),
        tagged(Style::inserted, "+++ looks like a header too"),
        tagged(Style::deleted, "-two"),
        plain(""), // a context line whose blank was cut
        tagged(Style::comment, "\\ No newline at end of file"),
        tagged(Style::attribute, "@@ -9 +8,0 @@"),
        tagged(Style::deleted, "-gone\r"),
        // The hunk is over: what follows is no longer counted as its lines.
        plain("-stray"),
        plain("Only in a: c"),
        plain("@@ -x +1 @@"),
        plain("+not in a hunk"),
        plain(""),
    };
    QStringList lines;
    for (const QString& line : expected)
        lines << line.section(u' ', 1);
    EXPECT_EQ(styledLines(lines.join(u'\n')), expected);
}

TEST(DiffHighlightTest, OddHeadersAndCancellationGiveNothingAmiss)
{
    // Counts beyond any real file, and a text cut inside a hunk.
    const QString text = QStringLiteral("@@ -2147483647,99999999999 +1 @@\n-a\n+b\n-c");
    const QList<Span> spans = DiffHighlight::spans(text, [] { return false; });
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans.last(), (Span {text.size() - 2, 2, Style::deleted}));
    EXPECT_TRUE(DiffHighlight::spans(text, [] { return true; }).isEmpty());
}

} // namespace
} // namespace quon
