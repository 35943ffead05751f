// Feeds the JPEG header reader random and mutated headers until the given number of
// seconds has passed, each twice: from a buffer it may seek in, and through a device
// that hands its bytes over in chunks of random sizes and cannot seek. Both must give
// the same answer, and a frame only within the decoder's own limits.
#include "model/preview/JpegFrame.h"
#include "support/JpegFuzzing.h"
#include "support/TrickleDevice.h"

#include <QBuffer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace quon;
using namespace quon::test::jpeg;

namespace {

std::vector<QByteArray> seeds()
{
    return {
        headers(0xC0, 640, 480, {{2, 2}, {1, 1}, {1, 1}}, 3),
        headers(0xC2, 65500, 65500, {{2, 2}, {1, 1}, {1, 1}}, 1),
        headers(0xC1, 17, 9, {{1, 1}}, 1),
        headers(0xC0, 1000, 1000, {{2, 1}, {1, 1}, {1, 1}, {1, 1}}, 2),
        headers(0xCA, 300, 200, {{4, 4}, {1, 1}}, 2),
    };
}

bool withinLimits(const JpegFrame& frame)
{
    const bool sampled = std::ranges::all_of(frame.components, [](const JpegFrame::Component& c) {
        return c.horizontal >= 1 && c.horizontal <= 4 && c.vertical >= 1 && c.vertical <= 4;
    });
    const qint64 coefficients = frame.coefficientBytes();
    return frame.width >= 1 && frame.width <= 65535 && frame.height >= 1 && frame.height <= 65535
        && !frame.components.isEmpty() && frame.components.size() <= 10 && sampled && coefficients >= 0
        && coefficients <= 65536ll * 65536 * 16 * 10 * 2 && (frame.multiScan || coefficients == 0);
}

// Both reads of `input` agree, and a frame stays within the decoder's own limits.
void readBothWays(const QByteArray& input, std::mt19937& random)
{
    const qint64 reach = random() % 4 == 0 ? qint64(random() % 200) : 1 << 20;
    QByteArray held = input;
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<JpegFrame> seeking = JpegFrame::read(buffer, reach);
    test::TrickleDevice trickle(input, random, 7);
    const std::optional<JpegFrame> streaming = JpegFrame::read(trickle, reach);
    if (seeking != streaming || (seeking && !withinLimits(*seeking))) {
        std::fprintf(stderr, "fuzz-jpeg-frames: wrong answer for %s\n", input.toHex().constData());
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261217), seeds(), 96, mutate,
        [](const QByteArray& input, std::mt19937& random) { feedWithStart(input, random, readBothWays); });
    std::printf("fuzz-jpeg-frames: %lld headers read without a fault\n", runs);
    return 0;
}
