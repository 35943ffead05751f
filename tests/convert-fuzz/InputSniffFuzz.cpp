// Feeds the converters' input sniff random and mutated heads of pictures and
// of what must never pass as one, until the given number of seconds has
// passed. The sanitizers turn a read past the head into a crash; a coder
// named must be one of the allowed ones, and a head must name the same coder
// whatever follows the bytes it was judged by.
#include "core/convert/InputSniff.h"
#include "support/FuzzLoop.h"

#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;

namespace {

std::vector<QByteArray> seeds()
{
    return {
        QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11),
        QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
        "GIF89a",
        QByteArray("RIFF\0\0\0\0WEBPVP8L", 16),
        QByteArray("II*\0\x08\0\0\0", 8),
        QByteArray("BM\0\0\0\0\0\0\0\0\0\0\0\0\x28\0\0\0", 18),
        QByteArray("\0\0\0\x1c"
                   "ftypheic\0\0\0\0mif1heic",
            24),
        QByteArray("\0\0\0\x20"
                   "ftypmif1\0\0\0\0avifmiafMA1B",
            28),
        QByteArray("\0\0\0\x0CjP  \r\n\x87\n", 12),
        QByteArray("\xFF\x4F\xFF\x51", 4),
        QByteArray("\0\0\1\0\1\0", 6),
        "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
        "%!PS-Adobe-3.0",
        "%PDF-1.7",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces
        = {"ftyp", "avif", "heic", "mif1", "RIFF", "WEBP", "BM", "%PDF-", QByteArray("\0\0\0", 3), "\xFF", "\x0C"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

void check(QByteArrayView head)
{
    static const QSet<QString> allowed {QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("GIF"),
        QStringLiteral("WEBP"), QStringLiteral("TIFF"), QStringLiteral("BMP"), QStringLiteral("HEIC"),
        QStringLiteral("AVIF"), QStringLiteral("JP2"), QStringLiteral("J2K"), QStringLiteral("ICO")};
    const std::optional<InputSniff::Picture> picture = InputSniff::picture(head);
    InputSniff::isPdf(head);
    if (picture && !allowed.contains(picture->coder)) {
        std::fprintf(stderr, "fuzz-input-sniff: %s named %s\n", head.toByteArray().toHex().constData(),
            qPrintable(picture->coder));
        std::abort();
    }
    // The converter reads at most headSize bytes: what lies past them must not count.
    if (head.size() > InputSniff::headSize && InputSniff::picture(head.first(InputSniff::headSize)) != picture) {
        std::fprintf(
            stderr, "fuzz-input-sniff: %s judged by more than its head\n", head.toByteArray().toHex().constData());
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 2048, mutate,
        [](const QByteArray& input, std::mt19937&) { check(test::ExactBytes(input).view()); });
    std::printf("fuzz-input-sniff: %lld heads sniffed without a fault\n", runs);
    return 0;
}
