#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace quon {

// A stored PDF compression preset: the target Ghostscript writes the document to.
struct PDFPreset {
    QUuid id = QUuid::createUuid();
    QString name;
    qint64 dpi = 110;
    qint64 quality = 85;
    bool keepJPEGs = false;
    bool grayscale = false;
    QString suffix;

    bool operator==(const PDFPreset&) const = default;

    // Ghostscript's JPEG quantisation factor for the quality brought into 1 to
    // 100: 50 / q below 50, else (100 - q) / 50 but at least 0.02.
    double qFactor() const;
    // One line for lists and menus: "110 dpi · quality 92 · JPEGs kept".
    QString summary() const;

    // The built-in list, made once per run.
    static const QList<PDFPreset>& defaults();

    // Stored form: all seven keys are written; reading takes a missing or null key
    // as its initial value, while a key of the wrong type makes the record unreadable.
    QJsonObject toJson() const;
    static std::optional<PDFPreset> fromJson(const QJsonValue& value);
};

} // namespace quon
