// The highlighter over 1 MiB and 10 MiB of C, Python, JavaScript, Markdown and
// minified JSON, beside the bare tree-sitter parse of the same UTF-16 text (the floor
// any highlighter stands on) and Debian's batcat colouring the same file.
#include "support/BareParse.h"
#include "support/Peer.h"
#include "syntax/Highlighter.h"

#include <QFile>
#include <cstdio>
#include <vector>

namespace {

using namespace quon;

struct Sample {
    const char* language;
    const char* extension;
    QString chunk; // repeated up to the size; JSON is one line
};

QList<Sample> samples()
{
    return {
        {"c", "c",
            QStringLiteral(
                "/* A counter. */\n#include <stdio.h>\nstatic int count(const char *s, char c)\n{\n"
                "    int n = 0;\n    for (; *s; ++s)\n        if (*s == c)\n            n += 1;\n"
                "    return n * 0x10 + 42;\n}\n\nint main(void) { printf(\"%d\\n\", count(\"abc\", 'a')); }\n\n")},
        {"python", "py",
            QStringLiteral("# A counter.\nimport os\n\nclass Counter:\n    def __init__(self, start=0):\n"
                           "        self.n = start  # where it starts\n\n    def add(self, step: int = 1) -> int:\n"
                           "        if step > 0 and os.sep == '/':\n            self.n += step * 3.5\n"
                           "        return f\"{self.n} items\"\n\n")},
        {"javascript", "js",
            QStringLiteral("// A counter.\nexport class Counter {\n  constructor(start = 0) { this.n = start; }\n"
                           "  add(step) {\n    const re = /^[a-z]+$/i;\n    if (re.test(`${step}`)) return null;\n"
                           "    this.n += step * 2.5;\n    return this.n > 10 ? 'many' : \"few\";\n  }\n}\n\n")},
        {"markdown", "md",
            QStringLiteral("# A heading\n\nSome *soft* and **bold** text with `code` and a [link](http://x.org).\n\n"
                           "- one item\n- two items\n\n```python\ndef f(x):\n    return x + 1\n```\n\n> quoted\n\n")},
        {"json", "json",
            QStringLiteral("{\"name\":\"item\",\"count\":42,\"ratio\":0.5,\"on\":true,\"tags\":[\"a\",\"b\",null],"
                           "\"nested\":{\"k\":\"v\\n\"}},")},
    };
}

QString sized(const Sample& sample, qsizetype bytes)
{
    const bool json = QByteArrayView(sample.language) == "json";
    QString text = json ? QStringLiteral("[") : QString();
    while (text.size() < bytes)
        text += sample.chunk;
    if (json)
        text += QStringLiteral("{}]");
    return text;
}

} // namespace

int main()
{
    const QString folder = bench::scratchFolder();
    for (const qsizetype mib : {1, 10}) {
        const int runs = mib == 1 ? 7 : 3;
        for (const Sample& sample : samples()) {
            const QString text = sized(sample, mib << 20);
            const QString path
                = QStringLiteral("%1/highlight-%2.%3").arg(folder).arg(mib).arg(QLatin1StringView(sample.extension));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
                std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
                return 1;
            }
            file.close();
            const QString language = QString::fromLatin1(sample.language);
            Highlighter::highlight(text.left(4096), language); // the queries compile once, outside the timing
            // Markdown's colours need both of its grammars: the blocks, and the inline
            // grammar over every paragraph, heading and cell. The block parse alone is the
            // floor of the other languages' kind; the pair is Markdown's real one.
            const bool markdown = language == u"markdown";
            // The parses and ours in alternation, so that a change of load on a shared machine
            // hits them alike; a ratio is the median of the rounds' own ratios.
            qsizetype spans = 0;
            std::vector<double> parseRounds;
            std::vector<double> pairRounds;
            std::vector<double> oursRounds;
            std::vector<double> ratios;
            std::vector<double> pairRatios;
            for (int round = 0; round < runs; ++round) {
                parseRounds.push_back(bench::medianMs(1, [&] { bench::bareParse(text, sample.language); }));
                if (markdown)
                    pairRounds.push_back(bench::medianMs(1, [&] { bench::bareMarkdownParse(text); }));
                oursRounds.push_back(
                    bench::medianMs(1, [&] { spans = Highlighter::highlight(text, language).size(); }));
                ratios.push_back(oursRounds.back() / parseRounds.back());
                if (markdown)
                    pairRatios.push_back(oursRounds.back() / pairRounds.back());
            }
            const double parseMs = bench::median(parseRounds);
            const double oursMs = bench::median(oursRounds);
            const double batMs = bench::medianShellMs(
                runs, QStringLiteral("batcat --color=always --style=plain --paging=never '%1' >/dev/null").arg(path));
            const QString what = QStringLiteral("highlight %1 MiB %2").arg(mib).arg(language);
            if (markdown) {
                std::printf("%s: block parse %.0f ms, highlight %.0f ms (%.2fx the block parse, %lld spans)\n",
                    qPrintable(what), parseMs, oursMs, bench::median(ratios), static_cast<long long>(spans));
                std::printf("%s: block and inline parses %.0f ms (one thread), highlight %.2fx that: the floor that "
                            "counts, since the colours need both trees\n",
                    qPrintable(what), bench::median(pairRounds), bench::median(pairRatios));
            } else {
                std::printf("%s: parse %.0f ms, highlight %.0f ms (%.2fx the parse, %lld spans)\n", qPrintable(what),
                    parseMs, oursMs, bench::median(ratios), static_cast<long long>(spans));
            }
            bench::report(what, oursMs, QStringLiteral("batcat --color=always --style=plain"), batMs);
            QFile::remove(path);
        }
    }
    return 0;
}
