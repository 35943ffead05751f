/*
 * Checks how a file's kind is told from its first bytes alone. The first two tests hand over byte
 * arrays, which must give an ImageMagick coder name or nothing, and a yes or no for PDF. The last
 * one checks how those bytes are read from disk, including paths that are no regular file.
 */
#include "core/convert/InputSniff.h"
#include "StreamText.h"
#include "core/base/FileName.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

TEST(InputSniff, NamesTheCoderOfAllowedPicturesOnly)
{
    struct Case {
        QByteArray head;
        std::optional<QString> coder;
    };
    // Heads with NUL bytes inside need their length given, since a bare literal ends at its first
    // NUL: the PNG case is just the 8 signature bytes. Literals are split after \x1c because the f
    // of "ftyp" would otherwise count as a hex digit. A box may claim more than the head holds:
    // 0x1c is 28, with 24 bytes given. Still refused are an icon with no images, an ftyp box of 8
    // bytes without a brand, and one of absurd size.
    const Case cases[] = {
        {QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), u"JPEG"_s},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", u"PNG"_s},
        {"GIF89a\x01\0", u"GIF"_s},
        {QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), u"WEBP"_s},
        {QByteArray("II*\0\x08\0\0\0", 8), u"TIFF"_s},
        {QByteArray("MM\0*\0\0\0\x08", 8), u"TIFF"_s},
        {QByteArray("BM\x8a\x30\0\0\0\0\0\0\x8a\0\0\0\x7c\0\0\0", 18), u"BMP"_s},
        {QByteArray("\0\0\0\x1c"
                    "ftypheic\0\0\0\0mif1heic",
             24),
            u"HEIC"_s},
        {QByteArray("\0\0\0\x1c"
                    "ftypavif\0\0\0\0avifmif1",
             24),
            u"AVIF"_s},
        // A generic HEIF brand that lists AVIF among its compatible brands is AVIF.
        {QByteArray("\0\0\0\x18"
                    "ftypmif1\0\0\0\0avif",
             20),
            u"AVIF"_s},
        {QByteArray("\0\0\0\x0CjP  \r\n\x87\n\0\0", 14), u"JP2"_s},
        {QByteArray("\xFF\x4F\xFF\x51\0\x2F", 6), u"J2K"_s},
        {QByteArray("\0\0\1\0\1\0\x10\x10", 8), u"ICO"_s},
        // Never read by ImageMagick: scripts, vector formats, documents, text.
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"/etc/passwd\"/></svg>", std::nullopt},
        {"%!PS-Adobe-3.0\n", std::nullopt},
        {"%PDF-1.7\n", std::nullopt},
        {"<?xml version=\"1.0\"?><image><read filename=\"x\"/></image>", std::nullopt},
        {"push graphic-context\nviewbox 0 0 1 1\n", std::nullopt},
        {"just text named .jpg", std::nullopt},
        {"BMnot a bitmap header", std::nullopt},
        {QByteArray("\0\0\1\0\0\0", 6), std::nullopt},
        {QByteArray("\0\0\0\x08"
                    "ftyp",
             8),
            std::nullopt},
        {QByteArray("\xff\xff\xff\xff"
                    "ftypheic",
             12),
            std::nullopt},
        {QByteArray(), std::nullopt},
    };
    for (const Case& c : cases) {
        // Only the coder is compared. The head is printed as hex because most cases hold
        // unprintable bytes.
        const std::optional<InputSniff::Picture> picture = InputSniff::picture(c.head);
        EXPECT_EQ(picture ? std::optional(picture->coder) : std::nullopt, c.coder) << c.head.toHex().constData();
    }
}

TEST(InputSniff, PdfHeaderWithinTheFirstKilobyte)
{
    EXPECT_TRUE(InputSniff::isPdf("%PDF-1.4\n"));
    EXPECT_TRUE(InputSniff::isPdf(QByteArray(QByteArray(1000, ' ') + "%PDF-1.4")));
    // After 1000 blanks the header ends at byte 1008, inside the first 1024. After 1020 it would
    // run to byte 1028 and no longer counts.
    EXPECT_FALSE(InputSniff::isPdf(QByteArray(QByteArray(1020, ' ') + "%PDF-1.4")));
    EXPECT_FALSE(InputSniff::isPdf("%!PS-Adobe-3.0 named report.pdf"));
}

TEST(InputSniff, ReadsRegularFilesOnlyAndNeverBlocks)
{
    const TempDir dir;
    // The file is longer than a head, so the size below shows that reading stops at headSize.
    const QString file = dir.write(u"a.png"_s, QByteArray(3000, 'x'));
    ASSERT_EQ(::mkfifo(FileName::encode(dir.file(u"x.png"_s)).constData(), 0644), 0);
    EXPECT_EQ(InputSniff::read(file).bytes.size(), InputSniff::headSize);
    // Opening a FIFO without a writer would block without O_NONBLOCK.
    EXPECT_EQ(InputSniff::read(dir.file(u"x.png"_s)).error, EINVAL);
    // A folder can be opened for reading without an error, so it has to be turned away by its
    // type.
    EXPECT_EQ(InputSniff::read(dir.path()).error, EINVAL);
    // Here the open itself fails, and its own error number is passed on.
    EXPECT_EQ(InputSniff::read(dir.file(u"missing.png"_s)).error, ENOENT);
}
