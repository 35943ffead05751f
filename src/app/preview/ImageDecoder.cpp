/*
 * Decodes a picture upright and, given a box, scaled down to fit it. The path overload makes a
 * reader with orientation turned on and passes it on; the size from the header is then checked
 * against the budget before any pixels are decoded, and a smaller output size is set where the box
 * calls for one.
 */
#include "app/preview/ImageDecoder.h"

#include <QImageReader>
#include <QTransform>

namespace quon {

namespace {

// Qt refuses larger allocations itself; its own default is far below our budget.
void raiseAllocationLimit()
{
    // A static's initialiser runs once, even when several threads arrive together. The limit is in
    // megabytes, here 1024.
    static const bool raised = [] {
        QImageReader::setAllocationLimit(int(ImageDecoder::budget / (1024 * 1024)));
        return true;
    }();
    Q_UNUSED(raised);
}

bool swapsSides(QImageIOHandler::Transformations transformation)
{
    // The 270-degree value contains this bit too; mirroring and the 180-degree turn do not, and
    // they keep width and height.
    return transformation & QImageIOHandler::TransformationRotate90;
}

} // namespace

QSize ImageDecoder::orientedSize(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    return reader.autoTransform() && swapsSides(reader.transformation()) ? size.transposed() : size;
}

bool ImageDecoder::readsScaled(QImageReader& reader)
{
    const QByteArray format = reader.format();
    return format == "jpeg" || format == "jpg" || format == "svg" || format == "svgz";
}

bool ImageDecoder::fitsBudget(QSize size)
{
    // Widened before multiplying, so large sides do not overflow an int. 16384x16384 comes to
    // exactly the budget and still fits.
    return size.isValid() && qint64(size.width()) * size.height() * 4 <= budget;
}

QImage ImageDecoder::read(const QString& path, std::optional<QSize> box)
{
    QImageReader reader(path);
    // Has to come before the size is asked for: orientedSize() swaps the sides only when the
    // reader applies the orientation.
    reader.setAutoTransform(true);
    return read(reader, box);
}

QImage ImageDecoder::read(QImageReader& reader, std::optional<QSize> box)
{
    raiseAllocationLimit();
    const QSize size = orientedSize(reader);
    if (!size.isValid())
        return {};
    const bool whole = fitsBudget(size);
    if (!whole && !(box && readsScaled(reader)))
        return {};
    if (box && !box->isEmpty() && (size.width() > box->width() || size.height() > box->height())) {
        // A 10000x10 picture in a 100x100 box would round to height 0, so each side is kept at 1
        // or more.
        QSize scaled = size.scaled(*box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // The reader scales before it turns the picture upright.
        if (swapsSides(reader.transformation()))
            scaled.transpose();
        reader.setScaledSize(scaled);
    }
    return reader.read();
}

QImage ImageDecoder::turned(const QImage& image, int turns)
{
    // Brings negative and large counts into 0 to 3: -1 becomes 3, 5 becomes 1.
    turns = ((turns % 4) + 4) % 4;
    if (turns == 0 || image.isNull())
        return image;
    return image.transformed(QTransform().rotate(90.0 * turns));
}

} // namespace quon
