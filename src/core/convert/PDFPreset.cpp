/*
 * Supplies the built-in PDF presets, turns a preset's quality into the factor Ghostscript expects,
 * describes it in one line and carries it to and from JSON. Reading starts from a default preset
 * and overwrites what the record holds, through readField, so older or shorter records still load.
 * Numbers are not range-checked on reading; qFactor brings the quality into range when it is used.
 */
#include "core/convert/PDFPreset.h"

#include "core/base/JsonFields.h"

#include <QCoreApplication>
#include <algorithm>

namespace quon {

const QList<PDFPreset>& PDFPreset::defaults()
{
    static const QList<PDFPreset> presets = [] {
        // Resolution and colour are not parameters: the built-in presets share the struct's 110
        // dpi and keep their colours.
        auto preset = [](const char* name, qint64 quality, bool keepJPEGs, const char* suffix) {
            PDFPreset p;
            p.name = QString::fromUtf8(name);
            p.quality = quality;
            p.keepJPEGs = keepJPEGs;
            p.suffix = QString::fromUtf8(suffix);
            return p;
        };
        return QList<PDFPreset> {
            preset("Maximum Quality", 92, true, "_max"),
            preset("High Quality", 85, false, "_q85"),
            preset("Medium Quality", 65, false, "_q65"),
            preset("Low Quality", 45, false, "_q45"),
        };
    }();
    return presets;
}

double PDFPreset::qFactor() const
{
    // The clamp also keeps the division below from meeting zero: quality 0 counts as 1 and gives
    // 50.
    const double q = double(std::clamp<qint64>(quality, 1, 100));
    // The curve is libjpeg's quality scaling as a ratio: 25 gives 2, 45 gives about 1.11, 85 gives
    // 0.3. Both branches would give 1 at 50, so there is no jump. At 100 the second reaches 0,
    // which the lower bound lifts to 0.02.
    if (q < 50)
        return 50.0 / q;
    return std::max((100.0 - q) / 50.0, 0.02);
}

QString PDFPreset::summary() const
{
    //: PDF preset summary; %1 is the JPEG quality (1 to 100)
    QStringList parts {
        QString::number(dpi) + u" dpi", QCoreApplication::translate("PDFPreset", "quality %1").arg(quality)};
    if (keepJPEGs)
        //: PDF preset summary: JPEG images in the document are not compressed again
        parts << QCoreApplication::translate("PDFPreset", "JPEGs kept");
    if (grayscale)
        //: PDF preset summary: the document is converted to grey
        parts << QCoreApplication::translate("PDFPreset", "grey");
    return parts.join(u" · ");
}

QJsonObject PDFPreset::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), JsonFields::uuidText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("dpi"), dpi},
        {QStringLiteral("quality"), quality},
        {QStringLiteral("keepJPEGs"), keepJPEGs},
        {QStringLiteral("grayscale"), grayscale},
        {QStringLiteral("suffix"), suffix},
    };
}

namespace {

// A lenient field: absent keeps the initial value, a wrong type fails.
template<typename T, typename Read> bool readField(const QJsonObject& object, const QString& key, T& field, Read read)
{
    // True lets the chain of reads in fromJson go on, with the field left as it was.
    if (JsonFields::absent(object, key))
        return true;
    const auto value = read(object, key);
    if (!value)
        return false;
    field = *value;
    return true;
}

} // namespace

// A record without an id keeps the random one made with the preset, so it gets a different id each
// time it is read.
std::optional<PDFPreset> PDFPreset::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    PDFPreset preset;
    // The chain stops at the first key of a wrong type; the half-filled preset is then dropped.
    const bool ok = readField(object, QStringLiteral("id"), preset.id, JsonFields::uuid)
        && readField(object, QStringLiteral("name"), preset.name, JsonFields::text)
        && readField(object, QStringLiteral("dpi"), preset.dpi, JsonFields::integer)
        && readField(object, QStringLiteral("quality"), preset.quality, JsonFields::integer)
        && readField(object, QStringLiteral("keepJPEGs"), preset.keepJPEGs, JsonFields::flag)
        && readField(object, QStringLiteral("grayscale"), preset.grayscale, JsonFields::flag)
        && readField(object, QStringLiteral("suffix"), preset.suffix, JsonFields::text);
    if (!ok)
        return std::nullopt;
    return preset;
}

} // namespace quon
