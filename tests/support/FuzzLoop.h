#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

namespace quon::test {

// Feeds `feed` inputs until `seconds` have passed: one in eight is random bytes,
// up to `randomSize` of them, the rest are a seed of `corpus` changed by
// `mutate`. Both get the one generator, seeded with `seed`, so a run repeats.
// Returns how many inputs were fed.
template <typename Mutate, typename Feed>
long long fuzzFor(int seconds, std::mt19937::result_type seed, const std::vector<QByteArray>& corpus,
    qsizetype randomSize, Mutate mutate, Feed feed)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::mt19937 random(seed);
    long long runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        for (int batch = 0; batch < 1000; ++batch, ++runs) {
            QByteArray input;
            if (random() % 8 == 0) {
                input.resize(qsizetype(random() % uint32_t(randomSize)));
                for (char& c : input)
                    c = char(random());
            } else {
                input = mutate(corpus[random() % corpus.size()], random);
            }
            feed(input, random);
        }
    }
    return runs;
}

// The seconds a fuzz program runs: its first argument, 3 without one.
inline int fuzzSeconds(int argc, char** argv)
{
    return argc > 1 ? std::atoi(argv[1]) : 3;
}

} // namespace quon::test
