/*
 * Makes picture files by running command-line tools and short Python scripts through the shell.
 * Each function builds a command, quotes the paths in it for the shell and hands it to one helper,
 * which turns the outcome into a path or an empty string. Some fixtures start from a smaller
 * picture made first, and stop early when that one failed. The files stay in the caller's folder,
 * and a second call with the same name writes over the first.
 */
#include "support/PictureFixtures.h"

#include "support/Shell.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace quon::test::pictures {

namespace {

// Both checks are needed: a shell redirection creates its target even when the tool then fails, so
// the file alone proves nothing.
QString made(const QString& path, const QString& command)
{
    const ShellResult result = shell(command);
    return result.status == 0 && QFile::exists(path) ? path : QString();
}

// The script sees `path` as sys.argv[1], so the target need not be pasted into the Python source.
QString python(const QString& path, const QString& script)
{
    return made(path, u"/usr/bin/python3 -c "_s + shellQuote(script) + u' ' + shellQuote(path));
}

} // namespace

QString marked(const QString& folder, const QString& name, int width, int height)
{
    const QString path = folder + u'/' + name;
    const QString size = u"%1x%2"_s.arg(width).arg(height);
    // Coordinates count from 0, so a width of 300 draws to x = 299. The green line starts at y =
    // 1, which leaves the corner pixel red.
    return made(path,
        u"convert -size %1 xc:blue -fill red -draw 'line 0,0 %2,0' -fill lime -draw 'line 0,1 0,%3' %4"_s.arg(size)
            .arg(width - 1)
            .arg(height - 1)
            .arg(shellQuote(path)));
}

QString orientedJpeg(const QString& folder)
{
    const QString path = marked(folder, u"oriented.jpg"_s, 300, 200);
    if (path.isEmpty())
        return {};
    // The # makes exiftool take 6 as the raw tag value rather than as a description. Only the tag
    // changes; the stored pixels stay 300 by 200.
    return made(path, u"exiftool -q -overwrite_original -Orientation#=6 "_s + shellQuote(path));
}

QString animatedGif(const QString& folder, int frames)
{
    const QString path = folder + u"/animated.gif"_s;
    QString command = u"convert -delay 10 -loop 0"_s;
    // The red level steps by 20 and wraps, so neighbouring frames always differ: frame 12 has 240,
    // frame 13 has 260 % 256 = 4.
    for (int frame = 0; frame < frames; ++frame)
        command += u" -size 40x30 xc:'rgb(%1,0,0)'"_s.arg(frame * 20 % 256);
    return made(path, command + u' ' + shellQuote(path));
}

QString pngBomb(const QString& folder, int side, std::optional<int> rows)
{
    // A row is one filter byte and four bytes per pixel, with at most 100,000 pixels so that the
    // row held in memory stays small. A side of 30,000 with 200 rows packs about 24 MB of zeros,
    // while the header still claims all 30,000 rows. The file is named after `side` alone, so
    // calls that differ only in `rows` share one file.
    return python(folder + u"/bomb-%1.png"_s.arg(side),
        uR"(import struct, sys, zlib
side = %1
rows = %2
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
packer = zlib.compressobj(9)
row = bytes(1 + 4 * min(side, 100000))
data = b''.join(packer.compress(row) for _ in range(rows)) + packer.flush()
with open(sys.argv[1], 'wb') as out:
    out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 6, 0, 0, 0))
              + chunk(b'IDAT', data) + chunk(b'IEND', b''))
)"_s.arg(side)
            .arg(rows.value_or(side)));
}

