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

    // The text after the last "." of a name's last component, lower-cased;
    // empty for none and for a name that starts with its only dot.
    static QString extension(const QString& name);
    // The same as it stands in `name`, neither copied nor lower-cased.
    static QStringView extensionIn(QStringView name);
    // The extensions typed into a rule: split at ",", " " and ";", dots and
    // spaces trimmed, lower-cased, each once.
    static QStringList parse(const QString& text);
    // The applications the rules offer for all the names together, in the
    // order of the first name's list; nothing when a name has no extension.
    static QStringList appsFor(const QStringList& names, const QList<FileTypeApps>& rules);

    // Stored form: "id", "extensions" and "apps", all required.
    QJsonObject toJson() const;
    static std::optional<FileTypeApps> fromJson(const QJsonValue& value);
};

} // namespace quon
