/*
 * Converts a map of settings to JSON text and back, saving what it can from damaged text.
 * serialize encodes each value and parse decodes each member, both recursing through lists and
 * maps. When the text does not parse as one object, parse falls back on readablePart and marks the
 * result as not whole. Nothing here writes a file; asidePath only picks a free name.
 */
#include "model/settings/JsonSettingsFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace quon {

namespace {

// Data has no JSON type of its own; it travels as an object with this one key.
const QString dataTag = QStringLiteral("$data");

} // namespace

QJsonValue JsonSettingsFormat::encode(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue::Null;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Integer types of every width share one JSON form, so an int comes back from decode as a
        // 64-bit integer.
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        // Base64 is plain ASCII, so Latin-1 conversion loses nothing in either direction.
        return QJsonObject {{dataTag, QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QStringList:
        // JSON does not record that the items were all strings, so decode returns this as a
        // QVariantList.
        return QJsonArray::fromStringList(value.toStringList());
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant& item : value.toList())
            array.append(encode(item));
        return array;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), encode(it.value()));
        return object;
    }
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    default:
        return QJsonValue::fromVariant(value);
    }
}

QVariant JsonSettingsFormat::decode(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        // Whole numbers come back as integers, everything else as reals.
        const double real = value.toDouble();
        // The bound lies just under 2^63, about 9.22e18, so the cast to qint64 cannot overflow.
        // toInteger returns an integer the JSON value holds exactly, even one beyond 2^53 that
        // `real` has rounded; the cast is just its fallback. A real such as 3.0 also comes back as
        // the integer 3.
        if (std::isfinite(real) && std::trunc(real) == real && std::fabs(real) < 9.2e18)
            return value.toInteger(static_cast<qint64>(real));
        return real;
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue& item : value.toArray())
            list.append(decode(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        // Only an object whose sole member is the tag with a text value becomes bytes; with a
        // second key, or a number under the tag, it stays a map.
        if (object.size() == 1 && object.contains(dataTag) && object.value(dataTag).isString())
            return QByteArray::fromBase64(object.value(dataTag).toString().toLatin1());
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), decode(it.value()));
        return map;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QJsonObject JsonSettingsFormat::readablePart(const QByteArray& bytes, qsizetype errorOffset)
{
    // The ends of the complete top-level members before the fault, found by a scan
    // that follows nesting and strings.
    QList<qsizetype> ends;
    // Depth 1 is directly inside the root object; commas deeper down separate the items of nested
    // values.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < std::min(errorOffset, bytes.size()); ++i) {
        const char c = bytes.at(i);
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            // In {"a":1,"b":[2,3],"c": the commas at offsets 6 and 16 are recorded, and the one at
            // 13, at depth 2, is not.
            ends.append(i);
        }
    }
    // The longest prefix is tried first, closed with a brace: cutting at 16 above gives
    // {"a":1,"b":[2,3]}. If that does not parse, the next shorter one is tried. A last member with
    // no comma after it is dropped, since a 12 there may be the start of 123.
    for (auto end = ends.crbegin(); end != ends.crend(); ++end) {
        const QJsonDocument part = QJsonDocument::fromJson(bytes.left(*end) + '}');
        if (part.isObject())
            return part.object();
    }
    return {};
}

QString JsonSettingsFormat::asidePath(const QString& path)
{
    QString aside = path + QStringLiteral(".bad");
    // Tries ".bad", then ".bad.1", ".bad.2" and so on until a name is free.
    for (int n = 1; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".bad.") + QString::number(n);
    return aside;
}

JsonSettingsFormat::Contents JsonSettingsFormat::parse(const QByteArray& bytes)
{
    Contents contents;
    // Empty or blank input counts as whole with no values, not as damage.
    if (bytes.trimmed().isEmpty())
        return contents;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        contents.whole = false;
        // Valid JSON whose root is no object, such as an array, has no error offset; 0 makes the
        // scan find nothing and the values stay empty.
        document = QJsonDocument(readablePart(bytes, error.error == QJsonParseError::NoError ? 0 : error.offset));
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        contents.values.insert(it.key(), decode(it.value()));
    return contents;
}

QByteArray JsonSettingsFormat::serialize(const QVariantMap& values)
{
    QJsonObject object;
    for (auto it = values.begin(); it != values.end(); ++it)
        object.insert(it.key(), encode(it.value()));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace quon
