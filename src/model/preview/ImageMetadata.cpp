#include "model/preview/ImageMetadata.h"

#include "core/base/FileName.h"

#include <QHash>
#include <exiv2/exiv2.hpp>
#include <mutex>

namespace quon {

namespace {

// exiv2 reports damaged blocks on standard error unless told not to, and its XMP
// parser must be set up once before threads use it.
void prepare()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

QString text(const std::string& value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size())).trimmed();
}

// The `count` numbers of a value, joined by ", ".
template<typename Number> QString numbers(long count, const Number& number)
{
    QStringList texts;
    for (long i = 0; i < count; ++i)
        texts.append(QString::number(number(i)));
    return texts.join(QStringLiteral(", "));
}

// One value as text: numbers as plain numbers, long runs of bytes by their count.
QString describe(const Exiv2::Metadatum& datum)
{
    const long count = datum.count();
    switch (datum.typeId()) {
    case Exiv2::unsignedRational:
    case Exiv2::signedRational:
    case Exiv2::tiffFloat:
    case Exiv2::tiffDouble:
        return numbers(count, [&](long i) { return double(datum.toFloat(i)); });
    case Exiv2::unsignedShort:
    case Exiv2::unsignedLong:
    case Exiv2::signedShort:
    case Exiv2::signedLong:
    case Exiv2::tiffIfd:
        return numbers(count, [&](long i) { return qint64(datum.toLong(i)); });
    case Exiv2::undefined:
    case Exiv2::unsignedByte:
    case Exiv2::signedByte:
        if (count > 16)
            //: Image information: a value that is raw bytes; %1 is their count
            return ImageMetadata::tr("%1 bytes of data").arg(datum.size());
        return text(datum.print()); // exiv2 reads short byte runs, such as versions, as text
    case Exiv2::comment:
        return text(datum.print());
    default:
        return text(datum.toString());
    }
}

QString exifGroup(const std::string& group)
{
    if (group == "Image")
        return QStringLiteral("TIFF");
    if (group == "Photo")
        return QStringLiteral("Exif");
    if (group == "GPSInfo")
        return QStringLiteral("GPS");
    return QString::fromStdString(group);
}

// Rows by group, in the order the keys first come; a key seen twice keeps its first value.
class Groups {
public:
    void add(const QString& group, const QString& key, const QString& value)
    {
        auto at = m_index.find(group);
        if (at == m_index.end()) {
            at = m_index.insert(group, m_sections.size());
            m_sections.append({group, {}});
        }
        QList<ImageInfo::Row>& rows = m_sections[*at].rows;
        if (std::none_of(rows.begin(), rows.end(), [&](const ImageInfo::Row& row) { return row.key == key; }))
            rows.append({key, value});
    }
    QList<ImageInfo::Section> sections()
    {
        for (ImageInfo::Section& section : m_sections)
            std::sort(section.rows.begin(), section.rows.end(),
                [](const ImageInfo::Row& a, const ImageInfo::Row& b) { return a.key < b.key; });
        return m_sections;
    }

private:
    QHash<QString, qsizetype> m_index;
    QList<ImageInfo::Section> m_sections;
};

} // namespace

QList<ImageInfo::Section> ImageMetadata::groups(const QString& path)
{
    prepare();
    // Where the other blocks lie in the file, not what they say.
    static const QStringList pointers {
        QStringLiteral("ExifTag"), QStringLiteral("GPSTag"), QStringLiteral("InteroperabilityTag")};
    Groups groups;
    try {
        // Through a plain file: a path never reaches exiv2's network readers. exiv2 0.27
        // (Debian 12's) takes it as a std::auto_ptr, which C++17 deprecates; 0.28 takes a
        // std::unique_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        auto image = Exiv2::ImageFactory::open(
            Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(FileName::encode(path).toStdString())));
#pragma GCC diagnostic pop
        if (!image.get())
            return {};
        image->readMetadata();
        for (const Exiv2::Exifdatum& datum : image->exifData()) {
            if (pointers.contains(QString::fromStdString(datum.tagName())))
                continue;
            groups.add(exifGroup(datum.groupName()), QString::fromStdString(datum.tagName()), describe(datum));
        }
        for (const Exiv2::Iptcdatum& datum : image->iptcData())
            groups.add(QStringLiteral("IPTC"), QString::fromStdString(datum.tagName()), describe(datum));
        for (const Exiv2::Xmpdatum& datum : image->xmpData())
            groups.add(QStringLiteral("XMP"), QString::fromStdString(datum.groupName() + '.' + datum.tagName()),
                describe(datum));
    } catch (const std::exception&) {
        return {}; // a file exiv2 cannot make sense of
    }
    return groups.sections();
}

} // namespace quon
