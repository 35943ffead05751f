#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class QImageReader;

namespace quon {

// Reads pictures within a memory budget, on any thread. Before a read, the memory it
// needs at its peak is worked out from the file's headers: the decoded pixels at the
// depth the format gives, the copies that scaling and turning make, and what the
// decoder keeps besides (a progressive JPEG's coefficients of the whole frame, at
// full size whatever size it is read at). A read over the budget is made smaller
// where that brings it within (JPEG decodes scaled, SVG draws smaller, others only
// hand on a smaller copy), else not made at all, so a hostile header claiming a
// huge size costs nothing. All reads together stay within the budget: a read waits
// while others hold too much of it. The file's own orientation is applied.
class ImageDecoder {
public:
    static constexpr qint64 budget = 1024ll * 1024 * 1024;

    // One read: the size the reader is asked for and what it costs.
    struct Plan {
        QSize output; // as stored, before the file's orientation and the turns
        int turns = 0; // quarter turns clockwise after reading
        qint64 cost = 0; // bytes at the read's peak
        bool capped = false; // smaller than asked, to stay within the budget
        bool operator==(const Plan&) const = default;
    };

    ImageDecoder() = delete;

    // The picture's size after its own orientation; invalid when the header does not read.
    static QSize orientedSize(QImageReader& reader);
    // Whether the reader's format decodes straight to a smaller size.
    static bool readsScaled(QImageReader& reader);
    // The read of the picture scaled down to fit `box` (never enlarged), or whole
    // without one, turned by `turns`; the largest within the budget when that is over
    // it. None when the header does not read or no read fits the budget.
    static std::optional<Plan> plan(QImageReader& reader, std::optional<QSize> box, int turns = 0);
    // The picture as planned; null when the file does not read. The plan's cost
    // includes a conversion to 32 bits a pixel afterwards.
    static QImage read(QImageReader& reader, const Plan& plan);
    // The picture at `path`, planned and read; null when it does not read or no read
    // fits the budget.
    static QImage read(const QString& path, std::optional<QSize> box = std::nullopt);
    // `image` turned by `turns` quarter turns clockwise.
    static QImage turned(const QImage& image, int turns);
};

} // namespace quon
