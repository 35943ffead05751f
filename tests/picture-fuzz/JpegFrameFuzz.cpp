// Feeds the JPEG header reader random and mutated headers until the given number of
// seconds has passed, each twice: from a buffer it may seek in, and through a device
// that hands its bytes over in chunks of random sizes and cannot seek. Both must give
// the same answer, and a frame only within the decoder's own limits.
#include "app/preview/JpegFrame.h"
#include "support/FuzzLoop.h"
#include "support/JpegHeaders.h"

#include <QBuffer>
#include <algorithm>
#include <array>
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

QByteArray mutate(QByteArray data, std::mt19937& random)
{
    const int edits = 1 + int(random() % 4);
    for (int i = 0; i < edits; ++i) {
        const qsizetype at = data.isEmpty() ? 0 : qsizetype(random() % uint32_t(data.size()));
        switch (random() % 6) {
        case 0:
            if (!data.isEmpty())
                data[at] = char(random());
            break;
        case 1:
            data.truncate(at);
            break;
        case 2: // a marker
            data.insert(at, bytes({0xFF, int(0xC0 + random() % 0x40)}));
            break;
        case 3: // a length or size from the edges of its range
            data.insert(at, bytes({int(std::array {0, 0, 0xFF, 0x7F}[random() % 4]), int(random() % 4)}));
            break;
        case 4:
            data.remove(at, qsizetype(random() % 8));
            break;
        default:
            data.insert(at, QByteArray(qsizetype(random() % 16), char(random())));
            break;
        }
    }
    return data;
}

// Hands out what it holds in chunks of random sizes, and cannot seek.
class Trickle final : public QIODevice {
public:
    Trickle(QByteArray data, std::mt19937& random) : m_data(std::move(data)), m_random(random)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 chunk = std::min({most, m_data.size() - m_at, qint64(1 + m_random() % 7)});
        std::copy_n(m_data.constData() + m_at, chunk, data);
        m_at += chunk;
        return chunk;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_at = 0;
    std::mt19937& m_random;
};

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
    Trickle trickle(input, random);
    const std::optional<JpegFrame> streaming = JpegFrame::read(trickle, reach);
    if (seeking != streaming || (seeking && !withinLimits(*seeking))) {
        std::fprintf(stderr, "fuzz-jpeg-frames: wrong answer for %s\n", input.toHex().constData());
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzSeconds(argc, argv), 20261217, seeds(), 96, mutate,
        [](const QByteArray& input, std::mt19937& random) {
            readBothWays(input, random);
            // Random bytes get past the start of image too.
            if (!input.startsWith("\xFF\xD8"))
                readBothWays(bytes({0xFF, 0xD8}) + input, random);
        });
    std::printf("fuzz-jpeg-frames: %lld headers read without a fault\n", runs);
    return 0;
}
