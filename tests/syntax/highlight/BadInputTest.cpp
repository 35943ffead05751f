#include "syntax/Catalog.h"
#include "syntax/GrammarRegistry.h"
#include "syntax/Highlighter.h"

#include "support/HighlightStyles.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <time.h>

namespace quon {
namespace {

// Each call may run this long before it is stopped (the largest texts would take
// minutes per grammar in a debug build): spans, none or a stop, never a crash.
constexpr qint64 budgetMs = 1000;

QString nested(int depth, const QString& indent, const QString& line)
{
    QString text;
    for (int level = 0; level < depth; ++level)
        text += indent.repeated(level) + line + u'\n';
    return text;
}

std::vector<std::pair<const char*, QString>> hostileTexts()
{
    QByteArray random(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(30);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    QString surrogates;
    for (int i = 0; i < 1000; ++i)
        surrogates += QStringLiteral("name") + QChar(0xD800 + i % 0x400) + QChar(0xDC00 + i % 7) + QChar(0xDC00) + u' ';
    return {
        {"1 MiB of random bytes", QString::fromLatin1(random)},
        {"a 10 MiB single line", QStringLiteral("x = \"a\" + (b, [c]); ").repeated((10 << 20) / 20)},
        {"NUL bytes", QString(4096, QChar(0)) + QStringLiteral("int x;") + QString(16, QChar(0))},
        {"lone surrogates", surrogates},
        {"100,000 unbalanced brackets", QString(100'000, u'(') + QString(100'000, u'{')},
        {"3,000 levels of YAML block nesting", nested(3000, QStringLiteral(" "), QStringLiteral("- k:"))},
        {"3,000 levels of Python indentation", nested(3000, QStringLiteral(" "), QStringLiteral("if x:"))},
    };
}

// One language per grammar module: the derived rows run the same parser.
QStringList languagePerGrammar()
{
    QStringList languages;
    QSet<const TSLanguage*> seen;
    for (const QString& language : Catalog::allLanguages()) {
        const TSLanguage* grammar = quon_grammar(language.toStdString());
        if (grammar && !seen.contains(grammar)) {
            seen.insert(grammar);
            languages.append(language);
        }
    }
    return languages;
}

TEST(HighlightBadInput, everyBuiltGrammarSurvivesHostileTexts)
{
    const auto texts = hostileTexts();
    const QStringList languages = languagePerGrammar();
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i; (i = next++) < languages.size();) {
            for (const auto& [what, text] : texts) {
                QElapsedTimer timer;
                timer.start();
                const QList<Span> spans
                    = Highlighter::highlight(text, languages[i], [&] { return timer.elapsed() > budgetMs; });
                qsizetype end = 0;
                for (const Span& span : spans) {
                    EXPECT_GE(span.location, end) << languages[i].toStdString() << ": " << what;
                    end = span.location + span.length;
                }
                EXPECT_LE(end, text.size()) << languages[i].toStdString() << ": " << what;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
}

// A D heredoc string's delimiter longer than the scanner keeps: it used to be copied
// four times past the scanner's buffer on the stack.
TEST(HighlightBadInput, aLongDHeredocDelimiterIsCutToTheScannersBuffer)
{
    const QString delimiter(4000, u'a');
    const QString text = QStringLiteral("auto s = q\"") + delimiter + QStringLiteral("\nbody\n") + delimiter
        + QStringLiteral("\";\nint x;\n");
    const QList<Span> spans = Highlighter::highlight(text, QStringLiteral("d"));
    EXPECT_FALSE(spans.isEmpty());
    for (const Span& span : spans)
        EXPECT_LE(span.location + span.length, text.size());
}

// Characters past U+FFFF where a D token may start: the scanner once looked them up in
// the C library's table of 256 characters, reading far past it.
TEST(HighlightBadInput, dTokensStartingWithCharactersPastTheBasicPlaneReadNothingAmiss)
{
    QString text;
    for (char32_t c = 0x10000; c <= 0x10FFFF; c += 0x400)
        text += QString::fromUcs4(&c, 1) + u' ';
    const QList<Span> spans = Highlighter::highlight(text, QStringLiteral("d"));
    for (const Span& span : spans)
        EXPECT_LE(span.location + span.length, text.size());
}

TEST(HighlightBadInput, aLanguageWithoutAUsableModuleGivesNoSpans)
{
    for (const char* language : {"batch", "fish", "no-such-language"}) {
        EXPECT_TRUE(Highlighter::highlight(QStringLiteral("echo 1\n"), QString::fromLatin1(language)).isEmpty());
        EXPECT_TRUE(Highlighter::highlight(QStringLiteral("echo 1\n"), QString::fromLatin1(language)).isEmpty());
    }
}

qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// 100,000 nested flow sequences keep the query engine busy for minutes; the stop
// ends the call soon after it is asked for. Measured in the worker's processor time,
// which a loaded machine does not stretch.
TEST(HighlightBadInput, aDeepYamlFlowFileStopsSoonAfterItIsCancelled)
{
    const QString text = QString(100'000, u'[') + QString(100'000, u']') + u'\n';
    std::atomic<bool> cancelled = false;
    qint64 seenAtMs = -1;
    qint64 endedAtMs = -1;
    QList<Span> spans {Span {0, 1, Style::keyword}};
    std::thread worker([&] {
        spans = Highlighter::highlight(text, QStringLiteral("yaml"), [&] {
            if (cancelled && seenAtMs < 0)
                seenAtMs = threadCpuMs();
            return cancelled.load();
        });
        endedAtMs = threadCpuMs();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    cancelled = true;
    worker.join();
    EXPECT_TRUE(spans.isEmpty());
    ASSERT_GE(seenAtMs, 0) << "ended before it was cancelled";
    // The engines stop at once; what follows is freeing the tree of 200,000 nodes,
    // about 50 ms alone and more on a busy machine.
    EXPECT_LT(endedAtMs - seenAtMs, 250);
}

} // namespace
} // namespace quon
