/*
 * Stores settings as one JSON object, with QSettings calling read() and write() through the
 * registered format. Both work on the top-level members and leave each value to decode() or
 * encode(), which call themselves for nested lists and maps. Types that JSON lacks are either
 * tagged, as bytes are, or take the nearest JSON form.
 */
#include "app/settings/JsonSettingsFormat.h"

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

QSettings::Format JsonSettingsFormat::format()
{
    // Every registration yields a new format value, and Qt has room for a limited number, so the
    // static keeps the first for all callers.
    static const QSettings::Format registered = QSettings::registerFormat(
        QStringLiteral("json"), &JsonSettingsFormat::read, &JsonSettingsFormat::write, Qt::CaseSensitive);
    return registered;
}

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
        // All integer widths travel as 64-bit numbers; the original width is not recorded, so an
        // int reads back as a 64-bit integer.
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        // The bytes "hi" become {"$data": "aGk="}. Base64 keeps bytes that are not valid text
        // intact.
        return QJsonObject {{dataTag, QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QStringList:
        // Reads back as a list of variants that each hold a string, since JSON has one kind of
        // array.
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
        // 3.0 comes back as the integer 3, while 2.5 stays real. The bound lies just under 2^63,
        // about 9.22e18, beyond which the cast below would be undefined.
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
        // Only an object whose sole member is the tag with a string counts as bytes. One with a
        // second key, or with a number under the tag, stays a map.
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
    // Null gives an invalid variant, the same kind of value encode() turns into null.
    return {};
}

QString JsonSettingsFormat::asidePath(const QString& path)
{
    // Takes the first free name, so earlier copies survive: settings.json.bad, then
    // settings.json.bad.1, then settings.json.bad.2.
    QString aside = path + QStringLiteral(".bad");
    for (int n = 1; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".bad.") + QString::number(n);
    return aside;
}

bool JsonSettingsFormat::read(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    // An empty or blank file counts as having no settings; the JSON parser would report it as an
    // error.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Keep the user's file: it moves aside, and the defaults apply to everything
        // it held. Returning success lets the next write start a sound file.
        // When it cannot be kept, report the failure so that nothing overwrites it.
        auto* file = qobject_cast<QFile*>(&device);
        // The file is copied, so the original remains until the next write. A device that is not a
        // file has no name to copy from and counts as a failure.
        return file && QFile::copy(file->fileName(), asidePath(file->fileName()));
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), decode(it.value()));
    return true;
}

bool JsonSettingsFormat::write(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), encode(it.value()));
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A short or failed write returns fewer bytes, or -1, and is reported as a failure.
    return device.write(bytes) == bytes.size();
}

} // namespace quon
