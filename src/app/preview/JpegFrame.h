#pragma once

#include <QList>
#include <optional>

class QIODevice;

namespace quon {

// What a JPEG's headers tell of the memory its decoder needs beyond the picture: a
// progressive or otherwise multi-scan file makes the decoder keep the coefficients
// of the whole frame, at full size whatever the size it is read at.
struct JpegFrame {
    struct Component {
        int horizontal = 1; // sampling factors, 1 to 4
        int vertical = 1;
        bool operator==(const Component&) const = default;
    };

    int width = 0;
    int height = 0;
    QList<Component> components;
    // The first scan leaves components out, or the frame is progressive or lossless.
    bool multiScan = false;

    // The bytes the decoder's coefficient buffer takes: nothing for a single scan.
    qint64 coefficientBytes() const;

    // The headers from the device's current position up to the first scan; none when
    // they do not read as a frame the decoder takes before that scan, or lie past
    // `reach` bytes.
    static std::optional<JpegFrame> read(QIODevice& device, qint64 reach = 16 * 1024 * 1024);

    bool operator==(const JpegFrame&) const = default;
};

} // namespace quon
