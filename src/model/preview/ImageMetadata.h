#pragma once

#include "model/preview/ImageInfo.h"

namespace quon {

// A picture's Exif, IPTC and XMP metadata through libexiv2, as groups of rows:
// Exif.Image as "TIFF", Exif.Photo as "Exif", Exif.GPSInfo as "GPS", IPTC as
// "IPTC", XMP as "XMP", maker notes and the rest under exiv2's group names. A
// file exiv2 cannot read gives no groups.
class ImageMetadata {
    Q_DECLARE_TR_FUNCTIONS(ImageMetadata)

public:
    ImageMetadata() = delete;

    static QList<ImageInfo::Section> groups(const QString& path);
};

} // namespace quon
