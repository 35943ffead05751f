#include "model/preview/ImageDecoder.h"

#include "model/preview/JpegFrame.h"
#include "model/preview/JpegScaled.h"
#include "model/preview/MemoryBudget.h"
#include "model/preview/PngRows.h"

#include <QFile>
#include <QImageReader>
#include <QList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>

namespace quon {

namespace {

// Bytes a pixel of the formats scaling and drawing work in.
constexpr qint64 narrow = 4;
constexpr qint64 wide = 8;
// The largest picture, in 32 bits, that a read makes smaller than the file when the
// whole would take over half the budget: a 4096 square, more than a screen shows at
// once. Filling fresh memory alone takes seconds a gigabyte, and a read that large
// would leave the other previews little room.
constexpr qint64 quickBytes = 64ll << 20;

// Qt refuses larger allocations itself; its own default is far below our budget.
void raiseAllocationLimit()
{
    static const bool raised = [] {
        QImageReader::setAllocationLimit(int(ImageDecoder::budget / (1024 * 1024)));
        return true;
    }();
    Q_UNUSED(raised);
}

bool swapsSides(QImageIOHandler::Transformations transformation)
{
    return transformation & QImageIOHandler::TransformationRotate90;
}

// Pixels, saturated far above any budget so that the sums made of them never overflow.
qint64 area(QSize size)
{
    return std::min(qint64(size.width()) * size.height(), qint64(1) << 40);
}

QSize halved(QSize size)
{
    return QSize(std::max(size.width() / 2, 1), std::max(size.height() / 2, 1));
}

enum class Scaling {
    none, // decoded whole, then scaled
    dct, // decoded by our own reader at an eighth, a quarter or half the size, averaged the rest of the way
    drawn, // drawn straight at the size asked for
    rows, // read a row at a time into the size asked for
};

// What the headers tell of a read's memory.
struct Traits {
    Scaling scaling = Scaling::none;
    qint64 depth = wide; // bytes a pixel as decoded
    qint64 kept = 0; // bytes the decoder keeps beside the pixels
    bool transformed = false; // the reader turns or mirrors what it decoded, into a copy
};

qint64 depthOf(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return 2 * wide; // unknown: as deep as the deepest formats Qt reads into
    return std::max<qint64>((QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8, 1);
}

// A JPEG's coefficient buffer; without its headers, one as large as three full
// components could make. None for a file far too short for the blocks it claims.
std::optional<qint64> jpegKept(const QString& path, QSize stored)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (const std::optional<JpegFrame> frame = JpegFrame::read(file)) {
            if (frame->headerBytes + frame->leastCodedBytes() > file.size())
                return std::nullopt;
            return frame->coefficientBytes();
        }
    }
    return 3 * ((qint64(stored.width()) + 7) / 8) * ((qint64(stored.height()) + 7) / 8) * 128;
}

bool readsByRow(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && PngRows::readsByRow(file);
}

// None for a picture whose headers give no size: Qt's JPEG reader then leaves even
// the pixel format it reports unset. None too for a JPEG whose data is far too short
// for its size: its read would take seconds to show grey.
std::optional<Traits> traitsOf(QImageReader& reader, QSize stored)
{
    if (!stored.isValid() || stored.isEmpty())
        return std::nullopt;
    Traits traits;
    traits.transformed = reader.autoTransform() && reader.transformation() != QImageIOHandler::TransformationNone;
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz") {
        traits.scaling = Scaling::drawn;
        traits.depth = narrow;
        return traits;
    }
    traits.depth = depthOf(reader.imageFormat());
    if (format == "jpeg" || format == "jpg") {
        traits.scaling = Scaling::dct;
        const std::optional<qint64> kept = jpegKept(reader.fileName(), stored);
        if (!kept)
            return std::nullopt;
        traits.kept = *kept;
    }
    // Our own row reader leaves turning to Qt's.
    if (format == "png" && !traits.transformed && readsByRow(reader.fileName())) {
        traits.scaling = Scaling::rows;
        traits.depth = narrow;
    }
    return traits;
}

// The scale our JPEG reader decodes at for `output`: the smallest eighth, quarter or
// half that is still no smaller than it.
int dctDivisor(QSize stored, QSize output)
{
    for (const int divisor : {JpegScaled::largestDivisor, 4, 2}) {
        const QSize decoded = JpegScaled::scaledSize(stored, divisor);
        if (decoded.width() >= output.width() && decoded.height() >= output.height())
            return divisor;
    }
    return 1;
}

