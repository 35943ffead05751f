/*
 * Checks the spans that the highlighter gives for whole texts, from plain C to documents that hold
 * other languages. Most tests highlight a short text and then look up the style at chosen words,
 * which shows which grammar painted them. The shared helpers compare those styles and check the
 * rules that hold for a whole span list. Further tests cover the step from a paint buffer to
 * spans, the limit on nested languages, and stopping a call midway.
 */
#include "support/HighlightStyles.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using test::styleOf;

// The style at the first unit of each needle.
void expectStyles(
    const QString& text, const QList<Span>& spans, std::initializer_list<std::pair<const char16_t*, Style>> cases)
{
    for (const auto& [needle, style] : cases)
        EXPECT_EQ(styleOf(text, spans, QString::fromUtf16(needle)), style) << QString::fromUtf16(needle).toStdString();
}

// Sorted by location, not overlapping, never plain, and equal on a second call.
void expectWellFormed(const QString& text, const QString& language, const QList<Span>& spans)
{
    // The spans passed in must come from this same text and language, or the comparison means
    // nothing.
    EXPECT_EQ(Highlighter::highlight(text, language), spans);
    qsizetype end = 0;
    for (const Span& span : spans) {
        // Spans may touch and may leave gaps, but none may start before the last one ended: after
        // {4, 3} the next starts at 7 or later.
        EXPECT_GE(span.location, end);
        EXPECT_GT(span.length, 0);
        EXPECT_NE(span.style, Style::plain);
        end = span.location + span.length;
    }
    EXPECT_LE(end, text.size());
}

TEST(HighlighterTest, emptyTextsAndUnknownLanguagesGiveNoSpans)
{
    EXPECT_TRUE(Highlighter::highlight(QString(), QStringLiteral("c")).isEmpty());
    EXPECT_TRUE(Highlighter::highlight(QStringLiteral("int x;"), QStringLiteral("klingon")).isEmpty());
    EXPECT_TRUE(Highlighter::highlight(QStringLiteral("@echo off"), QStringLiteral("batch")).isEmpty());
}

TEST(HighlighterTest, spansFromThePaintBufferJoinEqualRunsAndSkipPlainAndUnpainted)
{
    // One byte per text unit, and a span's location is the index where its run starts. Indexes 1
    // and 2 hold the same byte and join into {1, 2}. The run of three at 4 ends where the byte
    // changes at 7, with no gap between the two spans. The bytes 0xFF, 0 and 30 give no span, so
    // the last one is at index 10.
    const std::uint8_t buffer[] = {0xFF, 2, 2, 0, 3, 3, 3, 2, 0xFF, 30, 5};
    EXPECT_EQ(Highlighter::spans(buffer),
        (QList<Span> {{1, 2, Style::keyword}, {4, 3, Style::string}, {7, 1, Style::keyword}, {10, 1, Style::number}}));
}

TEST(HighlighterTest, cCodeGetsItsStylesAndAWideCharacterShiftsLaterSpansByOneUnit)
{
    const QString text = QStringLiteral("/* \U0001F600 */\nint main(void) { return 42 + \"s\"[0]; }\n");
    const QList<Span> spans = Highlighter::highlight(text, QStringLiteral("c"));
    expectWellFormed(text, QStringLiteral("c"), spans);
    EXPECT_EQ(spans.first(), (Span {0, 8, Style::comment})); // the emoji is two units
    expectStyles(text, spans,
        {{u"int", Style::type}, {u"main", Style::function}, {u"return", Style::keyword}, {u"42", Style::number},
            {u"\"s\"", Style::string}});
    // The comment fills units 0 to 7, the newline is 8, and "return " ends at 32, so the number
    // starts at 33. Counting the emoji as one character would give 32, and counting UTF-8 bytes
    // would give 35.
    EXPECT_TRUE(spans.contains(Span {text.indexOf(u"42"), 2, Style::number}));
}

TEST(HighlighterTest, htmlPaintsScriptsAsJavascriptStylesAsCssAndTagsAsHtml)
{
    const QString text = QStringLiteral(
        "<html><script>const re = /a+b/g; let n = 7;</script>\n<style>p { color: red; }</style></html>\n");
    const QList<Span> spans = Highlighter::highlight(text, QStringLiteral("html"));
    expectWellFormed(text, QStringLiteral("html"), spans);
    expectStyles(text, spans,
        {{u"script", Style::tag}, {u"const", Style::keyword}, {u"7", Style::number}, {u"color", Style::property},
            {u"style", Style::tag}});
    // The regex literal's own layer paints its parts over the javascript string colour.
    EXPECT_NE(styleOf(text, spans, QStringLiteral("+b")), Style::plain);
}

