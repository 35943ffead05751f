// Feeds the row-by-row PNG reader random and mutated files until the given number of
// seconds has passed, through a device that hands its bytes over at random split
// points, each read into a random size no larger than its header claims. Half the
// mutated files get their checksums made right again, so that damage reaches past
// the checks into the rows. A read gives nothing or a picture of the size asked for.
#include "model/preview/PngRows.h"
#include "support/FuzzLoop.h"
#include "support/TrickleDevice.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <vector>
#include <zlib.h>

using namespace quon;

namespace {

QByteArray bigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray chunk(const QByteArray& kind, const QByteArray& data)
{
    const QByteArray body = kind + data;
    return bigEndian(quint32(data.size())) + body
        + bigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
}

// A PNG of `width` by `height` whose rows are made of a repeating pattern, each with
// its filter byte; stored uncompressed where `level` is 0, so that mutations land in
// the rows themselves.
QByteArray png(int width, int height, int depth, int colour, int interlace, int level, int bytesPerRow)
{
    QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height));
    header += char(depth);
    header += char(colour);
    header += QByteArray(2, '\0');
    header += char(interlace);
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        rows += char(y % 5);
        for (int i = 0; i < bytesPerRow; ++i)
            rows += char(i * 37 + y * 11);
    }
    QByteArray extra;
    if (colour == 3)
        extra = chunk("PLTE", QByteArray("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12))
            + chunk("tRNS", QByteArray("\x80\xFF", 2));
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + extra
        + chunk("IDAT", qCompress(rows, level).mid(4)) + chunk("IEND", {});
}

std::vector<QByteArray> seeds()
{
    return {
        png(5, 4, 8, 6, 0, 0, 20), // RGBA
        png(7, 3, 8, 2, 0, 9, 21), // RGB
        png(9, 2, 16, 4, 0, 0, 36), // grey and alpha, 16 bits
        png(13, 5, 1, 0, 0, 0, 2), // one-bit grey
        png(6, 6, 4, 3, 0, 0, 3), // palette with transparency
        png(8, 8, 8, 6, 1, 0, 32), // interlaced: refused
        png(3000, 2, 8, 0, 0, 9, 3000), // wide, read into a narrow picture
    };
}

// Each chunk's checksum as its length and bytes make it, as far as the chunks parse.
QByteArray withRightChecksums(QByteArray data)
{
    qsizetype at = 8;
    while (at + 12 <= data.size()) {
        const quint32 length = qFromBigEndian<quint32>(data.constData() + at);
        if (length > quint32(data.size() - at - 12))
            break;
        const qsizetype end = at + 8 + qsizetype(length);
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData() + at + 4), uInt(length + 4));
        qToBigEndian(quint32(crc), data.data() + end);
        at = end + 4;
    }
    return data;
}

void readOnce(const QByteArray& input, std::mt19937& random)
{
    QByteArray held = input;
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadOnly);
    PngRows::readsByRow(buffer);
    // The sides its header claims, as a caller takes them from Qt's reading of it.
    const quint32 width = input.size() >= 24 ? qFromBigEndian<quint32>(input.constData() + 16) : 1;
    const quint32 height = input.size() >= 24 ? qFromBigEndian<quint32>(input.constData() + 20) : 1;
    const QSize stored(int(std::clamp<quint32>(width, 1, 1u << 30)), int(std::clamp<quint32>(height, 1, 1u << 30)));
    const QSize output(1 + int(random() % quint32(std::min(stored.width(), 64))),
        1 + int(random() % quint32(std::min(stored.height(), 64))));
    test::TrickleDevice trickle(input, random, 64);
    const QImage image = PngRows::read(trickle, stored, output);
    if (!image.isNull() && image.size() != output) {
        std::fprintf(stderr, "fuzz-png-rows: wrong size for %s\n", input.toHex().constData());
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(
        test::fuzzArguments(argc, argv, 20261218), seeds(), 96,
        [](QByteArray data, std::mt19937& random) {
            data = test::mutateWith(std::move(data), random, [](std::mt19937& r) {
                return r() % 2 == 0 ? test::randomRun(r)
                                    : bigEndian(std::array<quint32, 4> {0, 1, 0xFFFF, 0x7FFFFFFF}[r() % 4]);
            });
            return random() % 2 == 0 ? withRightChecksums(std::move(data)) : data;
        },
        readOnce);
    std::printf("fuzz-png-rows: %lld files read without a fault\n", runs);
    return 0;
}
