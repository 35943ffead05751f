#pragma once

#include <QString>
#include <optional>

namespace quon::test {

// Picture and PDF files made at test time with ImageMagick, Python, exiftool and
// qpdf, in `folder`; each returns the new file's path, or an empty string when
// its tool failed.
namespace pictures {

// A picture of `width` by `height` pixels whose top row is red, its left column
// green and the rest blue, in the format of `name`'s extension.
QString marked(const QString& folder, const QString& name, int width, int height);
// A JPEG stored 300 wide and 200 high whose Exif orientation 6 shows it turned a
// quarter clockwise.
QString orientedJpeg(const QString& folder);
// An animated GIF of `frames` frames of 40 by 30 pixels.
QString animatedGif(const QString& folder, int frames);
// A PNG whose header claims `side` by `side` RGBA pixels, with `rows` rows of zeros as
// its data (all of them when none is given), compressed to a few kilobytes.
QString pngBomb(const QString& folder, int side, std::optional<int> rows = 200);
// A JPEG whose frame header claims 65,500 by 65,500 pixels over the data of a small
// picture; progressive or baseline, each some 600 bytes, far too short for the
// blocks it claims. Padded, a sparse tail after its end grows it to 9 MB, as long as
// the least data of that size can be, so that only its size tells against it.
enum class JpegScans { baseline, progressive };
enum class JpegLength { asMade, padded };
QString hugeJpegHeader(
    const QString& folder, JpegScans scans = JpegScans::baseline, JpegLength length = JpegLength::asMade);
// A baseline JPEG of `width` by `height` pixels of coloured bands and columns, made a
// row at a time so that no program holds the whole picture.
QString bandedJpeg(const QString& folder, const QString& name, int width, int height);
// The first `keep` bytes of `path`, as `name`.
QString truncated(const QString& folder, const QString& path, qint64 keep, const QString& name);
// An SVG path of `points` points; and one whose entities nest ten deep.
QString longSvg(const QString& folder, int points);
QString entitySvg(const QString& folder);

} // namespace pictures
} // namespace quon::test
