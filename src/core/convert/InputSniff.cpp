/*
 * Tells from a file's first bytes, not from its name, which picture coder fits it or whether it is
 * a PDF. read fetches the bytes and reports an errno; picture and isPdf then judge them without
 * touching the file. Lengths are checked before bytes are looked at, so a short or empty head
 * matches nothing. Callers need to look at the error before the bytes.
 */
#include "core/convert/InputSniff.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"

#include <QtEndian>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::InputSniff {

namespace {

// The length test comes first because sliced must not reach past the end of the view.
bool startsWith(QByteArrayView head, qsizetype at, QByteArrayView magic)
{
    return head.size() >= at + magic.size() && head.sliced(at, magic.size()) == magic;
}

// Does no length check of its own: the caller ensures that four bytes lie at `at`.
quint32 bigEndian32(QByteArrayView head, qsizetype at)
{
    return qFromBigEndian<quint32>(head.data() + at);
}

// An ISO base media file: "ftyp" with its major brand and compatible brands.
std::optional<Picture> heif(QByteArrayView head)
{
    if (!startsWith(head, 4, "ftyp") || head.size() < 16)
        return std::nullopt;
    // The box's stated size is cut to the bytes at hand, so a large or false size cannot lead the
    // loop past the head.
    const qsizetype boxSize = qsizetype(std::min<quint32>(bigEndian32(head, 0), quint32(head.size())));
    if (boxSize < 16)
        return std::nullopt;
    bool avif = false;
    bool heic = false;
    // The major brand at 8, the minor version at 12, compatible brands from 16.
    for (qsizetype at = 8; at + 4 <= boxSize; at += at == 8 ? 8 : 4) {
        // In a 24-byte box `at` takes 8, 16 and 20: the first step is 8 to jump over the minor
        // version.
        const QByteArrayView brand = head.sliced(at, 4);
        avif = avif || brand == "avif" || brand == "avis";
        heic = heic || brand == "heic" || brand == "heix" || brand == "hevc" || brand == "hevx" || brand == "heim"
            || brand == "heis" || brand == "mif1" || brand == "msf1";
    }
    // AVIF is asked first, since AVIF files commonly list the general brand mif1 too and would
    // otherwise pass for HEIC.
    if (avif)
        return Picture {QStringLiteral("AVIF"), QStringLiteral("avif")};
    if (heic)
        return Picture {QStringLiteral("HEIC"), QStringLiteral("heic")};
    return std::nullopt;
}

// Two letters alone could begin a text, so the header size at offset 14 must also be a known one;
// reading it takes 14 + 4 = 18 bytes.
bool bmp(QByteArrayView head)
{
    if (!startsWith(head, 0, "BM") || head.size() < 18)
        return false;
    const quint32 infoSize = qFromLittleEndian<quint32>(head.data() + 14);
    for (quint32 known : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (infoSize == known)
            return true;
    }
    return false;
}

bool ico(QByteArrayView head)
{
    // The length is given because a view made from a bare literal ends at its first NUL, which
    // here would leave it empty and matching everything.
    return startsWith(head, 0, QByteArrayView("\0\0\1\0", 4)) && head.size() >= 6
        && qFromLittleEndian<quint16>(head.data() + 4) > 0;
}

} // namespace

std::optional<Picture> picture(QByteArrayView head)
{
    const auto kind = [](const char* coder, const char* extension) {
        return Picture {QString::fromLatin1(coder), QString::fromLatin1(extension)};
    };
    if (startsWith(head, 0, "\xFF\xD8\xFF"))
        return kind("JPEG", "jpg");
    if (startsWith(head, 0, "\x89PNG\r\n\x1A\n"))
        return kind("PNG", "png");
    if (startsWith(head, 0, "GIF87a") || startsWith(head, 0, "GIF89a"))
        return kind("GIF", "gif");
    // RIFF also holds sound and video, so the type at offset 8 decides; the size between the two
    // is not looked at.
    if (startsWith(head, 0, "RIFF") && startsWith(head, 8, "WEBP"))
        return kind("WEBP", "webp");
    if (startsWith(head, 0, QByteArrayView("II*\0", 4)) || startsWith(head, 0, QByteArrayView("MM\0*", 4))
        || startsWith(head, 0, QByteArrayView("II+\0", 4)) || startsWith(head, 0, QByteArrayView("MM\0+", 4)))
        return kind("TIFF", "tif");
    if (bmp(head))
        return kind("BMP", "bmp");
    if (startsWith(head, 0, QByteArrayView("\0\0\0\x0CjP  \r\n\x87\n", 12)))
        return kind("JP2", "jp2");
    if (startsWith(head, 0, "\xFF\x4F\xFF\x51"))
        return kind("J2K", "j2k");
    if (ico(head))
        return kind("ICO", "ico");
    return heif(head);
}

bool isPdf(QByteArrayView head)
{
    // The marker may stand anywhere in the first headSize bytes, not just at the start.
    return head.first(std::min(head.size(), headSize)).indexOf("%PDF-") >= 0;
}

Head read(const QString& path)
{
    Head head;
    const UniqueFd fd(::open(FileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info { };
    // Asking the open descriptor, not the path, makes sure the file examined is the one read
    // below.
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
        head.error = errno;
        return head;
    }
    if (!S_ISREG(info.st_mode)) {
        head.error = EINVAL;
        return head;
    }
    head.bytes.resize(headSize);
    qsizetype filled = 0;
    while (filled < headSize) {
        const ssize_t got = ::read(fd.get(), head.bytes.data() + filled, size_t(headSize - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // The buffer still has its full length here, filled only in part.
            head.error = errno;
            return head;
        }
        // End of file: a 300-byte file gives 300 bytes and no error.
        if (got == 0)
            break;
        filled += got;
    }
    head.bytes.truncate(filled);
    return head;
}

} // namespace quon::InputSniff
