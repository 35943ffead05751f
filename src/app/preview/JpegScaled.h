#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

namespace quon {

// Reads a JPEG through libjpeg's own scaling, whole or at a half, a quarter or an
// eighth of its size: the inverse transform runs at that size, so a read costs only
// that size's pixels. The size it gives is the stored size divided and rounded up,
// as the decoder makes it.
class JpegScaled {
public:
    // The size a read at `divisor` gives.
    static QSize scaledSize(QSize stored, int divisor);
    // The picture at `device`'s position, decoded at 1/`divisor` (1, 2, 4 or 8) of
    // `stored`, which its frame must claim, in 32 bits; null when the file does not
    // read, or its decoder would hold more than `memory` bytes beside the rows it hands
    // over. Damaged or missing data reads as the decoder fills it in.
    static QImage read(QIODevice& device, QSize stored, int divisor, qint64 memory);
};

} // namespace quon