TEST(HighlighterTest, markdownColoursFencesByTheirLanguageAndParagraphsByTheInlineGrammar)
{
    // The fence tag SQL is in capitals to show that the case of a tag does not matter. The two
    // HTML blocks stand apart, with a paragraph between them, so that the second must be painted
    // as well as the first. The needle for it is "p>" because a bare "p" already occurs in "http"
    // and "python".
    const QString text = QStringLiteral("---\ntitle: x\n---\n\n# Head\n\nSome *soft* and **bold** with `code` and "
                                        "[a link](http://x.org).\n\n```python\ndef f():\n    return 1\n```\n\n"
                                        "```SQL\nSELECT 1;\n```\n\n<div>one</div>\n\ntext\n\n<p>two</p>\n");
    const QList<Span> spans = Highlighter::highlight(text, QStringLiteral("markdown"));
    expectWellFormed(text, QStringLiteral("markdown"), spans);
    expectStyles(text, spans,
        {{u"Head", Style::heading}, {u"soft", Style::emphasis}, {u"bold", Style::strong}, {u"code", Style::string},
            {u"http", Style::link}, {u"def", Style::keyword}, {u"SELECT", Style::keyword}, {u"div", Style::tag},
            {u"p>", Style::tag}, {u"title", Style::property}});
}

TEST(HighlighterTest, injectionsFiveDeepKeepTheStylesOfTheFourthLevelInnermost)
{
    // Each fence holds a Markdown document one level deeper; the python at the bottom
    // is depth 5, below the last level that looks for injections.
    QString text = QStringLiteral("def f(): return 1\n");
    for (int level = 0; level < 5; ++level) {
        // Each outer fence is one backtick longer than the one inside it. With equal lengths, the
        // first closing fence would end the outermost block and the nesting would be lost. The
        // python gets 3 backticks and the outermost Markdown fence 7.
        const QString fence(3 + level, u'`');
        text = fence + (level == 0 ? QStringLiteral("python") : QStringLiteral("markdown")) + u'\n' + text + fence
            + u'\n';
    }
    const QList<Span> spans = Highlighter::highlight(text, QStringLiteral("markdown"));
    EXPECT_NE(styleOf(text, spans, QStringLiteral("def")), Style::keyword);

    // One level less and python paints it.
    const QString shallower = text.section(u'\n', 1, -3) + u'\n';
    // The text ends in a newline, so its last field is empty and the one before it is the closing
    // fence. Fields 1 to -3 therefore drop just the outermost fence pair, which puts the python at
    // depth 4.
    const QList<Span> deeper = Highlighter::highlight(shallower, QStringLiteral("markdown"));
    EXPECT_EQ(styleOf(shallower, deeper, QStringLiteral("def")), Style::keyword);
}

TEST(HighlighterTest, aStoppedCallGivesNoSpans)
{
    const QString text = QStringLiteral("int x = 1;\n").repeated(1000);
    int asked = 0;
    // The stop says no three times and yes from the fourth question on, so the call is already
    // under way when it ends. What was found by then must not be returned.
    EXPECT_TRUE(Highlighter::highlight(text, QStringLiteral("c"), [&] { return ++asked > 3; }).isEmpty());
    // The same text without a stop does give spans, so the empty list above comes from the stop.
    EXPECT_FALSE(Highlighter::highlight(text, QStringLiteral("c"), [] { return false; }).isEmpty());
}

// The derived rows add to the YAML query: gitlab-ci's top-level keys are keywords,
// github-action's inline scripts are javascript.
TEST(HighlighterTest, derivedLanguagesAddTheirOwnPatternsToTheirParents)
{
    const QString ci = QStringLiteral("stages:\n  - build\njob:\n  script: make\n");
    const QList<Span> ciSpans = Highlighter::highlight(ci, QStringLiteral("gitlab-ci"));
    EXPECT_EQ(styleOf(ci, ciSpans, QStringLiteral("stages")), Style::keyword);
    EXPECT_EQ(styleOf(ci, ciSpans, QStringLiteral("job")), Style::keyword);
    // This key is nested under job, so it keeps the YAML style: only top-level keys become
    // keywords.
    EXPECT_EQ(styleOf(ci, ciSpans, QStringLiteral("script")), Style::property);
    EXPECT_EQ(
        styleOf(ci, Highlighter::highlight(ci, QStringLiteral("yaml")), QStringLiteral("stages")), Style::property);

    const QString action = QStringLiteral("steps:\n  - uses: actions/github-script@v7\n    with:\n      script: |\n"
                                          "        const n = 42;\n        return n;\n");
    const QList<Span> actionSpans = Highlighter::highlight(action, QStringLiteral("github-action"));
    EXPECT_EQ(styleOf(action, actionSpans, QStringLiteral("const")), Style::keyword);
    EXPECT_EQ(styleOf(action, actionSpans, QStringLiteral("42")), Style::number);
    // To the parent language the block under script is one YAML string, so the keyword above can
    // only come from the added injection.
    EXPECT_EQ(styleOf(action, Highlighter::highlight(action, QStringLiteral("yaml")), QStringLiteral("const")),
        Style::string);
}

} // namespace
} // namespace quon
