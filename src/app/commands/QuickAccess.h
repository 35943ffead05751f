#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace quon {

// One of the user's Quick Access places.
struct QuickAccess {
    QUuid id = QUuid::createUuid();
    QString name;
    QString path;

    bool operator==(const QuickAccess&) const = default;

    // Stored form: "id", "name" and "path", all required.
    QJsonObject toJson() const;
    static std::optional<QuickAccess> fromJson(const QJsonValue& value);
};

} // namespace quon
