#pragma once

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace quon {

class OperationControl;

// RARLAB's rar command-line tool, which makes RAR archives: where it is, the
// command line of a new archive, and one run of it with progress, pause and
// stop through the running operation's control. The program never writes the
// RAR format itself.
class RarArchiver {
public:
    struct Options {
        qint64 level = 5; // compression level 0 to 5
        bool solid = true;
        bool recoveryRecord = false;
        bool operator==(const Options&) const = default;

        // The level brought into 0 to 5.
        static Options clamped(qint64 level, bool solid, bool recoveryRecord);
        // The user's names of the levels 0 to 5.
        static const QStringList& levelNames();
    };

    // Reads rar's console output piece by piece: "Adding" lines and the
    // percentages it redraws with backspaces.
    class ProgressReader {
    public:
        struct Update {
            std::optional<int> percent; // the last one in the piece
            std::optional<QString> item; // the last name added
            int items = 0; // "Adding" lines completed
        };
        Update feed(const QString& text);

    private:
        QString m_pending; // after the last line end seen
    };

    explicit RarArchiver(QString binary) : m_binary(std::move(binary)) { }
    const QString& binary() const { return m_binary; }

    // The rar executable to use: a configured path (leading "~" expanded) when an
    // executable is there; else "rar" in each folder of `path` (by default the
    // process's PATH; relative parts skipped), then in /usr/local/bin,
    // /usr/bin, ~/bin and ~/.local/bin. Only a regular executable file counts.
    static std::optional<QString> locate(
        const std::optional<QString>& configured = std::nullopt, const std::optional<QString>& path = std::nullopt);

    // A file name for a new archive of `items`, stamped with `at`: report_20250314_0907.rar.
    static QString archiveName(const QStringList& items, const QDateTime& at);
    // Whether rar reads `name` as a pattern that may take other entries along.
    static bool hasWildcard(const QString& name);
    // rar's arguments for adding `leaves` (names in the archive's working folder).
    static QStringList arguments(const QString& archive, const QStringList& leaves, const Options& options);

    // Archives the items of one folder into the new `archive`; the future
    // carries its path, or RarError, quon::Cancelled or SpawnError. Progress,
    // pause and stop go through the control bound to the calling thread, if
    // any. After a started run fails, a file left at `archive` is removed.
    QFuture<QString> compress(const QStringList& items, const QString& archive, const Options& options) const;

private:
    struct Ran {
        int status = 0;
        QString output;
    };
    static QString compressNow(const QString& binary, const QStringList& items, const QString& archive,
        const Options& options, const std::shared_ptr<OperationControl>& control);
    static Ran run(const QString& tool, const QStringList& arguments, const QString& folder, OperationControl* control,
        qint64 totalBytes);

    QString m_binary;
};

} // namespace quon
