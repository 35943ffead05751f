#include "model/preview/PreviewEditor.h"

#include "core/base/Background.h"
#include "core/base/ByteSize.h"
#include "core/base/Outcome.h"
#include "core/base/Then.h"
#include "core/ops/BoundedRead.h"
#include "core/ops/LocalFileWriter.h"
#include "core/remote/SFTPFileSystem.h"
#include "model/preview/EditedText.h"
#include "model/preview/RawFileText.h"
#include "model/preview/TextBytes.h"
#include "model/settings/PreviewChoice.h"

#include <QLocale>
#include <QPointer>
#include <QStringDecoder>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace quon {

namespace {

QString describe(PreviewEditor::Failure::Kind kind, const QString& encodingName)
{
    using Kind = PreviewEditor::Failure::Kind;
    switch (kind) {
    case Kind::tooLarge:
        //: Why a file can't be edited in the preview; %1 is the largest size, like "32.0 MB".
        return PreviewEditor::tr("Files over %1 can't be edited in the preview.")
            .arg(*ByteSize::shortText(PreviewEditor::limit));
    case Kind::unwritable:
        //: Why an edit can't be saved; %1 is the file's encoding, "UTF-8" or "Latin-1".
        return PreviewEditor::tr("Some of the text can't be written as %1, the file's encoding.").arg(encodingName);
    case Kind::longLines:
        //: Why a file can't be edited as text; %1 is the longest line allowed, in characters.
        return PreviewEditor::tr("A line of more than %1 characters can't be edited as text here; HEX can edit it.")
            .arg(QLocale().toString(PreviewEditor::longestLine));
    case Kind::noLongerUTF8:
        //: Why an edited file can't be read again as text.
        return PreviewEditor::tr("The file no longer reads as UTF-8; HEX can edit it.");
    case Kind::notRegular:
        //: Why an item can't be edited in the preview: it is a folder, a device or a pipe.
        return PreviewEditor::tr("Only a regular file can be edited in the preview.");
    }
    return {};
}

// The whole file, or the failure that keeps it from being edited.
BoundedRead readWhole(const QString& path)
{
    BoundedRead read = BoundedRead::file(path, PreviewEditor::limit);
    if (read.outcome == BoundedRead::Outcome::tooLarge)
        throw PreviewEditor::Failure(PreviewEditor::Failure::Kind::tooLarge);
    if (read.outcome == BoundedRead::Outcome::notRegular)
        throw PreviewEditor::Failure(PreviewEditor::Failure::Kind::notRegular);
    return read;
}

// The local preview copy of a file on a host follows what the host holds; the
// host's file is what counts, so a copy that can't be written is left as it is.
void keepCopy(const QByteArray& bytes, const QString& copy)
{
    try {
        LocalFileWriter::write(bytes, copy);
    } catch (...) {
    }
}

} // namespace

PreviewEditor::Failure::Failure(Kind kind, const QString& encodingName)
    : Error(describe(kind, encodingName)), m_kind(kind)
{
}

std::optional<std::pair<QString, QStringConverter::Encoding>> PreviewEditor::decode(const QByteArray& data)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return std::pair {text, QStringConverter::Utf8};
    if (PreviewChoice::looksLikeText(QByteArrayView(data).first(std::min<qsizetype>(data.size(), 4096))))
        return std::pair {QString::fromLatin1(data), QStringConverter::Latin1};
    return std::nullopt;
}

bool PreviewEditor::usesCRLF(const QString& text)
{
    bool seen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\n')
            continue;
        if (i == 0 || text.at(i - 1) != u'\r')
            return false;
        seen = true;
    }
    return seen;
}

PreviewEditor::Contents PreviewEditor::read(const QString& path, bool hex)
{
    BoundedRead read = readWhole(path);
    Contents contents;
    contents.fingerprint = read.fingerprint;
    const auto decoded = decode(read.data);
    if (!hex && decoded) {
        if (RawFileText::longestLine(decoded->first) > longestLine)
            throw Failure(Failure::Kind::longLines);
        contents.encoding = decoded->second;
        contents.crlf = usesCRLF(decoded->first);
        contents.text = decoded->first;
        return contents;
    }
    contents.mode = Mode::hex;
    contents.readsAsText = decoded.has_value();
    contents.bytes = std::move(read.data);
    return contents;
}

