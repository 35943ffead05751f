#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

namespace quon {

// Reads a JPEG through libjpeg's own scaling, whole or at a half, a quarter or an
// eighth of its size: the inverse transform runs at that size, so a read costs only
// that size's pixels. The size it decodes at is the stored size divided and rounded
// up, as the decoder makes it; a smaller picture is averaged from its rows as they
// come, so that the decoded size is never held whole.
class JpegScaled {
public:
    static constexpr int largestDivisor = 8;

    // The size a read at `divisor` gives.
    static QSize scaledSize(QSize stored, int divisor);
    // The memory a read decoded `decodedWidth` wide into one `outputWidth` wide works
    // in beside the decoder and the picture it makes.
    static qint64 workingBytes(int decodedWidth, int outputWidth);
    // The picture at `device`'s position, decoded at 1/`divisor` (1, 2, 4 or 8) of
    // `stored`, which its frame must claim, and averaged into `output`, no larger than
    // that, in 32 bits; null when the file does not read, or its decoder would hold
    // more than `memory` bytes beside the rows it hands over. Damaged or missing data
    // reads as the decoder fills it in.
    static QImage read(QIODevice& device, QSize stored, int divisor, QSize output, qint64 memory);
};

} // namespace quon
