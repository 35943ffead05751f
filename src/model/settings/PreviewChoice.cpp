/*
 * Decides how a file is previewed: as text, with which grammar, or by which renderer. The
 * extension is judged first, through the MIME database and the grammar table; the file's first
 * bytes are read only where the name does not settle whether it is text. showsAsText and renderer
 * are separate questions, and neither calls the other. The grammar table is shared state behind a
 * lock.
 */
#include "model/settings/PreviewChoice.h"

#include "core/fs/FileStart.h"
#include "core/fs/PathText.h"
#include "core/sql/SQLiteBrowser.h"
#include "syntax/Catalog.h"

#include <QImageReader>
#include <QMimeDatabase>
#include <algorithm>

namespace quon {

namespace {

// Lower-cased, as the user's lists hold extensions.
QString extensionOf(const QString& path)
{
    return PathText::suffix(path).toString().toLower();
}

// The type the system gives the extension; invalid without an extension. An
// extension the system does not know gives the default (octet-stream) type.
QMimeType systemType(const QString& path)
{
    if (PathText::suffix(path).isEmpty())
        return {};
    // Only the file name is passed and only the extension is matched, so the type does not depend
    // on the file's content. Without a slash lastIndexOf gives -1, and the whole path is taken.
    const QString fileName = path.sliced(path.lastIndexOf(u'/') + 1);
    return QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
}

// The default type is valid but means that nothing matched, so it does not count as known.
bool known(const QMimeType& type)
{
    return type.isValid() && !type.isDefault();
}

bool inGroup(const QMimeType& type, QStringView group)
{
    if (type.name().startsWith(group))
        return true;
    // A type can belong to a group through a parent although its own name starts differently.
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(), [&](const QString& name) { return name.startsWith(group); });
}

bool conformsTo(const QMimeType& type, const QString& name)
{
    return type.inherits(name);
}

bool isImage(const QMimeType& type)
{
    return inGroup(type, u"image/");
}

bool isAudiovisual(const QMimeType& type)
{
    return inGroup(type, u"audio/") || inGroup(type, u"video/");
}

bool isPdf(const QMimeType& type)
{
    return conformsTo(type, QStringLiteral("application/pdf"));
}

bool sniff(const QString& path)
{
    const std::optional<QByteArray> start = readFileStart(path, PreviewChoice::sniffLength);
    // A file whose start cannot be read counts as not text.
    return start && PreviewChoice::looksLikeText(*start);
}

bool languageKnown(const QString& path)
{
    // No first line is passed, so the answer rests on the path and the current grammar table
    // alone.
    return PreviewChoice::language(path, std::nullopt, PreviewChoice::Grammars::current().table()).has_value();
}

bool richlyRendered(const QMimeType& type)
{
    // HTML, with the types derived from it, is ruled out before the other tests, so it is handled
    // as text.
    if (!known(type) || conformsTo(type, QStringLiteral("text/html")))
        return false;
    return isImage(type) || isPdf(type) || isAudiovisual(type) || conformsTo(type, QStringLiteral("text/rtf"))
        || conformsTo(type, QStringLiteral("application/rtf"));
}

bool plainText(const QMimeType& type)
{
    return known(type) && conformsTo(type, QStringLiteral("text/plain"));
}

bool imageReaderReads(const QMimeType& type)
{
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    if (readable.contains(type.name().toLatin1()))
        return true;
    // A reader may list a format under another of its names, so the aliases are tried too.
    const QStringList aliases = type.aliases();
    return std::any_of(
        aliases.begin(), aliases.end(), [&](const QString& alias) { return readable.contains(alias.toLatin1()); });
}

} // namespace

QMap<QString, QString> PreviewChoice::defaultGrammars()
{
    return {{QStringLiteral("icls"), QStringLiteral("xml")}};
}

QString PreviewChoice::normalizedExtension(const QString& text)
{
    // " *.TXT " becomes "txt": blanks go first, then one star, then every leading dot.
    QString extension = text.trimmed().toLower();
    if (extension.startsWith(u'*'))
        extension.remove(0, 1);
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    return extension;
}

bool PreviewChoice::showsAsText(const QString& path, const QSet<QString>& forced)
{
    // The user's own list wins over everything below, and the file is not read.
    if (isForcedText(path, forced))
        return true;
    if (rendersRichly(path)) {
        // One extension can name both a media format and a language, as .ts does for MPEG
        // transport streams and TypeScript. When a grammar claims it, the bytes decide.
        if (isAudiovisual(systemType(path)) && languageKnown(path))
            return sniff(path);
        return systemKnows(path) ? false : sniff(path);
    }
    // Even a text type is sniffed, so binary data under a .txt name is not shown as text.
    if (languageKnown(path) || isText(path))
        return sniff(path);
    // A known type that is neither rich nor text, such as an archive, is refused unread; an
    // unknown or missing extension leaves the decision to the bytes.
    return systemKnows(path) ? false : sniff(path);
}

