#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// The languages the syntax module knows, in one fixed order that breaks every tie:
// which language a file is in (by name pattern, extension or "#!" line) and which
// language an embedded-language name in a document means.
class Catalog {
public:
    struct Entry {
        QString name; // also the grammar registry's key
        QStringList extensions; // without the leading dot; some are whole file names
        QStringList globs; // shell patterns; one with "/" is matched against the whole path
        QStringList shebangs; // interpreter names of a "#!" line
        std::optional<QString> injection; // regular expression an embedded-language name must match whole

        bool operator==(const Entry&) const = default;
    };

    static const QList<Entry>& entries();
    static QStringList allLanguages();

    // The language of a file from its path (name patterns first, then its extension)
    // and, when given, the first line of the file.
    static std::optional<QString> languageForPath(const QString& path, const std::optional<QString>& firstLine = {});
    // The language that a file name's extension alone selects.
    static std::optional<QString> languageForFileName(const QString& fileName);
    // The interpreter named by a "#!" line, past "env" and its options.
    static std::optional<QString> interpreter(const QString& line);
    // The language an embedded-language name found in a document means; each answer
    // is kept, so that asking again, from any thread, costs a look-up.
    static std::optional<QString> languageForInjection(const QString& name);
};

} // namespace quon
