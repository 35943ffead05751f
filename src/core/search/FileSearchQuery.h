#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace quon {

// One Find Files query: how names and contents are matched and what the walk covers.
struct FileSearchQuery {
    enum class NameMode { contains, wildcard, regex };
    enum class ContentMode { text, hex };

    QString name;
    NameMode nameMode = NameMode::wildcard;
    bool nameCaseSensitive = false;
    QString content;
    ContentMode contentMode = ContentMode::text;
    bool contentCaseSensitive = false;
    bool searchArchives = false;
    bool includeHidden = true;

    bool operator==(const FileSearchQuery&) const = default;

    static QString rawValue(NameMode mode);
    static QString rawValue(ContentMode mode);

    // Stored form: all eight keys, each required with its type.
    QJsonObject toJson() const;
    static std::optional<FileSearchQuery> fromJson(const QJsonValue& value);
};

} // namespace quon
