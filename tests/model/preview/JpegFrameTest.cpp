/*
 * Checks what JpegFrame learns from a JPEG's headers without decoding the picture: its size,
 * whether it takes several scans, how much memory the coefficients need and how little coded data
 * its blocks can have. Most samples are built in memory by headers(), so a few hundred bytes can
 * claim a huge picture, and go through the local read(). Expected numbers are written as block
 * counts to show where they come from. The last test compares the result with Qt's own reader on
 * files from the picture fixtures.
 */
#include "model/preview/JpegFrame.h"
#include "support/JpegHeaders.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;
using namespace quon::test::jpeg;

namespace {

// The reach limits how many bytes from the start may be searched for the headers; 1 MiB is far
// more than the samples here need.
std::optional<JpegFrame> read(const QByteArray& bytes, qint64 reach = 1 << 20)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return JpegFrame::read(buffer, reach);
}

// Horizontal and vertical sampling factors: luma at full size, both chroma components at half the
// width and height.
const QList<JpegFrame::Component> colour420 {{2, 2}, {1, 1}, {1, 1}};

// Blocks are 8 by 8 pixels with 64 coefficients of two bytes, hence 128. A component's blocks are
// rounded up to a multiple of its sampling factor: 1000 pixels make 125 luma blocks, which become
// 126 at factor 2, and the chroma's 500 pixels make 63. A baseline file with all components in one
// scan needs none of this kept, so it counts 0.
TEST(JpegFrame, CountsTheCoefficientsThatOnlySeveralScansKeep)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool multiScan;
        qint64 coefficients;
    } cases[] = {
        {"baseline", headers(0xC0, 65500, 65500, colour420, 3), false, 0},
        // Luma 8,188 blocks square, each chroma 4,094, 128 bytes a block: the 12 GB of a 604-byte file.
        {"progressive", headers(0xC2, 65500, 65500, colour420, 1), true, (8188ll * 8188 + 2 * 4094ll * 4094) * 128},
        {"progressive grey", headers(0xC2, 1000, 1000, {{1, 1}}, 1), true, 125ll * 125 * 128},
        {"one component a scan", headers(0xC0, 1000, 1000, colour420, 1), true, (126ll * 126 + 2 * 63ll * 63) * 128},
        {"arithmetic progressive", headers(0xCA, 16, 8, {{1, 1}, {1, 1}, {1, 1}}, 3), true, 3 * 2 * 1 * 128},
        {"lossless", headers(0xC3, 16, 16, {{1, 1}}, 1), true, 4 * 128},
        {"stray and fill bytes", headers(0xC2, 1000, 1000, {{1, 1}}, 1).insert(2, "junk\xFF\xFF\xFF"), true,
            125ll * 125 * 128},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const std::optional<JpegFrame> frame = read(sample.bytes);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->multiScan, sample.multiScan);
        EXPECT_EQ(frame->coefficientBytes(), sample.coefficients);
    }
}

// The bound is one bit for each block of the first component, rounded up to whole bytes: 125 by
// 125 blocks are 15,625 bits, or 1,954 bytes. When the first component is the subsampled one, its
// smaller count of 63 by 63 is used, giving 497.
TEST(JpegFrame, CountsTheLeastDataItsBlocksTake)
{
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 least;
    } cases[] = {
        // A bit for each of 8,188 by 8,188 luma blocks: 8 MB that a 600-byte file claiming this size lacks.
        {"baseline", headers(0xC0, 65500, 65500, colour420, 3), 8188ll * 8188 / 8},
        {"progressive grey", headers(0xC2, 1000, 1000, {{1, 1}}, 1), (125 * 125 + 7) / 8},
        {"first component subsampled", headers(0xC0, 1000, 1000, {{1, 1}, {2, 2}}, 2), (63 * 63 + 7) / 8},
        // Alike blocks take less than a bit each.
        {"arithmetic", headers(0xC9, 65500, 65500, colour420, 3), 0},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const std::optional<JpegFrame> frame = read(sample.bytes);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->leastCodedBytes(), sample.least);
        // The headers run up to the sixteen bytes of coded data after them.
        EXPECT_EQ(frame->headerBytes, sample.bytes.size() - 16);
    }
}

TEST(JpegFrame, HeadersTheDecoderWouldRefuseGiveNoFrame)
{
    const QByteArray good = headers(0xC2, 100, 100, colour420, 1);
    const qsizetype frameAt = good.indexOf("\xFF\xC2");
    const qsizetype scanAt = good.indexOf("\xFF\xDA");
    QByteArray twoFrames = good;
    // Copies the whole frame segment: two marker bytes, eight of fixed fields including the
    // length, and three for each of the three components.
    twoFrames.insert(scanAt, good.mid(frameAt, 8 + 3 * 3 + 2));
    const struct {
        const char* name;
        QByteArray bytes;
        // Samples that leave this out get the usual reach; the last one stops right before the
        // frame marker.
        qint64 reach = 1 << 20;
    } cases[] = {
        {"not a JPEG", "GIF89a" + good},
        {"cut in the frame", good.left(frameAt + 9)},
        {"cut before the scan", good.left(scanAt)},
        {"two frames", twoFrames},
        {"a scan before any frame", "\xFF\xD8" + good.mid(scanAt)},
        {"height left to a later marker", headers(0xC2, 100, 0, colour420, 1)},
        {"sampling factor 0", headers(0xC2, 100, 100, {{0, 1}}, 1)},
        {"sampling factor 5", headers(0xC2, 100, 100, {{5, 1}}, 1)},
        {"eleven components", headers(0xC2, 100, 100, QList<JpegFrame::Component>(11), 1)},
        {"hierarchical", headers(0xC5, 100, 100, colour420, 3)},
        {"end before any scan", "\xFF\xD8\xFF\xD9" + good.mid(2)},
        {"a length below 2", bytes({0xFF, 0xD8, 0xFF, 0xE1, 0, 1}) + good.mid(2)},
        {"a segment running past the end", "\xFF\xD8\xFF\xE1\xFF\xFF" + QByteArray(100, 'x')},
        {"the frame out of reach", good, frameAt},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(read(sample.bytes, sample.reach), std::nullopt);
    }
}

TEST(JpegFrame, ReadsWhatAnEncoderWrote)
{
    const test::TempDir dir;
    for (const auto scans : {test::pictures::JpegScans::baseline, test::pictures::JpegScans::progressive}) {
        const QString path = test::pictures::hugeJpegHeader(dir.path(), scans);
        ASSERT_FALSE(path.isEmpty());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<JpegFrame> frame = JpegFrame::read(file);
        ASSERT_TRUE(frame);
        // Qt reads the size independently, so width and height swapped or misread would show here.
        EXPECT_EQ(QSize(frame->width, frame->height), QImageReader(path).size());
        EXPECT_EQ(frame->multiScan, scans == test::pictures::JpegScans::progressive);
    }
}

} // namespace
