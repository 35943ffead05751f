#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

namespace quon {

// Reads a PNG a row at a time and scales each row into the picture as it goes, so a
// huge PNG costs one pass over its rows and the memory of the picture it is read
// into, never that of the whole decoded file. Interlaced files are not read: their
// passes only make up a row once the whole picture is held.
class PngRows {
public:
    // Whether the file's header, read from `device` without moving it, names a
    // picture that reads row by row.
    static bool readsByRow(QIODevice& device);
    // The memory a read of a picture `width` wide into one `outputWidth` wide works
    // in beside the picture it makes.
    static qint64 workingBytes(int width, int outputWidth);
    // The picture at `device`'s position, of `stored` pixels as its header must say,
    // averaged down to `output` (no larger than it), in 32 bits (premultiplied where
    // the file has alpha); null
    // when the file is damaged, interlaced or of another size.
    static QImage read(QIODevice& device, QSize stored, QSize output);
};

} // namespace quon
