#include "model/preview/JpegScaled.h"

#include "model/preview/RowAverage.h"

#include <QIODevice>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace quon {

namespace {

// A hostile progressive file could repeat scans without end; real ones have a few dozen.
constexpr int mostScans = 1000;
constexpr size_t chunk = 64 * 1024;
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN); // BGRA bytes lie as a 32-bit ARGB pixel

struct Failure {
    jpeg_error_mgr manager; // first, so that the decoder's pointer to it is one to this
    std::jmp_buf jump;
};

[[noreturn]] void failed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1);
}

void quiet(j_common_ptr, int) { }
void silent(j_common_ptr) { }

struct Source {
    jpeg_source_mgr manager; // first, as above
    QIODevice* device = nullptr;
    std::unique_ptr<JOCTET[]> buffer = std::make_unique<JOCTET[]>(chunk);
};

// At the file's end an end-of-image marker is handed over, so that a cut file reads
// as far as it goes.
boolean refill(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    const qint64 got = source->device->read(reinterpret_cast<char*>(source->buffer.get()), qint64(chunk));
    if (got <= 0) {
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        source->manager.bytes_in_buffer = 2;
    } else {
        source->manager.bytes_in_buffer = size_t(got);
    }
    source->manager.next_input_byte = source->buffer.get();
    return TRUE;
}

void skip(j_decompress_ptr info, long count)
{
    jpeg_source_mgr& source = *info->src;
    while (count > long(source.bytes_in_buffer)) {
        count -= long(source.bytes_in_buffer);
        refill(info);
    }
    if (count > 0) {
        source.next_input_byte += count;
        source.bytes_in_buffer -= size_t(count);
    }
}

void nothing(j_decompress_ptr) { }

void countScans(j_common_ptr common)
{
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > mostScans)
        failed(common);
}

// One read. Everything it holds lives here, so that an error's jump out of libjpeg
// skips no destructor.
struct JpegReading {
    Failure failure {};
    jpeg_decompress_struct info {};
    jpeg_progress_mgr progress {};
    Source source;
    bool created = false;
    QImage image;
    std::vector<JSAMPLE> inks; // a row of CMYK, before it becomes RGB
    std::vector<QRgb> row; // a row as decoded, before it is averaged
    RowAverage average;

    ~JpegReading()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }

    void start(QIODevice& device, qint64 memory)
    {
        info.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = failed;
        failure.manager.emit_message = quiet;
        failure.manager.output_message = silent;
        jpeg_create_decompress(&info);
        created = true;
        // Beyond this the decoder would spill its coefficients to a backing store,
        // which it has none of: it fails instead.
        info.mem->max_memory_to_use = long(memory);
        source.device = &device;
        source.manager.init_source = nothing;
        source.manager.fill_input_buffer = refill;
        source.manager.skip_input_data = skip;
        source.manager.resync_to_restart = jpeg_resync_to_restart;
        source.manager.term_source = nothing;
        info.src = &source.manager;
        progress.progress_monitor = countScans;
        info.progress = &progress;
    }

    // Each row straight into the picture when it is of the decoded size, else
    // averaged into it.
    void readRows()
    {
        const bool cmyk = info.out_color_space == JCS_CMYK;
        if (cmyk)
            inks.resize(size_t(info.output_width) * 4);
        const bool averaged = image.size() != QSize(int(info.output_width), int(info.output_height));
        if (averaged) {
            row.resize(info.output_width);
            average.start(image, QSize(int(info.output_width), int(info.output_height)));
        }
        while (info.output_scanline < info.output_height) {
            QRgb* line = averaged ? row.data() : reinterpret_cast<QRgb*>(image.scanLine(int(info.output_scanline)));
            JSAMPROW decoded = cmyk ? inks.data() : reinterpret_cast<JSAMPROW>(line);
            if (jpeg_read_scanlines(&info, &decoded, 1) != 1)
                failed(reinterpret_cast<j_common_ptr>(&info));
            if (cmyk)
                toRgb(line);
            if (averaged)
                average.add(line);
        }
    }

    // Adobe's files store their inks inverted, as nearly every CMYK JPEG does.
    void toRgb(QRgb* line) const
    {
        const bool inverted = info.saw_Adobe_marker;
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            const JSAMPLE* ink = &inks[size_t(x) * 4];
            const auto light = [&](int i) { return inverted ? int(ink[i]) : 255 - ink[i]; };
            const int black = light(3);
            line[x] = qRgb(light(0) * black / 255, light(1) * black / 255, light(2) * black / 255);
        }
    }
};

} // namespace

QSize JpegScaled::scaledSize(QSize stored, int divisor)
{
    return QSize((stored.width() + divisor - 1) / divisor, (stored.height() + divisor - 1) / divisor);
}

qint64 JpegScaled::workingBytes(int decodedWidth, int outputWidth)
{
    return qint64(decodedWidth) * (4 + 4) + RowAverage::workingBytes(decodedWidth, outputWidth);
}

QImage JpegScaled::read(QIODevice& device, QSize stored, int divisor, QSize output, qint64 memory)
{
    if (stored.isEmpty() || (divisor != 1 && divisor != 2 && divisor != 4 && divisor != 8) || output.isEmpty())
        return {};
    const QSize decoded = scaledSize(stored, divisor);
    if (output.width() > decoded.width() || output.height() > decoded.height())
        return {};
    const auto reading = std::make_unique<JpegReading>();
    if (setjmp(reading->failure.jump))
        return {};
    reading->start(device, memory);
    jpeg_decompress_struct& info = reading->info;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || int(info.image_width) != stored.width()
        || int(info.image_height) != stored.height())
        return {};
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRA;
    info.scale_num = 1;
    info.scale_denom = unsigned(divisor);
    jpeg_start_decompress(&info);
    if (QSize(int(info.output_width), int(info.output_height)) != decoded)
        return {};
    reading->image = QImage(output, QImage::Format_RGB32);
    if (reading->image.isNull())
        return {};
    reading->readRows();
    return std::move(reading->image);
}

} // namespace quon
