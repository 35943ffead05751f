#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace quon {

// A stored image conversion preset: what ImageMagick is asked to produce.
struct ImagePreset {
    QUuid id = QUuid::createUuid();
    QString name;
    QString format;
    qint64 dpi = 72;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<qint64> quality;
    bool lanczos = true;
    QString suffix;

    bool operator==(const ImagePreset&) const = default;

    // The size box in ImageMagick's geometry syntax ("2048x", "x1600",
    // "2048x1600"); a side counts when set and at least 1. None: the picture
    // keeps its size. No flag, so a smaller picture is enlarged to the box.
    std::optional<QString> geometry() const;
    // One line for lists and menus: "jpg · 2048 × auto px · 72 dpi · quality 85 · Lanczos".
    QString summary() const;

    // The built-in list, made once per run (its ids stay stable until the program ends).
    static const QList<ImagePreset>& defaults();
    // The output formats offered for a preset, in menu order.
    static const QStringList& formats();

    // Stored form: "width", "height" and "quality" are left out while absent and
    // may be missing or null; every other key is required with its type.
    QJsonObject toJson() const;
    static std::optional<ImagePreset> fromJson(const QJsonValue& value);
};

} // namespace quon
