#include "syntax/GrammarRegistry.h"
#include "syntax/Highlighter.h"
#include "syntax/Queries.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>
#include <thread>
#include <tuple>

namespace quon {
namespace {

const IsCancelled never = [] { return false; };

// Walks split at every size, so that small texts cut their layers into byte ranges and
// spread their injections.
Highlighter::Threads splitEverywhere(int count)
{
    return Highlighter::Threads {count, 1};
}

QString cSample()
{
    return QStringLiteral("/* A counter.\n * \U0001F600 over lines */\n#include <stdio.h>\n#define TWICE(x) ((x) * 2)\n"
                          "static int count(const char *s, char c)\n{\n    int n = 0; // ones\n"
                          "    for (; *s; ++s)\n        if (*s == c)\n            n += 1;\n"
                          "    return n * 0x10 + 42;\n}\n\nstruct pair { int a; float b; };\n"
                          "int main(void) { printf(\"%d\\n\", count(\"abc\", 'a')); return TWICE(3); }\n\n")
        .repeated(6);
}

// One function around everything, and a comment and a string as long as a range.
QString cSpanningEveryRange()
{
    QString body;
    for (int line = 0; line < 60; ++line)
        body += QStringLiteral("    if (x > %1) { y = \"s%1\"; } else { z(%1, 'c'); }\n").arg(line);
    return QStringLiteral("int f(int x)\n{\n    /* a comment\n") + QStringLiteral("   over lines\n").repeated(40)
        + QStringLiteral("    */\n") + body + QStringLiteral("    const char *t = \"") + QString(900, u'q')
        + QStringLiteral("\";\n") + body + QStringLiteral("}\n");
}

QString javascriptSample()
{
    return QStringLiteral("/** Adds.\n * @param {number} a\n */\nexport function add(a, b) {\n"
                          "  const re = /^[a-z]+(\\d{2,})?$/gi;\n  const s = `sum ${a + b} of ${re.source}`;\n"
                          "  return re.test(s) ? 1.5e3 : null; // done\n}\n"
                          "class C extends Object { #n = 0; get n() { return this.#n; } }\n\n")
        .repeated(8);
}

QString markdownSample()
{
    return QStringLiteral("---\ntitle: x\ntags: [a, b]\n---\n\n")
        + QStringLiteral("# Head\n\nSome *soft* and **bold** with `code` and [a link](http://x.org).\n\n"
                         "```python\ndef f(x):\n    return x + 1  # one\n```\n\n- item *one*\n- item **two**\n\n"
                         "```sql\nSELECT a, 'b' FROM t WHERE n > 3;\n```\n\n<div>html</div>\n\n> quoted `x`\n\n"
                         "```javascript\nconst re = /a+/g;\n```\n\n")
              .repeated(8)
        // A fence over most of a range, and a paragraph as long as one.
        + QStringLiteral("```c\n") + QStringLiteral("int n = 1; /* c */\n").repeated(80) + QStringLiteral("```\n\n")
        + QStringLiteral("word *em* ").repeated(150) + u'\n';
}

QString htmlSample()
{
    return QStringLiteral("<html><head><style>p { color: red; margin: 0 4px; }</style></head>\n<body>\n"
                          "<script>const re = /a+b/g; let n = 7; // js\n</script>\n<p class=\"x\">text &amp; more</p>\n"
                          "<!-- a comment -->\n</body></html>\n")
        .repeated(10);
}

QString pythonSample()
{
    return QStringLiteral(
        "# A counter.\nimport os\n\nclass Counter:\n    def __init__(self, start=0):\n"
        "        self.n = start  # where it starts\n\n    @property\n    def add(self, step: int = 1) -> int:\n"
        "        if step > 0 and os.sep == '/' and MAX_STEP:\n            self.n += step * 3.5\n"
        "        return f\"{self.n} items\" or print(None)\n\n")
        .repeated(12);
}

QString jsonSample()
{
    return QStringLiteral("[")
        + QStringLiteral("{\"k\":\"v\\n\",\"n\":42,\"on\":true,\"list\":[1,2.5,null]},").repeated(40)
        + QStringLiteral("{}]");
}

// The spans of a language without injections worked out the plain way: one walk of the
// highlight query over the whole tree, a note for each styled capture whose predicates
// hold, a stable sort into paint order (outer nodes first, then earlier patterns), and
// each note painted over those before it.
QList<Span> plainlyPainted(const QString& text, const char* language)
{
    const auto queries = Queries::forLanguage(QString::fromLatin1(language));
    const Query& query = *queries->highlights;
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, quon_grammar(language));
    TSTree* tree = ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(text.utf16()),
        uint32_t(text.size() * 2), TSInputEncodingUTF16LE);
    struct Note {
        uint32_t start;
        uint32_t end;
        uint32_t pattern;
        Style style;
    };
    std::vector<Note> notes;
    {
        QueryRun run(query, ts_tree_root_node(tree), never);
        TSQueryMatch match;
        while (run.next(match)) {
            if (!query.holds(match, text))
                continue;
            for (const TSQueryCapture& capture : std::span(match.captures, match.capture_count)) {
                const uint32_t start = ts_node_start_byte(capture.node) / 2;
                const uint32_t end = ts_node_end_byte(capture.node) / 2;
                if (const std::optional<Style> style = query.styles()[capture.index]; style && start < end)
                    notes.push_back({start, end, match.pattern_index, *style});
            }
        }
    }
    ts_tree_delete(tree);
    ts_parser_delete(parser);
    std::ranges::stable_sort(notes, [](const Note& a, const Note& b) {
        return std::tie(a.start, b.end, a.pattern) < std::tie(b.start, a.end, b.pattern);
    });
    std::vector<std::uint8_t> buffer(text.size(), 0xFF);
    for (const Note& note : notes)
        std::fill(buffer.begin() + note.start, buffer.begin() + note.end, static_cast<std::uint8_t>(note.style));
    return Highlighter::spans(buffer);
}

