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

    // A query with content reports only regular files that hold it.
    bool looksInside() const { return !content.isEmpty(); }
    // One line for titles: ‘“*.txt” containing “error”’, ‘/a.*b/’, "every file".
    QString summary() const;

    static QString rawValue(NameMode mode);
    static QString rawValue(ContentMode mode);

    // Stored form: all eight keys, each required with its type.
    QJsonObject toJson() const;
    static std::optional<FileSearchQuery> fromJson(const QJsonValue& value);
};

} // namespace quon
