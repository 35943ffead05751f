#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// Deletes entries (files, or folders with everything below them) from an
// archive file. A .rar archive is changed by the rar tool; any other is
// rewritten through libarchive into a hidden file beside it, in the same
// format and filters, which then takes its place in one rename: a failure
// before that leaves the archive as it was. Blocks: call it off the main thread.
class ArchiveEditor {
public:
    ArchiveEditor() = delete;

    // Inner paths are normalised (".." and "." dropped, the root never
    // deleted); nothing left means nothing is touched. Throws ArchiveEditError,
    // ArchiveError, SpawnError.
    static void deleteEntries(
        const QStringList& paths, const QString& archive, const std::optional<QString>& rarBinary);
    static void deleteWithRar(
        const QSet<QString>& paths, const QString& archive, const std::optional<QString>& configured);
    // Edits of one archive file (by its real path) take turns.
    static void rewrite(const QString& archive, const QSet<QString>& paths);

    // How rar reads a name holding "*" or "?": a case-blind shell match in
    // which only those two are wildcards and "/" is an ordinary character.
    static bool matches(const QString& name, const QString& pattern);

    // The archive's extension in upper case ("ZIP"), else its whole name.
    static QString formatName(const QString& archive);

private:
    static void run(const QString& tool, const QStringList& arguments);
};

} // namespace quon