// The sizes a read of `wanted` tries, largest first: `wanted`, each half of the last,
// and for a JPEG the half, quarter and eighth of `stored` that it decodes at straight,
// which halving `wanted` can step past.
QList<QSize> readSizes(const Traits& traits, QSize stored, QSize wanted)
{
    QList<QSize> sizes {wanted};
    while (sizes.last() != QSize(1, 1))
        sizes.append(halved(sizes.last()));
    if (traits.scaling == Scaling::dct) {
        for (const int divisor : {2, 4, 8}) {
            const QSize scaled = JpegScaled::scaledSize(stored, divisor);
            if (scaled.width() < wanted.width() && scaled.height() < wanted.height())
                sizes.append(scaled);
        }
    }
    std::ranges::stable_sort(sizes, std::greater<>(), area);
    return sizes;
}

// The decoded pixels a read passes over without holding them: read by rows, all of
// the picture's; scaled by the JPEG decoder, those of the scale it decodes at. The read
// takes as long as a decode that held them: what no decode within a caller's most
// could hold is refused, rather than read for seconds or minutes.
qint64 passedBytes(const Traits& traits, QSize stored, QSize output)
{
    if (traits.scaling == Scaling::rows)
        return area(stored) * narrow;
    if (traits.scaling == Scaling::dct && output != stored)
        return area(JpegScaled::scaledSize(stored, dctDivisor(stored, output))) * narrow;
    return 0;
}

// `wanted` scaled down to the largest size of its shape within `quickBytes`.
QSize largestQuick(QSize wanted)
{
    const double factor = std::sqrt(double(quickBytes / narrow) / double(area(wanted)));
    QSize size(int(wanted.width() * factor), int(wanted.height() * factor));
    while (size.width() > 1 && area(size) * narrow > quickBytes)
        size -= QSize(1, 1);
    return size.expandedTo(QSize(1, 1));
}

// The bytes held at the peak of reading a picture stored at `stored` into `output`,
// step by step as `ImageDecoder::read` and the conversion after it go; each step
// holds its input and its result, earlier ones are gone.
qint64 costOf(const Traits& traits, QSize stored, QSize output, int turns)
{
    qint64 peak = 0;
    QSize size = stored; // the picture held after each step
    qint64 depth = traits.depth;
    switch (traits.scaling) {
    case Scaling::drawn:
        size = output;
        peak = area(size) * depth;
        break;
    case Scaling::rows:
        size = output;
        peak = PngRows::workingBytes(stored.width(), output.width()) + area(size) * depth;
        break;
    case Scaling::dct:
        if (output != stored) {
            // Decoded in 32 bits a row at a time and averaged into the output as it goes.
            const QSize decoded = JpegScaled::scaledSize(stored, dctDivisor(stored, output));
            peak = traits.kept + JpegScaled::workingBytes(decoded.width(), output.width()) + area(output) * narrow;
            size = output;
            depth = narrow;
            break;
        }
        [[fallthrough]];
    case Scaling::none:
        peak = traits.kept + area(size) * depth;
        break;
    }
    if (traits.transformed)
        peak = std::max(peak, 2 * area(size) * depth);
    if (size != output) {
        const qint64 working = depth == wide ? wide : narrow;
        if (depth != working)
            peak = std::max(peak, area(size) * (depth + working));
        peak = std::max(peak, area(size) * working + area(output) * working);
        size = output;
        depth = working;
    }
    if (turns % 4 != 0)
        peak = std::max(peak, 2 * area(size) * depth);
    if (depth != narrow)
        peak = std::max(peak, area(size) * (depth + narrow));
    return peak;
}

