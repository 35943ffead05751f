#include "model/preview/PngRows.h"

#include "model/preview/RowAverage.h"

#include <QIODevice>
#include <algorithm>
#include <csetjmp>
#include <memory>
#include <png.h>
#include <vector>

namespace quon {

namespace {

// An IHDR's interlace method follows the signature, the chunk's length and type,
// the sides and four one-byte fields.
constexpr int interlaceOffset = 8 + 8 + 8 + 4;
// Larger chunks (a profile, text) are errors rather than allocations a file chooses.
constexpr png_alloc_size_t chunkLimit = 8 * 1024 * 1024;
// Bytes a pixel as read: blue, green, red and alpha of 8 bits, as a 32-bit ARGB
// pixel lies in memory, so a picture read whole takes its rows as they come.
constexpr int channels = 4;
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

void readFrom(png_structp png, png_bytep data, size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    size_t done = 0;
    while (done < length) {
        const qint64 got = device->read(reinterpret_cast<char*>(data) + done, qint64(length - done));
        if (got <= 0)
            png_error(png, "the file ends early");
        done += size_t(got);
    }
}

[[noreturn]] void failed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void warned(png_structp, png_const_charp) { }

// One read. Everything it holds lives here, so that an error's jump out of libpng
// skips no destructor.
struct PngReading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    QImage image;
    std::vector<QRgb> row;
    RowAverage average;

    PngReading()
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, warned)),
          info(png ? png_create_info_struct(png) : nullptr)
    {
    }
    ~PngReading() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    // Up to the first row, in the form every row is read in; false for a file of
    // another size or one read by passes.
    bool start(QSize stored, bool& opaque)
    {
        png_read_info(png, info);
        opaque = !(png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS);
        if (int(png_get_image_width(png, info)) != stored.width()
            || int(png_get_image_height(png, info)) != stored.height()
            || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
            return false;
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        return png_get_rowbytes(png, info) == size_t(stored.width()) * channels;
    }

    void readRows(QSize stored, QSize output, bool opaque)
    {
        const int height = stored.height();
        if (output == stored) {
            for (int y = 0; y < height; ++y)
                png_read_row(png, image.scanLine(y), nullptr);
            return;
        }
        row.resize(size_t(stored.width()));
        average.start(image, stored);
        for (int y = 0; y < height; ++y) {
            png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
            if (!opaque)
                std::ranges::transform(row, row.begin(), [](QRgb pixel) { return qPremultiply(pixel); });
            average.add(row.data());
        }
    }
};

} // namespace

bool PngRows::readsByRow(QIODevice& device)
{
    const QByteArray header = device.peek(interlaceOffset + 1);
    return header.size() == interlaceOffset + 1
        && png_sig_cmp(reinterpret_cast<png_const_bytep>(header.constData()), 0, 8) == 0 && header.mid(12, 4) == "IHDR"
        && header.at(interlaceOffset) == PNG_INTERLACE_NONE;
}

qint64 PngRows::workingBytes(int width, int outputWidth)
{
    // libpng's own rows, the current and the last, as stored at up to 8 bytes a
    // pixel; the row as read; the averaging.
    return qint64(width) * (2 * 8 + channels) + RowAverage::workingBytes(width, outputWidth);
}

QImage PngRows::read(QIODevice& device, QSize stored, QSize output)
{
    if (stored.isEmpty() || output.isEmpty() || output.width() > stored.width() || output.height() > stored.height())
        return {};
    const auto reading = std::make_unique<PngReading>();
    if (!reading->info)
        return {};
    if (setjmp(png_jmpbuf(reading->png)))
        return {};
    png_set_read_fn(reading->png, &device, readFrom);
    png_set_chunk_malloc_max(reading->png, chunkLimit);
    png_set_keep_unknown_chunks(reading->png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    // The chunks' own checksums still hold; this one would cost a pass over every
    // decompressed byte, a gigabyte for a deflate bomb, for a preview.
    png_set_option(reading->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    bool opaque = false;
    if (!reading->start(stored, opaque))
        return {};
    // Read whole, the rows come straight in and are premultiplied where they lie.
    const bool whole = output == stored;
    reading->image = QImage(output,
        opaque      ? QImage::Format_RGB32
            : whole ? QImage::Format_ARGB32
                    : QImage::Format_ARGB32_Premultiplied);
    if (reading->image.isNull())
        return {};
    reading->readRows(stored, output, opaque);
    QImage image = std::move(reading->image);
    if (!opaque && whole)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace quon
