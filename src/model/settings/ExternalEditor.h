#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace quon {

// An external text editor offered by Open With: an application, or a command run
// in a terminal.
struct ExternalEditor {
    enum class Kind { app, terminal };

    QUuid id = QUuid::createUuid();
    QString name;
    Kind kind = Kind::app;
    QString target; // the application's desktop file for `app`, the command for `terminal`

    bool operator==(const ExternalEditor&) const = default;

    // The target without blanks at either end (line breaks stay).
    QString trimmedTarget() const;
    // Offered enabled: a terminal command that is not blank, an application
    // whose desktop file exists.
    bool isUsable() const;

    // Stored form: "id", "name", "kind" ("app" or "terminal") and "target", all required.
    QJsonObject toJson() const;
    static std::optional<ExternalEditor> fromJson(const QJsonValue& value);
};

} // namespace quon
