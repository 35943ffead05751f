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

    // The name a place gets when it has none: the path's last component, or
    // the path itself when that is empty or "/".
    static QString defaultName(const QString& path);

    // Stored form: "id", "name" and "path", all required.
    QJsonObject toJson() const;
    static std::optional<QuickAccess> fromJson(const QJsonValue& value);
};

} // namespace quon