QString hugeJpegHeader(const QString& folder, JpegScans scans, JpegLength length)
{
    const bool progressive = scans == JpegScans::progressive;
    QString small = marked(folder, u"small.jpg"_s, 64, 64);
    // jpegtran rewrites the same picture with a progressive frame header, whose marker is FF C2
    // instead of FF C0; the script below searches for that marker.
    if (progressive && !small.isEmpty()) {
        const QString scanned = folder + u"/small-progressive.jpg"_s;
        small = made(scanned, u"jpegtran -progressive %1 > %2"_s.arg(shellQuote(small), shellQuote(scanned)));
    }
    if (small.isEmpty())
        return {};
    const bool padded = length == JpegLength::padded;
    const QString name
        = u"/huge-%1%2.jpg"_s.arg(progressive ? u"progressive"_s : u"baseline"_s, padded ? u"-padded"_s : QString());
    // From the marker on come two marker bytes, two of length and one of precision, so height and
    // width are the four bytes at offsets 5 to 8. The file is extended to 9,437,184 bytes when
    // padded; otherwise the minimum is 0 and max() keeps its own length.
    return python(folder + name,
        uR"(import struct, sys
data = bytearray(open('%1', 'rb').read())
at = data.find(b'%2')
data[at + 5:at + 9] = struct.pack('>HH', 65500, 65500)
with open(sys.argv[1], 'wb') as out:
    out.write(data)
    out.truncate(max(len(data), %3))
)"_s.arg(small, progressive ? u"\\xff\\xc2"_s : u"\\xff\\xc0"_s)
            .arg(padded ? 9 * 1024 * 1024 : 0));
}

QString bandedJpeg(const QString& folder, const QString& name, int width, int height)
{
    const QString path = folder + u'/' + name;
    // Sixteen rows are prepared and each is written 300 times in turn, so the pattern needs little
    // memory at any height. A colour follows from column plus band, modulo 8: column 1 in band 1
    // gives c = 2, which is (74, 182, 197). The last column is cut to fit, so a width of 1200 has
    // columns of 500, 500 and 200.
    const QString rows = uR"(import sys
width, height = %1, %2
out = sys.stdout.buffer
out.write(b'P6\n%d %d\n255\n' % (width, height))
rows = []
for band in range(16):
    row = bytearray()
    for x in range(0, width, 500):
        c = (x // 500 + band) % 8
        row += bytes([(c * 37) % 256, (c * 91) % 256, (255 - c * 29) % 256]) * min(500, width - x)
    rows.append(bytes(row))
for y in range(height):
    out.write(rows[(y // 300) % 16])
)"_s.arg(width)
                             .arg(height);
    return made(path, u"/usr/bin/python3 -c %1 | cjpeg -quality 60 > %2"_s.arg(shellQuote(rows), shellQuote(path)));
}

QString truncated(const QString& folder, const QString& path, qint64 keep, const QString& name)
{
    const QString cut = folder + u'/' + name;
    // A `keep` beyond the end copies the whole file. `name` must not be the source itself, since
    // the shell empties the target before head reads.
    return made(cut, u"head -c %1 %2 > %3"_s.arg(keep).arg(shellQuote(path), shellQuote(cut)));
}

QString longSvg(const QString& folder, int points)
{
    // The remainders keep each point inside the 1000 by 1000 canvas: point 1000 is L3,9. As 997
    // and 991 are different primes, no point repeats within the first 988,027.
    return python(folder + u"/long.svg"_s, uR"(import sys
points = ' '.join('L%d,%d' % (i % 997, i % 991) for i in range(%1))
open(sys.argv[1], 'w').write('<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">'
                             '<path d="M0,0 ' + points + '" stroke="black" fill="none"/></svg>')
)"_s.arg(points));
}

QString entitySvg(const QString& folder)
{
    // Each entity from e1 to e9 refers ten times to the one before, so the single &e9; in the text
    // stands for 10^9 copies of "lol", 3,000,000,000 characters, from a file of a few hundred
    // bytes.
    return python(folder + u"/entities.svg"_s, uR"(import sys
lines = ['<!ENTITY e0 "lol">'] + ['<!ENTITY e%d "%s">' % (i, ('&e%d;' % (i - 1)) * 10) for i in range(1, 10)]
open(sys.argv[1], 'w').write('<?xml version="1.0"?><!DOCTYPE svg [' + ''.join(lines) + ']>'
                             '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><text>&e9;</text></svg>')
)"_s);
}

} // namespace quon::test::pictures
