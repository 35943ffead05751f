#pragma once

#include "model/preview/MemoryBudget.h"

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
// where that brings it within (JPEG decodes scaled, SVG draws smaller, a PNG is
// read a row at a time into the smaller size, others only hand on a smaller copy), else not made at all, so a hostile
// header claiming a huge size costs nothing. Where a smaller read is a cheaper one, a
// read whose picture would take over half the budget is made no larger than a 4096
// square: filling that much fresh memory alone takes seconds. All reads and the pictures kept from them stay within the
// budget together: a read is planned within what kept pictures leave, and waits while other reads hold too much of it.
// The file's own orientation is applied.
class ImageDecoder {
public:
    // The whole of the budget that the previews and thumbnails share.
    static constexpr qint64 budget = 1024ll * 1024 * 1024;
    static MemoryBudget& sharedBudget();

    // One read: the size the reader is asked for and what it costs.
    struct Plan {
        QSize output; // as stored, before the file's orientation and the turns
        int turns = 0; // quarter turns clockwise after reading
        qint64 cost = 0; // bytes at the read's peak
        bool capped = false; // smaller than asked, to stay within the budget
        bool byRows = false; // a PNG read by our own row reader
        // The format decodes straight to a smaller size, so that a smaller read is worth
        // its reading again when zoomed in; never for a PNG read by rows.
        bool readsScaled = false;
        // A JPEG read by our own decoder at 1/jpegScale of its size (1, 2, 4 or 8), then
        // averaged the rest of the way; 0 for a read through Qt's reader.
        int jpegScale = 0;
        bool operator==(const Plan&) const = default;
        // No smaller read would be quicker: it passes over every row, or decodes at
        // the smallest scale there is, whatever size it makes.
        bool smallerTakesAsLong() const;
    };

    ImageDecoder() = delete;

    // The picture's size after its own orientation; invalid when the header does not read.
    static QSize orientedSize(QImageReader& reader);
    // The read of the picture scaled down to fit `box` (never enlarged), or whole
    // without one, turned by `turns`; the largest within `room` bytes when that is
    // over it. None when the header does not read or no read fits, or when a read of
    // any size takes as long as a whole decode (a PNG's, by rows) and that would
    // take more than `most` bytes.
    static std::optional<Plan> plan(
        QImageReader& reader, std::optional<QSize> box, int turns = 0, qint64 room = budget, qint64 most = budget);

    // A read planned within what `memory` leaves, and at most `most` bytes, and the
    // share of it the read holds.
    struct Reserved {
        Plan plan;
        MemoryBudget::Share share;
    };
    // None when the header does not read or no read fits.
    static std::optional<Reserved> reserve(
        QImageReader& reader, std::optional<QSize> box, int turns, MemoryBudget& memory, qint64 most = budget);

    // The picture as planned, while the caller holds the plan's cost; null when the
    // file does not read. The cost includes a conversion to 32 bits a pixel afterwards.
    static QImage read(QImageReader& reader, const Plan& plan);
    // The picture at `path`, reserved and read; null when it does not read or no read
    // fits what `memory` leaves, or `most` bytes.
    static QImage read(const QString& path, std::optional<QSize> box = std::nullopt,
        MemoryBudget& memory = sharedBudget(), qint64 most = budget);
    // `image` turned by `turns` quarter turns clockwise.
    static QImage turned(const QImage& image, int turns);
};

} // namespace quon
