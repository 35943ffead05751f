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
    bool arithmetic = false; // coded arithmetically rather than by Huffman codes
    qint64 headerBytes = 0; // from the start up to the first scan's coded data

    // The bytes the decoder's coefficient buffer takes: nothing for a single scan.
    qint64 coefficientBytes() const;
    // The fewest bytes of coded data that can hold the frame's blocks: a Huffman code
    // takes at least a bit, and every block of the first component needs one. A file
    // far shorter is a claim of a size the data is not there for, whose decode would
    // be spent filling the missing blocks grey.
    qint64 leastCodedBytes() const;

    // The headers from the device's current position up to the first scan; none when
    // they do not read as a frame the decoder takes before that scan, or lie past
    // `reach` bytes.
    static std::optional<JpegFrame> read(QIODevice& device, qint64 reach = 16 * 1024 * 1024);

    bool operator==(const JpegFrame&) const = default;
};

} // namespace quon
