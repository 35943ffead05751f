// Feeds our scaled JPEG reader random and mutated files until the given number of
// seconds has passed, each at a random scale, output size and memory cap, through a
// device that hands its bytes over at random split points and through one it may seek
// in. Both give the same picture, and a picture only of the size asked for, never
// one larger than the scale makes.
#include "model/preview/JpegFrame.h"
#include "model/preview/JpegScaled.h"
#include "support/JpegFuzzing.h"
#include "support/TrickleDevice.h"

#include <QBuffer>
#include <array>
#include <cstdio>
#include <random>
#include <vector>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

using namespace quon;
using namespace quon::test::jpeg;

namespace {

// A small file of patterned pixels, as libjpeg writes it.
QByteArray encoded(int width, int height, J_COLOR_SPACE space, int components, bool progressive, int sampling)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    info.comp_info[0].h_samp_factor = sampling;
    info.comp_info[0].v_samp_factor = sampling;
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * size_t(components));
    while (info.next_scanline < info.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = JSAMPLE((i * 37 + info.next_scanline * 11) % 256);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return file;
}

std::vector<QByteArray> seeds()
{
    return {
        encoded(33, 17, JCS_RGB, 3, false, 2),
        encoded(40, 24, JCS_RGB, 3, true, 1),
        encoded(19, 45, JCS_GRAYSCALE, 1, false, 1),
        encoded(16, 16, JCS_CMYK, 4, false, 1),
        encoded(25, 9, JCS_GRAYSCALE, 1, true, 2),
    };
}

void readBothWays(const QByteArray& input, std::mt19937& random)
{
    // The size its own headers claim, as the previews ask, or now and then another.
    QBuffer headers;
    headers.setData(input);
    headers.open(QIODevice::ReadOnly);
    const std::optional<JpegFrame> frame = JpegFrame::read(headers);
    QSize stored = frame ? QSize(frame->width, frame->height) : QSize(int(random() % 64 + 1), int(random() % 64 + 1));
    if (random() % 8 == 0)
        stored.rwidth() += 1;
    // A claim of a large size over these few bytes would only be spent filling grey; the previews refuse it first.
    if (qint64(stored.width()) * stored.height() > 512 * 512)
        return;
    const int divisor = std::array {1, 2, 4, 8, 3}[random() % 5];
    const qint64 memory = random() % 4 == 0 ? qint64(random() % 100'000) : 64 << 20;
    // Half the time the decoded size, else averaged into a random smaller one, or now and then a larger.
    const QSize decoded = JpegScaled::scaledSize(stored, divisor);
    QSize output = decoded;
    if (random() % 2 == 0)
        output = QSize(1 + int(random() % quint32(decoded.width())), 1 + int(random() % quint32(decoded.height())));
    if (random() % 16 == 0)
        output.rheight() += 1;
    QByteArray held = input;
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadOnly);
    const QImage seeking = JpegScaled::read(buffer, stored, divisor, output, memory);
    test::TrickleDevice trickle(input, random, 300);
    const QImage streaming = JpegScaled::read(trickle, stored, divisor, output, memory);
    const bool larger = output.height() > decoded.height();
    const bool sized = seeking.isNull() || (!larger && seeking.size() == output);
    if (seeking != streaming || !sized) {
        std::fprintf(stderr, "fuzz-jpeg-scaled: wrong answer for %s\n", input.toHex().constData());
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 256, mutate,
        [](const QByteArray& input, std::mt19937& random) { feedWithStart(input, random, readBothWays); });
    std::printf("fuzz-jpeg-scaled: %lld files read without a fault\n", runs);
    return 0;
}