PreviewEditor::PreviewEditor(
    QString key, QString path, Contents contents, std::optional<Remote> remote, QObject* parent)
    : QObject(parent), m_key(std::move(key)), m_path(std::move(path)), m_remote(std::move(remote)),
      m_mode(contents.mode), m_encoding(contents.encoding), m_crlf(contents.crlf), m_readsAsText(contents.readsAsText),
      m_originalText(contents.text), m_storedText(contents.text), m_bytes(contents.bytes),
      m_originalBytes(contents.bytes), m_fingerprint(contents.fingerprint)
{
    writer = [](const LocalFileWriter::Contents& contents, const QString& target) {
        LocalFileWriter::write(contents, target);
    };
    m_watch.setInterval(watchInterval);
    connect(&m_watch, &QTimer::timeout, this, &PreviewEditor::checkDisk);
    // A host is not polled: its changes are noticed when saving.
    if (!m_remote)
        m_watch.start();
}

PreviewEditor::~PreviewEditor() = default;

const QString& PreviewEditor::text() const
{
    if (liveText)
        if (const EditedText* live = liveText())
            return live->text();
    return m_storedText;
}

void PreviewEditor::setStoredText(const QString& text)
{
    m_storedText = text;
    textChanged();
}

void PreviewEditor::textChanged()
{
    setDirty(textDiffers());
}

// The view's text is compared where it lies: a keystroke never lays it out in one piece.
bool PreviewEditor::textDiffers() const
{
    if (liveText)
        if (const EditedText* live = liveText())
            return !live->equals(m_originalText);
    return m_storedText != m_originalText;
}

void PreviewEditor::replaceBytes(qsizetype from, qsizetype to, const QByteArray& with)
{
    m_bytes.replace(from, to - from, with);
    setDirty(m_bytes != m_originalBytes);
}

void PreviewEditor::setInserts(bool inserts)
{
    if (m_inserts == inserts)
        return;
    m_inserts = inserts;
    emit changed();
}

QByteArray PreviewEditor::contents() const
{
    return m_mode == Mode::hex ? m_bytes : contentsOf(units()).all();
}

LocalFileWriter::Contents PreviewEditor::contentsOf(EditedText::Units text) const
{
    auto bytes = std::make_shared<const TextBytes>(std::move(text), m_encoding, m_crlf);
    return {[bytes](const LocalFileWriter::Contents::Sink& sink) { bytes->pieces(sink); },
        [bytes] { return bytes->size(); }};
}

EditedText::Units PreviewEditor::units() const
{
    if (liveText)
        if (const EditedText* live = liveText())
            return live->units();
    return EditedText::Units::of(m_storedText);
}

QCoro::Task<Outcome<PreviewEditor::SaveResult>> PreviewEditor::save(bool overwriting)
{
    using Result = Outcome<SaveResult>;
    const QPointer<PreviewEditor> self(this);
    // One save at a time: a later one waits, then writes what the running one did not.
    while (m_saving) {
        const QFuture<void> running = m_saveDone->future();
        co_await running;
        if (!self || (!m_saving && !m_dirty))
            co_return Result {SaveResult::saved, {}};
    }
    m_saving = true;
    m_saveDone = std::make_shared<QPromise<void>>();
    m_saveDone->start();
    const std::shared_ptr<QPromise<void>> done = m_saveDone;
    const auto finished = [self, done] {
        if (self) {
            self->m_saving = false;
            emit self->changed();
        }
        done->finish();
    };
    emit changed();
    // What is saved is shared, never copied here: a long text is encoded on the worker.
    EditedText::Units text = m_mode == Mode::text ? units() : EditedText::Units();
    const QByteArray bytes = m_bytes;
    if (!overwriting && m_remote && !m_fingerprint) {
        finished();
        co_return Result {SaveResult::unchecked, {}};
    }
    if (!overwriting && m_fingerprint) {
        // Awaited futures are named: a temporary in a co_await of GCC 12 can go before its time.
        const QFuture<Outcome<std::optional<FileFingerprint>>> checking = outcomeOf(currentFingerprint());
        const Outcome<std::optional<FileFingerprint>> now = co_await checking;
        if (!now.succeeded()) {
            finished();
            co_return Result {std::nullopt, now.failure};
        }
        if (!self || *now.value != m_fingerprint) {
            if (self)
                setChangedOnDisk(true);
            finished();
            co_return Result {SaveResult::conflict, {}};
        }
    }
    const QFuture<Outcome<QString>> writing = outcomeOf(write(std::move(text), bytes));
    const Outcome<QString> wrote = co_await writing;
    if (!wrote.succeeded()) {
        finished();
        co_return Result {std::nullopt, wrote.failure};
    }
    if (self) {
        // What the target holds now is the version the next save compares with.
        const QFuture<Outcome<std::optional<FileFingerprint>>> asking = outcomeOf(currentFingerprint());
        const Outcome<std::optional<FileFingerprint>> now = co_await asking;
        if (self) {
            m_fingerprint = now.succeeded() ? *now.value : std::nullopt;
            accept(*wrote.value, bytes);
        }
    }
    finished();
    co_return Result {SaveResult::saved, {}};
}

