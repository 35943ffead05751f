// Feeds the cut of deep YAML flow collections random and mutated YAML, to keep a
// random number of levels, until the given number of seconds has passed. The
// sanitizers turn a read past the text into a crash; a cut must be parts of the text
// in their order, then at most as many closing brackets as levels kept.
#include "support/FuzzLoop.h"
#include "syntax/YamlFlowDepth.h"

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
        "a: [1, [2, {b: [3]}]]\nc: {d: [[e]]}\n",
        "- [\"x]\\\"\", 'it''s ]', [y]] # [[\n- z[w {v\n",
        "s: |-\n  [[[\n  {{\nt: >\n  ]]\nu: !!seq &a [[1]]\n",
        "[[[[ {{ [ \"open\n'open [[ # ]]\n",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces = {"[", "]", "{", "}", ",", ": ", "- ", "\"", "'", "\\", "#", " #",
        "\n", "\n  ", "|", ">-", "!t ", "&a ", "[[[[[[[[", "]]]]"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

void check(QByteArrayView text, int levels)
{
    const std::optional<QByteArray> cut = yamlFlowWithin(text, levels);
    if (!cut)
        return;
    // Matched greedily against the text, what is left over may only close collections.
    qsizetype at = 0;
    qsizetype matched = 0;
    for (; matched < cut->size() && at < text.size(); ++at) {
        if ((*cut)[matched] == text[at])
            ++matched;
    }
    const QByteArrayView rest = QByteArrayView(*cut).sliced(matched);
    const bool closes = std::ranges::all_of(rest, [](char c) { return c == ']' || c == '}'; });
    if (!closes || rest.size() > levels || cut->size() >= text.size() + levels) {
        std::fprintf(stderr, "fuzz-yaml-flow-depth: %s within %d cut to %s\n", text.toByteArray().toHex().constData(),
            levels, cut->toHex().constData());
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 256, mutate,
        [](const QByteArray& input, std::mt19937& random) {
            check(test::ExactBytes(input).view(), int(random() % 6));
        });
    std::printf("fuzz-yaml-flow-depth: %lld texts cut without a fault\n", runs);
    return 0;
}
