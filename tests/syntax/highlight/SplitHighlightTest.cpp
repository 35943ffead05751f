#include "syntax/Highlighter.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>
#include <thread>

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

QString jsonSample()
{
    return QStringLiteral("[") + QStringLiteral("{\"k\":\"v\\n\",\"n\":42,\"on\":true,\"list\":[1,2.5,null]},").repeated(40)
        + QStringLiteral("{}]");
}

// The same spans whether a call walks and paints on one thread or splits its work.
TEST(SplitHighlightTest, splittingTheWorkChangesNoSpan)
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
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        const QString name = QString::fromLatin1(language);
        const QList<Span> single = Highlighter::highlight(text, name, never, Highlighter::Threads {1});
        EXPECT_GT(single.size(), 20);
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
