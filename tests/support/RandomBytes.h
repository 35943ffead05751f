#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace quon::test {

// The seed of a test's random input: QUON_TEST_SEED when set, else a fresh
// one. Tests show it with SCOPED_TRACE(seedTrace(seed)), so a failure names
// the seed that replays it.
inline std::uint32_t testSeed()
{
    if (const char* given = std::getenv("QUON_TEST_SEED"))
        return std::uint32_t(std::strtoul(given, nullptr, 10));
    return QRandomGenerator::system()->generate();
}

inline std::string seedTrace(std::uint32_t seed)
{
    return "random input from seed " + std::to_string(seed) + " (QUON_TEST_SEED=" + std::to_string(seed)
        + " replays it)";
}

// `size` bytes that `seed` always gives alike.
inline QByteArray randomBytes(std::uint32_t seed, qsizetype size)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

} // namespace quon::test
