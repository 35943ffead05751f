/*
 * Gathers what can be told about a picture file into titled sections of key and value rows, and
 * renders them as plain text. Loading starts with what the file system and the file name give,
 * which works for a file that is no picture or is missing. Only when the reader recognises the
 * content do the format, the picture's own rows and the embedded metadata follow. Metadata groups
 * pass through one ordering step that drops the empty ones, so their producers may return groups
 * without rows.
 */
#include "model/preview/ImageInfo.h"

#include "model/preview/ImageDecoder.h"
#include "model/preview/ImageMetadata.h"

#include <QColorSpace>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMimeDatabase>
#include <algorithm>
#include <sys/stat.h>

namespace quon {

namespace {

const QString datePattern = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// The fixed pattern keeps the order day, month, year whatever the locale; the time is converted to
// the local zone first.
QString date(const QDateTime& when)
{
    return QLocale().toString(when.toLocalTime(), datePattern);
}

// The Exif number of the orientation the reader applies.
int exifOrientation(QImageIOHandler::Transformations transformation)
{
    // Qt's transformations are combined flags: 180 degrees is mirror plus flip, 270 is those plus
    // the quarter turn. The seven cases and none therefore cover each combination.
    switch (int(transformation)) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return 1;
    }
}

// `path` is the file that is examined, `shownAs` only the text of the first row.
QList<ImageInfo::Row> fileRows(const QString& path, const QString& shownAs)
{
    //: Image information: row label
    QList<ImageInfo::Row> rows {{ImageInfo::tr("Path"), shownAs}};
    const QFileInfo file(path);
    // Matched by the name alone, without opening the file, so these rows appear even for a file
    // that does not exist. An unknown suffix gives the default type, which is left out.
    if (!file.suffix().isEmpty()) {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName(), QMimeDatabase::MatchExtension);
        if (type.isValid() && !type.isDefault()) {
            //: Image information: row label
            rows.append({ImageInfo::tr("Kind"), type.comment().isEmpty() ? type.name() : type.comment()});
            //: Image information: row label, the file's type
            rows.append({ImageInfo::tr("Type"), type.name()});
        }
    }
    if (!file.exists())
        return rows;
    //: Image information: the size row's value; %1 is the number of bytes with the locale's grouping
    const QString bytes = ImageInfo::tr("%1 bytes").arg(QLocale().toString(file.size()));
    //: Image information: row label
    rows.append({ImageInfo::tr("Size"), bytes});
    // Not every file system records a creation time; the row is then missing.
    if (const QDateTime born = file.birthTime(); born.isValid())
        //: Image information: row label
        rows.append({ImageInfo::tr("Created"), date(born)});
    if (const QDateTime modified = file.lastModified(); modified.isValid())
        //: Image information: row label
        rows.append({ImageInfo::tr("Modified"), date(modified)});
    return rows;
}

// The header's rows under the names picture tools give them, in key order.
QList<ImageInfo::Row> imageRows(QImageReader& reader, const QString& path)
{
    QList<ImageInfo::Row> rows;
    // Width and height are as shown upright: a picture stored 4000 by 3000 with a quarter turn
    // gives 3000 by 4000.
    const QSize size = ImageDecoder::orientedSize(reader);
    if (size.isValid()) {
        rows.append({QStringLiteral("PixelWidth"), QString::number(size.width())});
        rows.append({QStringLiteral("PixelHeight"), QString::number(size.height())});
    }
    if (reader.transformation() != QImageIOHandler::TransformationNone)
        rows.append({QStringLiteral("Orientation"), QString::number(exifOrientation(reader.transformation()))});
    // Resolution and colour profile come with the pixels: a small read gives them.
    const QImage sample = ImageDecoder::read(path, QSize(64, 64));
    // The sample is null when the pixels do not decode or no read fits the shared budget; the rows
    // from the header stay.
    if (!sample.isNull()) {
        rows.append({QStringLiteral("Depth"), QString::number(sample.depth())});
        rows.append({QStringLiteral("HasAlpha"), sample.hasAlphaChannel() ? QStringLiteral("1") : QStringLiteral("0")});
        if (sample.dotsPerMeterX() > 0 && sample.dotsPerMeterY() > 0) {
            // Dots per metre to dots per inch, 0.0254 m each: 2835 gives 72.009, shown as 72.
            rows.append({QStringLiteral("DPIWidth"), QString::number(qRound(sample.dotsPerMeterX() * 0.0254))});
            rows.append({QStringLiteral("DPIHeight"), QString::number(qRound(sample.dotsPerMeterY() * 0.0254))});
        }
        if (sample.colorSpace().isValid() && !sample.colorSpace().description().isEmpty())
            rows.append({QStringLiteral("ProfileName"), sample.colorSpace().description()});
    }
    // Compared by character code, capitals first: DPIWidth comes before Depth.
    std::sort(rows.begin(), rows.end(), [](const ImageInfo::Row& a, const ImageInfo::Row& b) { return a.key < b.key; });
    return rows;
}

