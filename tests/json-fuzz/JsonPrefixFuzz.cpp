// Feeds the cut of JSON texts random and mutated JSON, to keep a random number of
// values, until the given number of seconds has passed. The sanitizers turn a read
// past the text into a crash; a cut must be the text's start and closing brackets,
// and hold no more values than asked for.
#include "support/FuzzLoop.h"
#include "syntax/JsonPrefix.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;

namespace {

std::vector<QByteArray> seeds()
{
    return {
        R"({"a": 1, "b": [true, false, null], "c": {"d": "e\"}", "f": -1.5e3}})",
        "[1, 2, [3, [4, [5]]], {}, [], \"\\\\\", 6]",
        "// a comment ]\n[1, /* }, */ 2]\n/* open",
        R"({"a" "b": : 1,, "c": {"d"}, ]] 2 "unclosed)",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces
        = {"{", "}", "[", "]", ",", ":", "\"", "\\", "//", "/*", "*/", "\n", " ", "\"k\": ", "1", "true"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

void check(QByteArrayView text, qsizetype values)
{
    const std::optional<QByteArray> prefix = jsonPrefix(text, values);
    if (!prefix)
        return;
    qsizetype same = 0;
    while (same < prefix->size() && same < text.size() && (*prefix)[same] == text[same])
        ++same;
    for (qsizetype at = same; at < prefix->size(); ++at) {
        if ((*prefix)[at] != ']' && (*prefix)[at] != '}') {
            std::fprintf(stderr, "fuzz-json-prefix: %s cut to %s\n", text.toByteArray().toHex().constData(),
                prefix->toHex().constData());
            std::abort();
        }
    }
    if (jsonPrefix(*prefix, values)) {
        std::fprintf(stderr, "fuzz-json-prefix: the cut of %s keeping %lld holds more\n",
            text.toByteArray().toHex().constData(), static_cast<long long>(values));
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261217), seeds(), 256, mutate,
        [](const QByteArray& input, std::mt19937& random) {
            check(test::ExactBytes(input).view(), qsizetype(random() % 12));
        });
    std::printf("fuzz-json-prefix: %lld texts cut without a fault\n", runs);
    return 0;
}
