#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace quon {

// One Open With rule: the applications offered for files with these extensions.
struct FileTypeApps {
    QUuid id = QUuid::createUuid();
    QStringList extensions;
    QStringList apps; // application paths in menu order

    bool operator==(const FileTypeApps&) const = default;

    // Stored form: "id", "extensions" and "apps", all required.
    QJsonObject toJson() const;
    static std::optional<FileTypeApps> fromJson(const QJsonValue& value);
};

} // namespace quon