// The text entries embedded in a PNG, sorted by key; for other formats a section without rows,
// which `ordered` removes.
ImageInfo::Section pngText(QImageReader& reader)
{
    ImageInfo::Section section {QStringLiteral("PNG"), {}};
    if (reader.format() != "png")
        return section;
    QStringList keys = reader.textKeys();
    keys.sort();
    for (const QString& key : keys)
        section.rows.append({key, reader.text(key)});
    return section;
}

} // namespace

ImageInfo ImageInfo::load(const QString& path, const QString& shownAs)
{
    ImageInfo info;
    info.name = QFileInfo(shownAs).fileName();
    //: Image information: section title
    info.sections.append({tr("File"), fileRows(path, shownAs)});
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return info;
    // This reference points into the list's first element, so its rows are added before another
    // section is appended: growing the list may move its elements. Format goes by content where
    // Type goes by suffix, so a PNG named .jpg shows both.
    QList<Row>& file = info.sections.first().rows;
    //: Image information: row label, the picture's format
    file.append({tr("Format"), QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).name()});
    // A count of 0 means the reader cannot tell, and 1 is a still picture; neither gets a row.
    if (const int frames = reader.imageCount(); frames >= 2)
        //: Image information: row label
        file.append({tr("Frames"), QString::number(frames)});
    const QList<Row> image = imageRows(reader, path);
    if (!image.isEmpty())
        //: Image information: section title
        info.sections.append({tr("Image"), image});
    QList<Section> groups = ImageMetadata::groups(path);
    groups.append(pngText(reader));
    info.sections.append(ordered(groups));
    return info;
}

// Known titles come first in the order of the list, the others after them by title: Zeta, GPS,
// Alpha, Exif become Exif, GPS, Alpha, Zeta.
QList<ImageInfo::Section> ImageInfo::ordered(QList<Section> groups)
{
    static const QStringList preferred {QStringLiteral("Exif"), QStringLiteral("ExifAux"), QStringLiteral("TIFF"),
        QStringLiteral("GPS"), QStringLiteral("IPTC"), QStringLiteral("PNG"), QStringLiteral("GIF"),
        QStringLiteral("JFIF"), QStringLiteral("HEICS"), QStringLiteral("WebP")};
    groups.removeIf([](const Section& group) { return group.rows.isEmpty(); });
    const auto rank = [](const Section& group) {
        const qsizetype at = preferred.indexOf(group.title);
        return at < 0 ? preferred.size() : at;
    };
    // Groups with the same known title compare as equal, and the stable sort keeps them in the
    // order they came.
    std::stable_sort(groups.begin(), groups.end(), [&](const Section& a, const Section& b) {
        const qsizetype left = rank(a);
        const qsizetype right = rank(b);
        return left != right ? left < right : (left == preferred.size() && a.title < b.title);
    });
    return groups;
}

// Each section is its title in brackets, then a "key: value" line per row; a blank line parts
// sections and none ends the text.
QString ImageInfo::plainText() const
{
    QStringList blocks;
    for (const Section& section : sections) {
        QStringList lines {u'[' + section.title + u']'};
        for (const Row& row : section.rows)
            lines.append(row.key + u": " + row.value);
        blocks.append(lines.join(u'\n'));
    }
    return blocks.join(u"\n\n");
}

} // namespace quon
