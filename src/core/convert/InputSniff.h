#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quon::InputSniff {

// A picture format a converter may read: ImageMagick's coder for it, which
// is named explicitly so that neither the file's name nor its bytes choose
// another, and the extension its private link gets.
struct Picture {
    QString coder;
    QString extension;
    bool operator==(const Picture&) const = default;
};

// Bytes enough for every test below.
constexpr qsizetype headSize = 1024;

// JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC/HEIF, AVIF, JPEG 2000 or ICO by the
// file's first bytes; anything else (SVG, PostScript, PDF, scripts, text) is none.
std::optional<Picture> picture(QByteArrayView head);
// A PDF header where Ghostscript looks for one, so that PostScript is never run.
bool isPdf(QByteArrayView head);

// The first headSize bytes of a regular file, links followed; opened without
// blocking so that a FIFO never hangs the batch. `error`: errno of the failed
// open or read, or EINVAL for anything but a regular file.
struct Head {
    QByteArray bytes;
    int error = 0;
};
Head read(const QString& path);

} // namespace quon::InputSniff
