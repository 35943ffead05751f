/*
 * Reads typed fields from a JSON object without converting between types. A missing key and a
 * value of the wrong type both give none; `absent` lets a caller tell the two apart.
 */
#include "core/base/JsonFields.h"

#include <cmath>

namespace quon::JsonFields {

std::optional<QString> text(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> flag(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> integer(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double real = value.toDouble();
    // Refuses fractions, and keeps the cast below within the range of qint64, which ends near
    // 9.22e18.
    if (!std::isfinite(real) || std::trunc(real) != real || std::fabs(real) >= 9.2e18)
        return std::nullopt;
    // Asks the value again instead of using `real`, since a double can't hold every integer above
    // 2^53: 9007199254740993 would come back as 9007199254740992.
    return value.toInteger(static_cast<qint64>(real));
}

std::optional<QUuid> uuid(const QJsonObject& object, const QString& key)
{
    const std::optional<QString> form = text(object, key);
    if (!form)
        return std::nullopt;
    const QUuid id = QUuid::fromString(*form);
    // `fromString` gives the null UUID for malformed text, so a null result counts only when the
    // text spells it out.
    if (id.isNull() && *form != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

std::optional<QStringList> texts(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

bool absent(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull();
}

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace quon::JsonFields
