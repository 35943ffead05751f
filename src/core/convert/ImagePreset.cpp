/*
 * Supplies the built-in image presets, turns a preset into its size box and its menu line, and
 * carries presets to and from JSON. A preset is a plain value; the state kept between calls is two
 * constant lists, built on first use. toJson and fromJson must agree on the key names and on which
 * keys may be absent, and summary asks geometry whether the picture is resized at all.
 */
#include "core/convert/ImagePreset.h"

#include "core/base/JsonFields.h"

#include <QCoreApplication>

namespace quon {

const QList<ImagePreset>& ImagePreset::defaults()
{
    // C++ runs this initialiser once, on the first call, even when several threads arrive
    // together. Building the list anew on each call would give every preset another random id, so
    // an id remembered from an earlier call would match nothing.
    static const QList<ImagePreset> presets = [] {
        auto preset = [](const char* name, const char* format, std::optional<qint64> width,
                          std::optional<qint64> quality, const char* suffix) {
            ImagePreset p;
            // Five fields are set here; the id, 72 dpi, Lanczos and the absent height come from
            // the struct's initialisers.
            p.name = QString::fromUtf8(name);
            p.format = QString::fromUtf8(format);
            p.width = width;
            p.quality = quality;
            p.suffix = QString::fromUtf8(suffix);
            return p;
        };
        return QList<ImagePreset> {
            preset("JPEG 2048 px wide", "jpg", 2048, 85, "_2048"),
            preset("JPEG full size", "jpg", std::nullopt, 90, ""),
            preset("PNG", "png", std::nullopt, std::nullopt, ""),
            preset("WebP 1600 px wide", "webp", 1600, 80, "_1600"),
        };
    }();
    return presets;
}

const QStringList& ImagePreset::formats()
{
    static const QStringList list {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp"),
        QStringLiteral("heic"), QStringLiteral("avif"), QStringLiteral("tif"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("pdf")};
    return list;
}

std::optional<QString> ImagePreset::geometry() const
{
    // A side of 0 or less counts as unset: width 0 with height 1600 gives "x1600", and width 0
    // alone gives none.
    const bool wide = width && *width >= 1;
    const bool high = height && *height >= 1;
    if (!wide && !high)
        return std::nullopt;
    return (wide ? QString::number(*width) : QString()) + u'x' + (high ? QString::number(*height) : QString());
}

QString ImagePreset::summary() const
{
    // The built-in PNG preset, with neither side nor quality set, reads "png · original size · 72
    // dpi".
    QStringList parts {format.toLower()};
    if (!width && !height) {
        //: Image preset summary: the picture keeps its size
        parts << QCoreApplication::translate("ImagePreset", "original size");
    } else {
        //: Image preset summary: a side of the size box that follows the picture's proportions
        const QString automatic = QCoreApplication::translate("ImagePreset", "auto");
        const auto side
            = [&automatic](const std::optional<qint64>& value) { return value ? QString::number(*value) : automatic; };
        parts << side(width) + u" × " + side(height) + u" px";
    }
    parts << QString::number(dpi) + u" dpi";
    if (quality)
        //: Image preset summary; %1 is the compression quality (1 to 100)
        parts << QCoreApplication::translate("ImagePreset", "quality %1").arg(*quality);
    // The filter plays a part only in resizing, so it is named only when geometry yields a box.
    if (lanczos && geometry())
        parts << QStringLiteral("Lanczos");
    return parts.join(u" · ");
}

QJsonObject ImagePreset::toJson() const
{
    QJsonObject object {
        {QStringLiteral("id"), JsonFields::uuidText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("format"), format},
        {QStringLiteral("dpi"), dpi},
        {QStringLiteral("lanczos"), lanczos},
        {QStringLiteral("suffix"), suffix},
    };
    if (width)
        object.insert(QStringLiteral("width"), *width);
    if (height)
        object.insert(QStringLiteral("height"), *height);
    if (quality)
        object.insert(QStringLiteral("quality"), *quality);
    return object;
}

std::optional<ImagePreset> ImagePreset::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = JsonFields::uuid(object, QStringLiteral("id"));
    const auto name = JsonFields::text(object, QStringLiteral("name"));
    const auto format = JsonFields::text(object, QStringLiteral("format"));
    const auto dpi = JsonFields::integer(object, QStringLiteral("dpi"));
    const auto lanczos = JsonFields::flag(object, QStringLiteral("lanczos"));
    const auto suffix = JsonFields::text(object, QStringLiteral("suffix"));
    if (!id || !name || !format || !dpi || !lanczos || !suffix)
        return std::nullopt;
    // Filled by position, so the order must follow the struct's declaration. The three empty
    // braces are width, height and quality, which the loop below fills in; a field added to the
    // struct before suffix shifts the values here.
    ImagePreset preset {*id, *name, *format, *dpi, {}, {}, {}, *lanczos, *suffix};
    // The optional sides: missing or null is absent, anything else must be a whole number.
    const std::pair<QString, std::optional<qint64>*> optionals[] = {
        {QStringLiteral("width"), &preset.width},
        {QStringLiteral("height"), &preset.height},
        {QStringLiteral("quality"), &preset.quality},
    };
    // The pointers lead into the local preset, so each value read lands there before it is
    // returned.
    for (const auto& [key, field] : optionals) {
        if (JsonFields::absent(object, key))
            continue;
        *field = JsonFields::integer(object, key);
        // A key that is present but unreadable rejects the whole record instead of passing for an
        // unset side.
        if (!*field)
            return std::nullopt;
    }
    return preset;
}

} // namespace quon
