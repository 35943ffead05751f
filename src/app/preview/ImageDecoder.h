#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class QImageReader;

namespace quon {

// Reads pictures within a memory budget, on any thread. A picture whose pixels
// would need more than the budget is read scaled down where its format decodes
// scaled (JPEG through DCT scaling, SVG by drawing it smaller), else not at all,
// so a hostile header claiming a huge size costs nothing. The file's own
// orientation is applied.
class ImageDecoder {
public:
    static constexpr qint64 budget = 1024ll * 1024 * 1024;

    ImageDecoder() = delete;

    // The picture's size after its own orientation; invalid when the header does not read.
    static QSize orientedSize(QImageReader& reader);
    // Whether the reader's format decodes straight to a smaller size.
    static bool readsScaled(QImageReader& reader);
    // Whether a picture of `size` decodes whole within the budget.
    static bool fitsBudget(QSize size);
    // The picture at `path`, whole, or, with `box`, scaled down to fit it (never
    // enlarged). A picture over the budget reads only scaled to `box`. Null when
    // the file does not read.
    static QImage read(const QString& path, std::optional<QSize> box = std::nullopt);
    // The same from a reader whose header was already probed, so it is not read twice.
    static QImage read(QImageReader& reader, std::optional<QSize> box = std::nullopt);
    // `image` turned by `turns` quarter turns clockwise.
    static QImage turned(const QImage& image, int turns);
};

} // namespace quon
