// Feeds the diff line painter random and mutated diff output, cut at random
// places, until the given number of seconds has passed. The sanitizers turn a
// read past the text into a crash; every answer must be spans in order, apart,
// inside the text and never plain.
#include "support/FuzzLoop.h"
#include "syntax/DiffHighlight.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace quon;

namespace {

std::vector<QByteArray> seeds()
{
    return {
        "--- a/x.txt\t2026-01-01 10:00:00\n+++ b/x.txt\t2026-01-01 10:00:01\n@@ -1,3 +1,4 @@\n "
        "one\n-two\n+deux\n+zwei\n"
        " three\n\\ No newline at end of file\n",
        "diff -NaurwB a/d b/d\n--- a/d/f\n+++ b/d/f\n@@ -0,0 +1 @@\n+--- not a header\n@@ -5 +5,0 @@\n--- gone\n",
        "Files a and b are identical\nOnly in a: c\n@@ -2147483647,99999999999 +1,2 @@\n-\n+\r\n+x\r\n",
        "@@ -1 +1 @@\n\n\xff\xfe@@ -\n@@ -1,1 +1,1 @@ section\n \n",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces
        = {"\n", "\r\n", "@@ -", " +", ",", " @@", "--- ", "+++ ", "-", "+", " ", "\\", "diff ", "9999999999", "0"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

void check(QStringView text)
{
    const QList<Span> spans = DiffHighlight::spans(text, [] { return false; });
    qsizetype end = 0;
    for (const Span& span : spans) {
        if (span.location < end || span.length <= 0 || span.location + span.length > text.size()
            || span.style == Style::plain)
            std::abort();
        end = span.location + span.length;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261217), seeds(), 256, mutate,
        [](const QByteArray& input, std::mt19937& random) {
            const QString decoded = QString::fromUtf8(input);
            // Cut at a random place, as a text shown before its end arrived.
            const qsizetype cut = decoded.isEmpty() ? 0 : qsizetype(random() % uint32_t(decoded.size() + 1));
            for (const qsizetype size : {decoded.size(), cut}) {
                // A buffer of exactly the text's size: one unit read past it is caught.
                const auto exact = std::make_unique<QChar[]>(size_t(std::max<qsizetype>(size, 1)));
                std::memcpy(static_cast<void*>(exact.get()), decoded.constData(), size_t(size) * sizeof(QChar));
                check(QStringView(exact.get(), size));
            }
        });
    std::printf("fuzz-diff-highlight: %lld texts painted without a fault\n", runs);
    return 0;
}