void PreviewEditor::accept(const QString& text, const QByteArray& bytes)
{
    if (m_mode == Mode::hex) {
        m_originalBytes = bytes;
        setDirty(m_bytes != m_originalBytes);
    } else {
        m_originalText = text;
        setDirty(textDiffers());
    }
    setChangedOnDisk(false);
}

QCoro::Task<Outcome<void>> PreviewEditor::reload()
{
    const QPointer<PreviewEditor> self(this);
    m_reloading = true;
    const QFuture<Outcome<BoundedRead>> reading = outcomeOf(readAgain());
    const Outcome<BoundedRead> outcome = co_await reading;
    if (!self)
        co_return Outcome<void> {};
    m_reloading = false;
    if (!outcome.succeeded())
        co_return Outcome<void> {outcome.failure};
    const BoundedRead& read = *outcome.value;
    if (m_mode == Mode::hex) {
        m_bytes = read.data;
        m_originalBytes = read.data;
    } else {
        QString text;
        if (m_encoding == QStringConverter::Latin1) {
            text = QString::fromLatin1(read.data);
        } else {
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
            text = utf8.decode(read.data);
            if (utf8.hasError())
                co_return Outcome<void> {std::make_exception_ptr(Failure(Failure::Kind::noLongerUTF8))};
        }
        m_originalText = text;
        m_storedText = text;
        liveText = nullptr;
    }
    m_fingerprint = read.fingerprint;
    m_dirty = false;
    m_changedOnDisk = false;
    ++m_generation;
    emit reloaded();
    emit changed();
    co_return Outcome<void> {};
}

QCoro::Task<void> PreviewEditor::reloadFromWatch()
{
    const QPointer<PreviewEditor> self(this);
    QCoro::Task<Outcome<void>> reloading = reload();
    const Outcome<void> reloaded = co_await std::move(reloading);
    // A file that can no longer be taken in is marked as changed, and left alone.
    if (self && !reloaded.succeeded())
        setChangedOnDisk(true);
}

void PreviewEditor::checkDisk()
{
    if (m_remote || m_saving || m_reloading || m_changedOnDisk || !m_fingerprint)
        return;
    const std::optional<FileFingerprint> now = FileFingerprint::local(m_path);
    if (!now || now == m_fingerprint)
        return;
    if (m_dirty) {
        setChangedOnDisk(true);
        return;
    }
    reloadFromWatch();
}

QFuture<std::optional<FileFingerprint>> PreviewEditor::currentFingerprint() const
{
    if (!m_remote)
        return inBackground([path = m_path] { return FileFingerprint::local(path); });
    return thenInBackground(m_remote->fileSystem->fingerprint(m_remote->place),
        [](const FileFingerprint& now) { return std::optional(now); });
}

QFuture<QString> PreviewEditor::write(EditedText::Units text, QByteArray bytes) const
{
    const bool hex = m_mode == Mode::hex;
    LocalFileWriter::Contents contents = hex ? LocalFileWriter::Contents(std::move(bytes)) : contentsOf(text);
    return inBackground([contents = std::move(contents), text = std::move(text), writer = writer, remote = m_remote,
                            path = m_path]() mutable {
        // Held by the call, not the job: the units go once it returns or throws.
        const LocalFileWriter::Contents written = std::move(contents);
        const EditedText::Units units = std::move(text);
        if (remote) {
            const QByteArray all = written.all();
            awaitOnPool(remote->fileSystem->write(all, remote->place));
            keepCopy(all, path);
        } else {
            writer(written, path);
        }
        return units.joined();
    });
}

QFuture<BoundedRead> PreviewEditor::readAgain() const
{
    if (!m_remote)
        return inBackground([path = m_path] { return readWhole(path); });
    return inBackground([remote = *m_remote, copy = m_path] {
        BoundedRead read;
        // The version before the bytes: a change made meanwhile shows at the next save.
        read.fingerprint = awaitOnPool(remote.fileSystem->fingerprint(remote.place));
        if (read.fingerprint.size > limit)
            throw Failure(Failure::Kind::tooLarge);
        read.data = awaitOnPool(remote.fileSystem->read(remote.place));
        if (read.data.size() > limit)
            throw Failure(Failure::Kind::tooLarge);
        keepCopy(read.data, copy);
        return read;
    });
}

void PreviewEditor::stop()
{
    m_watch.stop();
    liveText = nullptr;
}

void PreviewEditor::setDirty(bool dirty)
{
    if (m_dirty == dirty)
        return;
    m_dirty = dirty;
    emit changed();
}

void PreviewEditor::setChangedOnDisk(bool changed)
{
    if (m_changedOnDisk == changed)
        return;
    m_changedOnDisk = changed;
    emit this->changed();
}

} // namespace quon
