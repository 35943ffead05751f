#include "model/preview/PreviewCopy.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/fs/Scratch.h"
#include "core/ops/TreeCopier.h"
#include "model/preview/PreviewScratch.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace quon {

namespace {

constexpr qsizetype readChunk = 1 << 20;

// The system's type for the extension; invalid when it has none or the
// system does not know it.
QMimeType extensionTypeOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type : QMimeType();
}

bool inFamily(const QMimeType& type, QStringView family)
{
    if (type.name().startsWith(family))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(
        ancestors.begin(), ancestors.end(), [&](const QString& name) { return name.startsWith(family); });
}

// By the name's own bytes: names that are not UTF-8 are files all the same.
std::optional<struct stat> statusOf(const QString& path, bool followingLinks)
{
    struct stat status { };
    const QByteArray name = FileName::encode(path);
    if ((followingLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        return std::nullopt;
    return status;
}

// The whole of a regular file, read in chunks so that a stop ends a long read.
std::optional<QByteArray> readWhole(const QString& path, const PreviewCopy::Stopped& stopped)
{
    const UniqueFd fd(::open(FileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status { };
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    for (;;) {
        if (stopped())
            return std::nullopt;
        const qsizetype filled = bytes.size();
        bytes.resize(filled + readChunk);
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, readChunk);
        if (got < 0 && errno == EINTR) {
            bytes.truncate(filled);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.truncate(filled + got);
        if (got == 0)
            return bytes;
    }
}

// File references as GNOME's and KDE's file managers paste them, and as a plain list.
void putReferences(QMimeData& data, const QStringList& paths)
{
    QList<QUrl> urls;
    QByteArray copied("copy");
    for (const QString& path : paths) {
        urls.append(QUrl::fromEncoded(FileName::fileUri(path), QUrl::StrictMode));
        copied += '\n' + urls.last().toEncoded();
    }
    data.setUrls(urls);
    data.setData(QStringLiteral("x-special/gnome-copied-files"), copied);
}

} // namespace

PreviewCopy::Kind PreviewCopy::kind(const QString& path)
{
    const QMimeType type = extensionTypeOf(path);
    if (type.isValid() && type.inherits(QStringLiteral("application/pdf")))
        return Kind::pdf;
    if (type.isValid() && inFamily(type, u"image/"))
        return Kind::image;
    if (type.isValid() && inFamily(type, u"video/"))
        return Kind::video;
    // What the web media preview plays, whether or not the system knows it.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"weba")
        return Kind::audio;
    if (extension == u"webm")
        return Kind::video;
    return type.isValid() && inFamily(type, u"audio/") ? Kind::audio : Kind::file;
}

QString PreviewCopy::title(const QString& path)
{
    switch (kind(path)) {
    case Kind::image:
        return /*: Menu item: copies the previewed picture to the clipboard. */ tr("Copy Image");
    case Kind::pdf:
        return /*: Menu item: copies the previewed PDF file to the clipboard. */ tr("Copy PDF File");
    case Kind::video:
        return /*: Menu item: copies the previewed video file to the clipboard. */ tr("Copy Video File");
    case Kind::audio:
        return /*: Menu item: copies the previewed audio file to the clipboard. */ tr("Copy Audio File");
    case Kind::file:
        break;
    }
    return /*: Menu item: copies the previewed file to the clipboard. */ tr("Copy File");
}

std::optional<QString> PreviewCopy::lasting(const QString& path, const Stopped& stopped)
{
    if (!statusOf(path, true))
        return std::nullopt;
    const QString temporary = QDir::cleanPath(Scratch::temporary());
    const QString file = QDir::cleanPath(path);
    const QString prefix = PreviewScratch::previewPrefix.toString();
    if (!file.startsWith(temporary + u'/') || !file.mid(temporary.size() + 1).startsWith(prefix))
        return file;
    // The older copies go once the new one is whole: a copy that fails or is stopped
    // leaves the file that the clipboard holds.
    const QString clipboardPrefix = PreviewScratch::clipboardPrefix.toString();
    const QStringList older = Scratch::leftovers(clipboardPrefix, temporary, 0);
    const QString folder = Scratch::path(clipboardPrefix, temporary);
    const QString copy = folder + u'/' + QFileInfo(file).fileName();
    if (!QDir().mkpath(folder) || !TreeCopier::copy(file, copy, [&](const CopyEvent&) { return !stopped(); })
        || stopped()) {
        Scratch::remove(folder, clipboardPrefix, temporary);
        return std::nullopt;
    }
    for (const QString& old : older)
        Scratch::remove(old, clipboardPrefix, temporary);
    return copy;
}

std::optional<PreviewCopy::Content> PreviewCopy::read(const QStringList& paths, const Stopped& stopped)
{
    const std::optional<struct stat> single = paths.size() == 1 ? statusOf(paths.first(), true) : std::nullopt;
    if (paths.size() == 1 && !(single && S_ISDIR(single->st_mode))) {
        const QString& path = paths.first();
        Content content;
        // The data first and the lasting copy last, so that a stop while reading leaves no copy.
        const Kind what = kind(path);
        if (what == Kind::image || what == Kind::pdf) {
            std::optional<QByteArray> bytes = readWhole(path, stopped);
            if (!bytes)
                return std::nullopt;
            content.type = what == Kind::pdf ? QStringLiteral("application/pdf") : extensionTypeOf(path).name();
            if (what == Kind::image)
                content.image = QImage::fromData(*bytes);
            content.bytes = std::move(*bytes);
        }
        const std::optional<QString> file = lasting(path, stopped);
        if (!file)
            return std::nullopt;
        content.files = {*file};
        return content;
    }
    Content content;
    for (const QString& path : paths)
        if (statusOf(path, false))
            content.files.append(path);
    if (content.files.isEmpty() || stopped())
        return std::nullopt;
    return content;
}

void PreviewCopy::put(const Content& content, QClipboard& clipboard)
{
    auto data = std::make_unique<QMimeData>();
    if (!content.type.isEmpty())
        data->setData(content.type, content.bytes);
    if (!content.image.isNull())
        data->setImageData(content.image);
    putReferences(*data, content.files);
    clipboard.clear();
    clipboard.setMimeData(data.release());
}

} // namespace quon
