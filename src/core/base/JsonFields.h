#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// Strict reading of stored records: a field of the wrong type makes the record
// unreadable, and one unreadable record makes the whole list unreadable, so the
// caller falls back to its default instead of keeping half a list.
namespace quon::JsonFields {

std::optional<QString> text(const QJsonObject& object, const QString& key);
std::optional<bool> flag(const QJsonObject& object, const QString& key);
std::optional<qint64> integer(const QJsonObject& object, const QString& key);
std::optional<QUuid> uuid(const QJsonObject& object, const QString& key);
std::optional<QStringList> texts(const QJsonObject& object, const QString& key);
// True when the key is missing or null.
bool absent(const QJsonObject& object, const QString& key);

// A UUID in its standard upper-case text form, without braces.
QString uuidText(const QUuid& id);

// Each record type offers `static std::optional<T> fromJson(const QJsonValue&)`
// and `QJsonObject toJson() const`.
template<typename T> std::optional<QList<T>> decodeList(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<T> list;
    for (const QJsonValue& item : value.toArray()) {
        std::optional<T> record = T::fromJson(item);
        if (!record)
            return std::nullopt;
        list.append(*record);
    }
    return list;
}

template<typename T> QJsonArray encodeList(const QList<T>& list)
{
    QJsonArray array;
    for (const T& record : list)
        array.append(record.toJson());
    return array;
}

} // namespace quon::JsonFields
