/*
 * Writes an Open With rule as a JSON object and reads it back under the same three keys, giving
 * nothing rather than a rule with parts missing.
 */
#include "app/commands/FileTypeApps.h"

#include "core/base/JsonFields.h"

namespace quon {

QJsonObject FileTypeApps::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), JsonFields::uuidText(id)},
        {QStringLiteral("extensions"), QJsonArray::fromStringList(extensions)},
        {QStringLiteral("apps"), QJsonArray::fromStringList(apps)},
    };
}

std::optional<FileTypeApps> FileTypeApps::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = JsonFields::uuid(object, QStringLiteral("id"));
    const auto extensions = JsonFields::texts(object, QStringLiteral("extensions"));
    const auto apps = JsonFields::texts(object, QStringLiteral("apps"));
    // Checked together before the values are dereferenced: one field that fails to read discards
    // the whole rule, so a fresh default id never stands in for a bad one.
    if (!id || !extensions || !apps)
        return std::nullopt;
    return FileTypeApps {*id, *extensions, *apps};
}

} // namespace quon
