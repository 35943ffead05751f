#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace quon {

// One run of diff. `status` follows diff: 0 same, 1 different, 2 trouble; a
// tool ended by a signal, or whose wait failed (-1), reads as troubled too.
struct DiffResult {
    int status = 0; // 1 whenever the output was cut
    QString output;
    bool truncated = false;

    bool identical() const { return status == 0; }
    bool troubled() const { return status != 0 && status != 1; }
    bool operator==(const DiffResult&) const = default;
};

// How two files or folders are compared: diff in unified form, blank and
// white-space changes left out, and the user's "~/.diffignore" names left out
// of folder comparisons when that file is readable.
struct DiffRunner {
    enum class Mode { file, directoriesRecursive, directories };

    QString binary = defaultBinary();
    QString ignoreFile = defaultIgnoreFile();

    static QString defaultBinary() { return QStringLiteral("/usr/bin/diff"); }
    // "~/.diffignore", the home folder worked out once.
    static QString defaultIgnoreFile();
    static constexpr qint64 outputLimit = 16 * 1024 * 1024;

    // The arguments after argument zero; `ignoreFile` is left out in `file` mode.
    static QStringList arguments(
        Mode mode, const QString& left, const QString& right, const std::optional<QString>& ignoreFile);
    // The same with this runner's list, when the mode takes one and it is
    // readable now.
    QStringList arguments(Mode mode, const QString& left, const QString& right) const;

    // Compares on the tool pool. The future throws SpawnError when diff
    // cannot start; everything else comes back as a DiffResult. A stop
    // request terminates diff and gives what it wrote so far.
    QFuture<DiffResult> run(Mode mode, const QString& left, const QString& right, std::stop_token stop = {}) const;
    DiffResult runBlocking(Mode mode, const QString& left, const QString& right, std::stop_token stop = {}) const;
};

} // namespace quon