// The same spans whether a call walks and paints on one thread or splits its work, and
// for a language without injections the same as the plain way: the quicker ways (one
// combined query, walks split in byte ranges, notes put in order as they come) change none.
TEST(SplitHighlightTest, theQuickWaysChangeNoSpan)
{
    const struct {
        const char* language;
        QString text;
    } cases[] = {
        {"c", cSample()},
        {"c", cSpanningEveryRange()},
        {"javascript", javascriptSample()},
        {"markdown", markdownSample()},
        {"html", htmlSample()},
        {"json", jsonSample()},
        {"python", pythonSample()},
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        const QString name = QString::fromLatin1(language);
        const QList<Span> single = Highlighter::highlight(text, name, never, Highlighter::Threads {1});
        EXPECT_GT(single.size(), 20);
        if (!Queries::forLanguage(name)->injections) {
            EXPECT_EQ(single, plainlyPainted(text, language));
        }
        for (const int count : {2, 3, 4})
            EXPECT_EQ(Highlighter::highlight(text, name, never, splitEverywhere(count)), single) << count;
    }
}

// A split call asks the caller's test on the caller's thread only, and stops.
TEST(SplitHighlightTest, aStoppedSplitCallGivesNoSpansAndAsksOnTheCallersThread)
{
    const QString text = cSample().repeated(20) + markdownSample();
    for (const char* language : {"c", "markdown"}) {
        SCOPED_TRACE(language);
        const std::thread::id caller = std::this_thread::get_id();
        int asked = 0;
        bool elsewhere = false;
        const IsCancelled soon = [&] {
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
            return ++asked > 50;
        };
        EXPECT_TRUE(Highlighter::highlight(text, QString::fromLatin1(language), soon, splitEverywhere(4)).isEmpty());
        EXPECT_FALSE(elsewhere);
    }
}

} // namespace
} // namespace quon
