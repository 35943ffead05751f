#pragma once

#include "core/base/Error.h"
#include "core/base/Outcome.h"
#include "core/fs/VirtualPath.h"
#include "core/ops/FileFingerprint.h"
#include "core/ops/LocalFileWriter.h"
#include "model/preview/EditedText.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringConverter>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class SFTPFileSystem;
struct BoundedRead;

// The edit buffer of a previewed file, as text or as bytes: the version last
// read from or written to disk, whether the buffer differs from it, saving
// with a test for changes someone else made, and reloading. A local file is
// watched: a clean buffer reloads, a dirty one is marked. A file on a host is
// read from its local preview copy and saved through the host. Lives on the
// main thread; reading and writing run on workers.
class PreviewEditor final : public QObject {
    Q_OBJECT

public:
    enum class Mode { text, hex };
    // `unchecked`: a file on a host whose version was never seen; nothing was
    // written, since someone else's changes could not be ruled out.
    enum class SaveResult { saved, conflict, unchecked };

    class Failure final : public Error {
    public:
        enum class Kind { tooLarge, unwritable, longLines, noLongerUTF8, notRegular };
        explicit Failure(Kind kind, const QString& encodingName = {});
        Kind kind() const { return m_kind; }

    private:
        Kind m_kind;
    };

    static constexpr qint64 limit = 32ll * 1024 * 1024;
    static constexpr qsizetype longestLine = 20000;
    static constexpr int watchInterval = 2000; // ms

    // What opening read: the buffer before the editor exists.
    struct Contents {
        Mode mode = Mode::text;
        QStringConverter::Encoding encoding = QStringConverter::Utf8;
        bool crlf = false;
        QString text;
        QByteArray bytes;
        bool readsAsText = true;
        std::optional<FileFingerprint> fingerprint; // of the file saves go to
    };

    // A file on a host: saves go there, its local preview copy is the file read.
    struct Remote {
        std::shared_ptr<const SFTPFileSystem> fileSystem;
        VirtualPath place;
    };

    // Reads `path` for editing: Failure or FileOperationError when it cannot be
    // edited. Blocks on the file system: call it off the main thread.
    static Contents read(const QString& path, bool hex);
    // `key`: the preview key; `path`: the file read, and the one saved to unless `remote`.
    PreviewEditor(QString key, QString path, Contents contents, std::optional<Remote> remote = std::nullopt,
        QObject* parent = nullptr);
    ~PreviewEditor() override;

    // The bytes as text: UTF-8 (a leading byte-order mark kept as U+FEFF), else Latin-1 when they look like text.
    static std::optional<std::pair<QString, QStringConverter::Encoding>> decode(const QByteArray& data);
    static bool usesCRLF(const QString& text);

    const QString& key() const { return m_key; }
    const QString& path() const { return m_path; }
    const std::optional<Remote>& remote() const { return m_remote; }
    Mode mode() const { return m_mode; }
    QStringConverter::Encoding encoding() const { return m_encoding; }
    bool crlf() const { return m_crlf; }
    bool readsAsText() const { return m_readsAsText; }
    const QString& originalText() const { return m_originalText; }
    const QByteArray& bytes() const { return m_bytes; }
    const QByteArray& originalBytes() const { return m_originalBytes; }
    bool inserts() const { return m_inserts; }
    void setInserts(bool inserts);
    bool isDirty() const { return m_dirty; }
    bool changedOnDisk() const { return m_changedOnDisk; }
    bool isSaving() const { return m_saving; }
    qint64 generation() const { return m_generation; }
    const std::optional<FileFingerprint>& fingerprint() const { return m_fingerprint; }

    // The text view while it shows this editor: its current text, or nothing once it is gone.
    std::function<const EditedText*()> liveText;
    // The current text: the view's, else the one last read or handed over.
    const QString& text() const;
    void setStoredText(const QString& text);
    // The text view's text changed.
    void textChanged();
    void replaceBytes(qsizetype from, qsizetype to, const QByteArray& with);
    // The bytes to write: Failure::unwritable when the text does not fit the file's encoding.
    QByteArray contents() const;

    // Writes the buffer: a conflict, with nothing written, when the file changed
    // since it was read, unless `overwriting`; unchecked, with nothing written,
    // for a file on a host whose version is unknown. A save asked for while one runs
    // waits for it and then writes what is still unsaved. Failures come back as
    // values: no exception crosses a co_await.
    QCoro::Task<Outcome<SaveResult>> save(bool overwriting);
    // Takes the file from disk again, in the encoding found at open.
    QCoro::Task<Outcome<void>> reload();
    void checkDisk();
    void stop();

    // Writes `contents` to the local `target`; runs on a worker, where tests hold it.
    std::function<void(const LocalFileWriter::Contents& contents, const QString& target)> writer;

signals:
    void changed();
    // A reload replaced the buffer: views show it again.
    void reloaded();

private:
    void setDirty(bool dirty);
    bool textDiffers() const;
    void setChangedOnDisk(bool changed);
    void accept(const QString& text, const QByteArray& bytes);
    QCoro::Task<void> reloadFromWatch();
    // The target's version now: none for a local file that can't be examined;
    // for a file on a host the host's failure.
    QFuture<std::optional<FileFingerprint>> currentFingerprint() const;
    // The text's units as they are now, shared with the view that edits them.
    EditedText::Units units() const;
    // The bytes of `text`, made as they are written.
    LocalFileWriter::Contents contentsOf(EditedText::Units text) const;
    // Encodes and writes `text` (or, for hex, `bytes`) on a worker: the text now saved, in one string.
    QFuture<QString> write(EditedText::Units text, QByteArray bytes) const;
    QFuture<BoundedRead> readAgain() const;

    const QString m_key;
    const QString m_path;
    const std::optional<Remote> m_remote;
    const Mode m_mode;
    const QStringConverter::Encoding m_encoding;
    const bool m_crlf;
    const bool m_readsAsText;
    QString m_originalText;
    QString m_storedText;
    QByteArray m_bytes;
    QByteArray m_originalBytes;
    bool m_inserts = false;
    bool m_dirty = false;
    bool m_changedOnDisk = false;
    bool m_saving = false;
    std::shared_ptr<QPromise<void>> m_saveDone; // settles when the running save ends
    qint64 m_generation = 0;
    std::optional<FileFingerprint> m_fingerprint;
    QTimer m_watch;
    bool m_reloading = false;
};

} // namespace quon
