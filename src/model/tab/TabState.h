#pragma once

#include "model/base/AppMode.h"
#include "model/panel/PanelSavedState.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace quon {

class AppSettings;
class UserDefaults;

// What a window tab remembers between runs: its mode, its active side, both
// panels' places and each side's last local folder.
struct TabState {
    QUuid id = QUuid::createUuid();
    AppMode mode = AppMode::files;
    bool activeIsLeft = true;
    std::optional<PanelSavedState> left;
    std::optional<PanelSavedState> right;
    QString leftHome = homeFolder();
    QString rightHome = homeFolder();

    bool operator==(const TabState&) const = default;

    // The first tab of a program that kept the older single-window keys.
    static TabState legacy(const AppSettings& settings, const UserDefaults& defaults);

    // Stored form: "id" (upper-case UUID text), "mode", "activeIsLeft",
    // "leftHome" and "rightHome" required; "left" and "right" optional. A
    // record with a required key missing or mistyped reads as nothing; a
    // panel record that cannot be read leaves that side without one.
    static std::optional<TabState> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    static QString homeFolder();
};

} // namespace quon
