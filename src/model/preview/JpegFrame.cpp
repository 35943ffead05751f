#include "model/preview/JpegFrame.h"

#include <QIODevice>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace quon {

namespace {

constexpr qint64 blockSide = 8;
constexpr qint64 blockBytes = 64 * 2; // 64 coefficients of two bytes
constexpr int mostComponents = 10; // the decoder refuses more

constexpr uint8_t startOfImage = 0xD8;
constexpr uint8_t endOfImage = 0xD9;
constexpr uint8_t startOfScan = 0xDA;

bool standalone(uint8_t code)
{
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

// Start-of-frame markers: C0 to CF but the table and reserved ones.
bool startsFrame(uint8_t code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Hierarchical frames, which the decoder does not take.
bool hierarchical(uint8_t code)
{
    return (code >= 0xC5 && code <= 0xC7) || (code >= 0xCD && code <= 0xCF);
}

// Arithmetic frames: their blocks take less than a bit where they are alike.
bool arithmeticCoded(uint8_t code)
{
    return code >= 0xC9 && code <= 0xCB;
}

// Progressive and lossless frames come in several scans.
bool severalScans(uint8_t code)
{
    return code == 0xC2 || code == 0xCA || code == 0xC3 || code == 0xCB;
}

qint64 roundedUp(qint64 value, qint64 step)
{
    return (value + step - 1) / step * step;
}

qint64 dividedUp(qint64 value, qint64 by)
{
    return (value + by - 1) / by;
}

// The device's bytes from where it stood, never past `reach` of them. Counted here:
// a sequential device has no position.
class Bytes {
public:
    Bytes(QIODevice& device, qint64 reach) : m_device(device), m_reach(reach), m_left(reach) { }

    qint64 taken() const { return m_reach - m_left; }

    std::optional<uint8_t> byte()
    {
        char c = 0;
        if (m_left <= 0 || !m_device.getChar(&c))
            return std::nullopt;
        --m_left;
        return uint8_t(c);
    }

    std::optional<int> word()
    {
        const std::optional<uint8_t> high = byte();
        const std::optional<uint8_t> low = byte();
        if (!high || !low)
            return std::nullopt;
        return *high << 8 | *low;
    }

    // A device may skip fewer bytes than asked before its end: it is asked again.
    bool skip(qint64 count)
    {
        if (count > m_left)
            return false;
        for (qint64 skipped = 0; skipped < count;) {
            const qint64 now = m_device.skip(count - skipped);
            if (now <= 0)
                return false;
            skipped += now;
        }
        m_left -= count;
        return true;
    }

    // The next marker's code, past stray bytes and fill bytes as the decoder goes.
    std::optional<uint8_t> marker()
    {
        for (;;) {
            std::optional<uint8_t> next = byte();
            while (next && *next != 0xFF)
                next = byte();
            while (next && *next == 0xFF)
                next = byte();
            if (!next || *next != 0)
                return next;
        }
    }

private:
    QIODevice& m_device;
    const qint64 m_reach;
    qint64 m_left;
};

// The frame header's fields after its length; none when they do not read.
std::optional<JpegFrame> frameHeader(Bytes& bytes, int length, uint8_t code)
{
    const std::optional<uint8_t> precision = bytes.byte();
    const std::optional<int> height = bytes.word();
    const std::optional<int> width = bytes.word();
    const std::optional<uint8_t> count = bytes.byte();
    if (!precision || !height || !width || !count || *height == 0 || *width == 0 || *count < 1
        || *count > mostComponents || length != 8 + 3 * *count)
        return std::nullopt;
    JpegFrame frame;
    frame.width = *width;
    frame.height = *height;
    frame.multiScan = severalScans(code);
    frame.arithmetic = arithmeticCoded(code);
    for (int i = 0; i < *count; ++i) {
        const std::optional<uint8_t> id = bytes.byte();
        const std::optional<uint8_t> sampling = bytes.byte();
        const std::optional<uint8_t> table = bytes.byte();
        if (!id || !sampling || !table)
            return std::nullopt;
        const JpegFrame::Component component {*sampling >> 4, *sampling & 0x0F};
        if (component.horizontal < 1 || component.horizontal > 4 || component.vertical < 1 || component.vertical > 4)
            return std::nullopt;
        frame.components.append(component);
    }
    return frame;
}

// A component's blocks across and down, before the frame's rows of blocks round them up.
std::pair<qint64, qint64> blocksOf(const JpegFrame& frame, const JpegFrame::Component& component)
{
    const auto widest = std::ranges::max(frame.components, {}, &JpegFrame::Component::horizontal).horizontal;
    const auto tallest = std::ranges::max(frame.components, {}, &JpegFrame::Component::vertical).vertical;
    return {dividedUp(qint64(frame.width) * component.horizontal, widest * blockSide),
        dividedUp(qint64(frame.height) * component.vertical, tallest * blockSide)};
}

} // namespace

qint64 JpegFrame::coefficientBytes() const
{
    if (!multiScan || components.isEmpty())
        return 0;
    qint64 bytes = 0;
    for (const Component& component : components) {
        const auto [across, down] = blocksOf(*this, component);
        bytes += roundedUp(across, component.horizontal) * roundedUp(down, component.vertical) * blockBytes;
    }
    return bytes;
}

qint64 JpegFrame::leastCodedBytes() const
{
    if (arithmetic || components.isEmpty())
        return 0;
    const auto [across, down] = blocksOf(*this, components.first());
    return dividedUp(across * down, 8);
}

std::optional<JpegFrame> JpegFrame::read(QIODevice& device, qint64 reach)
{
    Bytes bytes(device, reach);
    if (bytes.byte() != 0xFF || bytes.byte() != startOfImage)
        return std::nullopt;
    std::optional<JpegFrame> frame;
    for (;;) {
        const std::optional<uint8_t> code = bytes.marker();
        if (!code || *code == startOfImage || *code == endOfImage)
            return std::nullopt;
        if (standalone(*code))
            continue;
        const std::optional<int> length = bytes.word();
        if (!length || *length < 2)
            return std::nullopt;
        if (*code == startOfScan) {
            const std::optional<uint8_t> scanned = bytes.byte();
            if (!frame || !scanned || *scanned < 1)
                return std::nullopt;
            frame->multiScan = frame->multiScan || *scanned < frame->components.size();
            // The rest of the scan's header, its components and spectral selection.
            frame->headerBytes = bytes.taken() + *length - 3;
            return frame;
        }
        if (startsFrame(*code)) {
            if (frame || hierarchical(*code))
                return std::nullopt;
            frame = frameHeader(bytes, *length, *code);
            if (!frame)
                return std::nullopt;
            continue;
        }
        if (!bytes.skip(*length - 2))
            return std::nullopt;
    }
}

} // namespace quon
