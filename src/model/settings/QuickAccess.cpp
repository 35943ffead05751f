/*
 * Converts a Quick Access place to a JSON object and back, and derives a name from a path when one
 * is needed.
 */
#include "model/settings/QuickAccess.h"

#include "core/base/Blanks.h"
#include "core/base/JsonFields.h"
#include "core/fs/PathText.h"

namespace quon {

QString QuickAccess::defaultName(const QString& path)
{
    // Blanks go first, so " /srv/music " gives "music", while "/" stays "/".
    const QString trimmed = trimmingBlanks(path).toString();
    const QString last = PathText::lastComponent(trimmed);
    return last.isEmpty() || last == u"/" ? trimmed : last;
}

QJsonObject QuickAccess::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), JsonFields::uuidText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("path"), path},
    };
}

std::optional<QuickAccess> QuickAccess::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = JsonFields::uuid(object, QStringLiteral("id"));
    const auto name = JsonFields::text(object, QStringLiteral("name"));
    const auto path = JsonFields::text(object, QStringLiteral("path"));
    // All or nothing: without this test a place lacking its id would get a fresh random one from
    // the member's default on each load.
    if (!id || !name || !path)
        return std::nullopt;
    return QuickAccess {*id, *name, *path};
}

} // namespace quon
