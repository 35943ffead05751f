#include "model/preview/JpegScaled.h"
#include "support/PictureFixtures.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// Read at `divisor` into `output`, or into the size the divisor decodes at.
QImage readScaled(const QByteArray& bytes, QSize stored, int divisor, qint64 memory = 64 << 20,
    std::optional<QSize> output = std::nullopt)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return JpegScaled::read(buffer, stored, divisor, output.value_or(JpegScaled::scaledSize(stored, divisor)), memory);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest difference of a colour channel between two pictures of one size.
int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

TEST(JpegScaled, EveryKindReadsAtEachScaleAsQtReadsItWhole)
{
    const test::TempDir dir;
    // Gradients across and down, which scaling leaves alike: each scaled pixel is compared with Qt's.
    const QString bands = dir.path() + u"/bands.png"_s;
    ASSERT_EQ(test::shell(u"convert -size 203x97 gradient:red-blue \\( -size 97x203 gradient:lime-black -rotate 90 \\) "
                          u"-compose plus -composite %1"_s.arg(test::shellQuote(bands)))
                  .status,
        0);
    const struct {
        const char* name;
        const char* options;
    } kinds[] = {
        {"baseline 4:2:0", "-sampling-factor 2x2"},
        {"baseline 4:4:4", "-sampling-factor 1x1"},
        {"progressive", "-interlace JPEG"},
        {"grey", "-colorspace Gray"},
        // Stored as inverted inks under Adobe's marker: read plain, they would come out as their negative.
        {"CMYK", "-colorspace CMYK"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString path = dir.path() + u"/kind.jpg"_s;
        ASSERT_EQ(test::shell(u"convert %1 %2 -quality 95 %3"_s.arg(
                                  test::shellQuote(bands), QString::fromUtf8(kind.options), test::shellQuote(path)))
                      .status,
            0);
        const QImage qts = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(qts.size(), QSize(203, 97));
        for (const int divisor : {1, 2, 4, 8}) {
            SCOPED_TRACE(divisor);
            const QImage ours = readScaled(contentOf(path), qts.size(), divisor);
            // Rounded up, as the decoder makes it.
            ASSERT_EQ(ours.size(), QSize((203 + divisor - 1) / divisor, (97 + divisor - 1) / divisor));
            EXPECT_EQ(ours.format(), QImage::Format_RGB32);
            const QImage expected = qts.scaled(ours.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LE(worstDifference(ours, expected), divisor == 1 ? 3 : 24);
            // Smaller than the decoded size, and not by a whole factor: the decoded rows are averaged into it.
            const QSize smaller(ours.width() * 2 / 3, ours.height() * 3 / 5);
            const QImage averaged = readScaled(contentOf(path), qts.size(), divisor, 64 << 20, smaller);
            ASSERT_EQ(averaged.size(), smaller);
            EXPECT_LE(
                worstDifference(averaged, ours.scaled(smaller, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 24);
        }
    }
}

TEST(JpegScaled, DamagedFilesReadAsFarAsTheyGoAndOthersGiveNothing)
{
    const test::TempDir dir;
    const QString path = test::pictures::marked(dir.path(), u"marked.jpg"_s, 400, 300);
    const QString progressive = dir.path() + u"/progressive.jpg"_s;
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(test::shell(u"convert %1 -interlace JPEG %2"_s.arg(test::shellQuote(path), test::shellQuote(progressive)))
                  .status,
        0);
    const QByteArray whole = contentOf(path);
    const QSize stored(400, 300);
    // Cut in its data, the rest reads as the decoder fills it.
    EXPECT_EQ(readScaled(whole.left(whole.size() * 2 / 3), stored, 2).size(), QSize(200, 150));
    const struct {
        const char* name;
        QByteArray bytes;
        QSize stored;
        int divisor = 1;
        qint64 memory = 64 << 20;
        std::optional<QSize> output = std::nullopt;
    } refused[] = {
        {"not a JPEG", "GIF89a" + whole.mid(6), stored},
        {"cut in its headers", whole.left(100), stored},
        {"another size than asked for", whole, QSize(300, 400)},
        {"a scale the decoder has no transform for", whole, stored, 3},
        {"larger than the scale decodes", whole, stored, 2, 64 << 20, QSize(200, 151)},
        // 50 by 38 blocks for each of three components: far more than the memory allowed.
        {"progressive coefficients over the memory", contentOf(progressive), stored, 8, 100'000},
    };
    for (const auto& sample : refused) {
        SCOPED_TRACE(sample.name);
        EXPECT_TRUE(readScaled(sample.bytes, sample.stored, sample.divisor, sample.memory, sample.output).isNull());
    }
    EXPECT_EQ(readScaled(contentOf(progressive), stored, 8, 2 << 20).size(), QSize(50, 38));
}

} // namespace
