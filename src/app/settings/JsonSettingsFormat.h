#pragma once

#include <QJsonObject>
#include <QSettings>

namespace quon {

// A QSettings format that keeps the user defaults as one typed JSON object, so
// integers, flags, texts, lists, maps and data read back with their own types.
// A file that does not decode is copied aside (".bad") before anything new is
// written, and only its complete members before the fault are read.
class JsonSettingsFormat {
public:
    // The registered format, registered on first use.
    static QSettings::Format format();

    // The JSON form of one stored value, and back.
    static QJsonValue encode(const QVariant& value);
    static QVariant decode(const QJsonValue& value);

    // Where a file that did not decode is kept: path + ".bad", or ".bad.N"
    // when older ones are already there.
    static QString asidePath(const QString& path);

    // The complete top-level members before `errorOffset` of a file that does not
    // decode (a truncated file keeps everything before the cut).
    static QJsonObject readablePart(const QByteArray& bytes, qsizetype errorOffset);

private:
    static bool read(QIODevice& device, QSettings::SettingsMap& map);
    static bool write(QIODevice& device, const QSettings::SettingsMap& map);
};

} // namespace quon