// Converted where it lies to a format the smooth scaling reads without a copy of its
// own; a format of another depth is copied to 32 bits.
void toWorkingFormat(QImage& image)
{
    const bool alpha = image.hasAlphaChannel();
    if (image.depth() == 64)
        image.convertTo(alpha ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBX64);
    else
        image.convertTo(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// `image` as the file's own orientation shows it, where the reader applies that.
QImage oriented(QImage image, const QImageReader& reader)
{
    const QImageIOHandler::Transformations transformation = reader.transformation();
    if (!reader.autoTransform() || transformation == QImageIOHandler::TransformationNone)
        return image;
    image.mirror(
        transformation & QImageIOHandler::TransformationMirror, transformation & QImageIOHandler::TransformationFlip);
    return swapsSides(transformation) ? image.transformed(QTransform().rotate(90)) : image;
}

} // namespace

MemoryBudget& ImageDecoder::sharedBudget()
{
    static MemoryBudget shared(budget);
    return shared;
}

QSize ImageDecoder::orientedSize(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    return reader.autoTransform() && swapsSides(reader.transformation()) ? size.transposed() : size;
}

namespace {

// The plan for a reader whose traits are known: they cost a look at the file's headers.
std::optional<ImageDecoder::Plan> planWith(QImageReader& reader, const Traits& traits, QSize stored,
    std::optional<QSize> box, int turns, qint64 room, qint64 most)
{
    QSize wanted = stored;
    if (box && !box->isEmpty()) {
        // The reader scales before it turns the picture upright.
        const QSize fit = reader.autoTransform() && swapsSides(reader.transformation()) ? box->transposed() : *box;
        if (stored.width() > fit.width() || stored.height() > fit.height())
            wanted = stored.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    }
    const bool byRows = traits.scaling == Scaling::rows;
    // A read by rows passes over every row at any size: a picture the budget holds whole
    // is read once, whole, rather than again for each zoom.
    const bool readsScaled = traits.scaling != Scaling::none && !byRows;
    // Only where a smaller read is a cheaper one: a picture decoded whole anyway is kept whole.
    const bool quick
        = traits.scaling != Scaling::none && costOf(traits, stored, wanted, turns) > ImageDecoder::budget / 2;
    QList<QSize> sizes = readSizes(traits, stored, wanted);
    if (quick)
        sizes.prepend(largestQuick(wanted));
    for (const QSize output : sizes) {
        const qint64 cost = costOf(traits, stored, output, turns);
        if (cost > room || passedBytes(traits, stored, output) > most || (quick && area(output) * narrow > quickBytes))
            continue;
        const int jpegScale = traits.scaling == Scaling::dct && output != stored ? dctDivisor(stored, output) : 0;
        return ImageDecoder::Plan {output, turns, cost, output != wanted, byRows, readsScaled, jpegScale};
    }
    return std::nullopt;
}

} // namespace

bool ImageDecoder::Plan::smallerTakesAsLong() const
{
    return byRows || jpegScale == JpegScaled::largestDivisor;
}

std::optional<ImageDecoder::Plan> ImageDecoder::plan(
    QImageReader& reader, std::optional<QSize> box, int turns, qint64 room, qint64 most)
{
    const QSize stored = reader.size();
    const std::optional<Traits> traits = traitsOf(reader, stored);
    return traits ? planWith(reader, *traits, stored, box, turns, room, most) : std::nullopt;
}

std::optional<ImageDecoder::Reserved> ImageDecoder::reserve(
    QImageReader& reader, std::optional<QSize> box, int turns, MemoryBudget& memory, qint64 most)
{
    const QSize stored = reader.size();
    const std::optional<Traits> traits = traitsOf(reader, stored);
    if (!traits)
        return std::nullopt;
    // A picture kept between the plan and the reservation leaves less room: planned again, smaller.
    for (int tries = 0; tries < 3; ++tries) {
        const std::optional<Plan> planned
            = planWith(reader, *traits, stored, box, turns, std::min(memory.left(), most), most);
        if (!planned)
            return std::nullopt;
        if (std::optional<MemoryBudget::Share> share = memory.reserve(planned->cost))
            return Reserved {*planned, std::move(*share)};
    }
    return std::nullopt;
}

QImage ImageDecoder::read(QImageReader& reader, const Plan& plan)
{
    raiseAllocationLimit();
    if (plan.byRows) {
        QFile file(reader.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return turned(PngRows::read(file, reader.size(), plan.output), plan.turns);
    }
    if (plan.jpegScale > 0) {
        QFile file(reader.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QImage image = JpegScaled::read(file, reader.size(), plan.jpegScale, plan.output, plan.cost);
        if (image.isNull())
            return {};
        return turned(oriented(image, reader), plan.turns);
    }
    if (plan.readsScaled && plan.output != reader.size())
        reader.setScaledSize(plan.output);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize output
        = reader.autoTransform() && swapsSides(reader.transformation()) ? plan.output.transposed() : plan.output;
    if (image.size() != output) {
        toWorkingFormat(image);
        image = image.scaled(output, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return turned(image, plan.turns);
}

QImage ImageDecoder::read(const QString& path, std::optional<QSize> box, MemoryBudget& memory, qint64 most)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const std::optional<Reserved> reserved = reserve(reader, box, 0, memory, most);
    return reserved ? read(reader, reserved->plan) : QImage();
}

QImage ImageDecoder::turned(const QImage& image, int turns)
{
    turns = ((turns % 4) + 4) % 4;
    if (turns == 0 || image.isNull())
        return image;
    return image.transformed(QTransform().rotate(90.0 * turns));
}

} // namespace quon