bool PreviewChoice::isForcedText(const QString& path, const QSet<QString>& forced)
{
    const QString extension = extensionOf(path);
    return !extension.isEmpty() && forced.contains(extension);
}

bool PreviewChoice::rendersRichly(const QString& path)
{
    return richlyRendered(systemType(path));
}

bool PreviewChoice::isText(const QString& path)
{
    return plainText(systemType(path));
}

// Judges by name alone, without reading the file. Unlike in showsAsText, a rich type is refused
// here even when a grammar claims its extension.
bool PreviewChoice::isTextByName(const QString& path)
{
    const QMimeType type = systemType(path);
    return !richlyRendered(type) && (languageKnown(path) || plainText(type));
}

bool PreviewChoice::systemKnows(const QString& path)
{
    return known(systemType(path));
}

bool PreviewChoice::looksLikeText(QByteArrayView data)
{
    qsizetype controls = 0;
    for (const char byte : data) {
        const auto value = static_cast<unsigned char>(byte);
        if (value == 0)
            return false;
        // Tab, line feed, vertical tab, form feed and carriage return (9 to 13) are not counted,
        // nor are bytes from 128 up, so UTF-8 text passes.
        if ((value >= 1 && value <= 8) || (value >= 14 && value <= 31))
            ++controls;
    }
    // At most one control byte in a hundred is allowed: 200 bytes may hold 2, 99 bytes none. Empty
    // data passes, so an empty file is text.
    return 100 * controls <= data.size();
}

std::optional<QString> PreviewChoice::language(
    const QString& path, const std::optional<QString>& firstLine, const QMap<QString, QString>& grammars)
{
    const QString extension = extensionOf(path);
    if (!extension.isEmpty()) {
        // An entry in the given table overrides the catalog; with the default table "icls" gives
        // "xml", whatever the first line says.
        const auto chosen = grammars.constFind(extension);
        if (chosen != grammars.constEnd())
            return *chosen;
    }
    return Catalog::languageForPath(path, firstLine);
}

const QSet<QString>& PreviewChoice::playableTypes()
{
    static const QSet<QString> types {
        QStringLiteral("video/x-matroska"),
        QStringLiteral("audio/x-matroska"), // Matroska
        QStringLiteral("video/webm"),
        QStringLiteral("audio/webm"), // WebM
        QStringLiteral("video/mp4"),
        QStringLiteral("audio/mp4"),
        QStringLiteral("video/quicktime"),
        QStringLiteral("video/ogg"),
        QStringLiteral("audio/ogg"),
        QStringLiteral("video/x-msvideo"),
        QStringLiteral("audio/mpeg"),
        QStringLiteral("audio/flac"),
        QStringLiteral("audio/x-wav"),
        QStringLiteral("audio/aac"),
    };
    return types;
}

bool PreviewChoice::plays(const QMimeType& type)
{
    if (playableTypes().contains(type.name()))
        return true;
    // A type that is not listed still plays when it derives from a listed one.
    const QStringList ancestors = type.allAncestors();
    return std::any_of(
        ancestors.begin(), ancestors.end(), [](const QString& name) { return playableTypes().contains(name); });
}

PreviewChoice::Renderer PreviewChoice::renderer(const QString& path)
{
    // The database check comes first, so a database is recognized whatever type its extension
    // suggests.
    if (SQLiteBrowser::isDatabase(path))
        return Renderer::database;
    const QMimeType type = systemType(path);
    const QString extension = extensionOf(path);
    const bool webMedia = extension == u"webm" || extension == u"weba";
    if (!known(type)) // the MIME database has no type for .weba
        return webMedia ? Renderer::webMedia : Renderer::none;
    if (isPdf(type))
        return Renderer::pdf;
    if (isImage(type) && imageReaderReads(type))
        return Renderer::image;
    // This comes before the web media test, so a .webm file typed video/webm, which is in the
    // playable list, gets the media renderer.
    if (isAudiovisual(type) && plays(type))
        return Renderer::media;
    if (webMedia)
        return Renderer::webMedia;
    return Renderer::none;
}

PreviewChoice::Grammars& PreviewChoice::Grammars::current()
{
    // Created on first use and shared by the whole process; C++ makes that initialization
    // thread-safe.
    static Grammars table;
    return table;
}

void PreviewChoice::Grammars::replace(const QMap<QString, QString>& table)
{
    QMutexLocker locker(&m_lock);
    m_table = table;
}

QMap<QString, QString> PreviewChoice::Grammars::table() const
{
    QMutexLocker locker(&m_lock);
    // Returns a copy taken under the lock, so a caller keeps a consistent table while replace
    // installs another. Qt shares the data until one side changes, which keeps the copy cheap.
    return m_table;
}

} // namespace quon
