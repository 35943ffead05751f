/*
 * Judges and stores one editor entry. Usability is decided on the trimmed target, while toJson
 * writes the target as entered, so blanks at its ends survive a save and reload.
 */
#include "model/settings/ExternalEditor.h"

#include "core/base/JsonFields.h"

#include <QFileInfo>

namespace quon {

QString ExternalEditor::trimmedTarget() const
{
    // A tab is a control character, not a Separator_Space, so it needs its own test; line breaks
    // fail both tests and stay.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype from = 0;
    qsizetype to = target.size();
    while (from < to && blank(target.at(from)))
        ++from;
    while (to > from && blank(target.at(to - 1)))
        --to;
    // A target of blanks alone leaves `from` equal to `to`, which gives an empty text.
    return target.mid(from, to - from);
}

bool ExternalEditor::isUsable() const
{
    const QString trimmed = trimmedTarget();
    if (trimmed.isEmpty())
        return false;
    return kind == Kind::terminal || QFileInfo::exists(trimmed);
}

QJsonObject ExternalEditor::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), JsonFields::uuidText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("kind"), kind == Kind::terminal ? QStringLiteral("terminal") : QStringLiteral("app")},
        {QStringLiteral("target"), target},
    };
}

std::optional<ExternalEditor> ExternalEditor::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = JsonFields::uuid(object, QStringLiteral("id"));
    const auto name = JsonFields::text(object, QStringLiteral("name"));
    const auto kind = JsonFields::text(object, QStringLiteral("kind"));
    const auto target = JsonFields::text(object, QStringLiteral("target"));
    // A missing kind differs from both words, so it is refused here and `*kind` below has a value.
    if (!id || !name || !target || (kind != QLatin1String("app") && kind != QLatin1String("terminal")))
        return std::nullopt;
    return ExternalEditor {*id, *name, *kind == QLatin1String("terminal") ? Kind::terminal : Kind::app, *target};
}

} // namespace quon
