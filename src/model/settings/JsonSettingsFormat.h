#pragma once

#include <QJsonObject>
#include <QVariantMap>

namespace quon {

// The file form of the user defaults: one typed JSON object, so integers, flags,
// texts, lists, maps and data read back with their own types.
class JsonSettingsFormat {
public:
    struct Contents {
        QVariantMap values;
        // False when the bytes do not decode whole; `values` then holds the
        // complete members before the fault.
        bool whole = true;
    };
    static Contents parse(const QByteArray& bytes);
    static QByteArray serialize(const QVariantMap& values);

    // The JSON form of one stored value, and back.
    static QJsonValue encode(const QVariant& value);
    static QVariant decode(const QJsonValue& value);

    // Where a file that did not decode is kept: path + ".bad", or ".bad.N"
    // when older ones are already there.
    static QString asidePath(const QString& path);

    // The complete top-level members before `errorOffset` of a file that does not
    // decode (a truncated file keeps everything before the cut).
    static QJsonObject readablePart(const QByteArray& bytes, qsizetype errorOffset);
};

} // namespace quon
