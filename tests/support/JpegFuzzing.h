#pragma once

#include "support/FuzzLoop.h"
#include "support/JpegHeaders.h"

#include <array>
#include <random>

// For the JPEG fuzz programs: mutations made of the format's own tokens.
namespace quon::test::jpeg {

// Inserts a marker, a length or size from the edges of its range, or a run of bytes.
inline QByteArray mutate(QByteArray data, std::mt19937& random)
{
    return mutateWith(std::move(data), random, [](std::mt19937& r) {
        switch (r() % 3) {
        case 0:
            return bytes({0xFF, int(0xC0 + r() % 0x40)});
        case 1:
            return bytes({int(std::array {0, 0, 0xFF, 0x7F}[r() % 4]), int(r() % 4)});
        default:
            return randomRun(r);
        }
    });
}

// Feeds `input`, and again behind a start of image where it has none, so that random
// bytes get past that too.
template<typename Feed> void feedWithStart(const QByteArray& input, std::mt19937& random, Feed feed)
{
    feed(input, random);
    if (!input.startsWith("\xFF\xD8"))
        feed(bytes({0xFF, 0xD8}) + input, random);
}

} // namespace quon::test::jpeg
