/*
 * Puts files on the clipboard as references, and adds the raw bytes of a picture or PDF. The
 * single-file copy first asks lasting for a path that outlives the preview, then gathers all the
 * data, and touches the clipboard only once nothing can fail any more. kind sorts files by
 * extension and decides both the menu title and whether bytes are added. copyMenu places the entry
 * that menuItem builds, and that entry runs the same copy when triggered.
 */
#include "app/preview/PreviewCopy.h"

#include "app/shell/PreviewScratch.h"
#include "core/fs/Scratch.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QMenu>
#include <QMimeDatabase>
#include <QUrl>

namespace quon {

namespace {

// The system's type for the extension; invalid when it has none or the
// system does not know it.
QMimeType typeOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().isEmpty())
        return {};
    // MatchExtension goes by the name alone, so the file is not opened. The default type only says
    // that nothing matched, and counts as no type.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type : QMimeType();
}

// A type belongs to a family by its own name or through any type it inherits from.
bool inFamily(const QMimeType& type, QStringView family)
{
    if (type.name().startsWith(family))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(
        ancestors.begin(), ancestors.end(), [&](const QString& name) { return name.startsWith(family); });
}

// File references as GNOME's and KDE's file managers paste them, and as a plain list.
void putReferences(QMimeData& data, const QStringList& paths)
{
    QList<QUrl> urls;
    QByteArray copied("copy");
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
        copied += '\n' + urls.last().toEncoded();
    }
    data.setUrls(urls);
    data.setData(QStringLiteral("x-special/gnome-copied-files"), copied);
}

} // namespace

PreviewCopy::Kind PreviewCopy::kind(const QString& path)
{
    const QMimeType type = typeOf(path);
    if (type.isValid() && type.inherits(QStringLiteral("application/pdf")))
        return Kind::pdf;
    if (type.isValid() && inFamily(type, u"image/"))
        return Kind::image;
    if (type.isValid() && inFamily(type, u"video/"))
        return Kind::video;
    // What the web media preview plays, whether or not the system knows it.
    const QString extension = QFileInfo(path).suffix().toLower();
    // Both names are tested before the audio family, so a .webm file stays a video even where the
    // system gives it an audio type.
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
        return tr("Copy Image");
    case Kind::pdf:
        return tr("Copy PDF File");
    case Kind::video:
        return tr("Copy Video File");
    case Kind::audio:
        return tr("Copy Audio File");
    case Kind::file:
        break;
    }
    return tr("Copy File");
}

std::optional<QString> PreviewCopy::lasting(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QString temporary = QDir::cleanPath(Scratch::temporary());
    const QString file = QDir::cleanPath(path);
    const QString prefix = PreviewScratch::previewPrefix.toString();
    // The added slash keeps a sibling out: with /tmp as the temporary folder, /tmp2/a is not
    // inside it. Files elsewhere are returned as they are, without a copy.
    if (!file.startsWith(temporary + u'/') || !file.mid(temporary.size() + 1).startsWith(prefix))
        return file;
    const QString clipboardPrefix = PreviewScratch::clipboardPrefix.toString();
    // Old clipboard folders go before the new one is made; in the other order this loop could
    // remove the fresh copy too.
    for (const QString& old : Scratch::leftovers(clipboardPrefix, temporary, 0))
        Scratch::remove(old, clipboardPrefix, temporary);
    const QString folder = Scratch::path(clipboardPrefix, temporary);
    // The copy keeps its file name, so a paste gives the name the user saw.
    const QString copy = folder + u'/' + QFileInfo(file).fileName();
    if (!QDir().mkpath(folder) || !QFile::copy(file, copy))
        return std::nullopt;
    return copy;
}

bool PreviewCopy::copy(const QString& path, QClipboard& clipboard)
{
    const std::optional<QString> file = lasting(path);
    if (!file)
        return false;
    auto data = std::make_unique<QMimeData>();
    const Kind what = kind(path);
    if (what == Kind::image || what == Kind::pdf) {
        QFile source(*file);
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = source.readAll();
        // readAll returns whatever it got before an error, so only this check tells a cut-off read
        // from a complete one.
        if (source.error() != QFileDevice::NoError)
            return false;
        data->setData(what == Kind::pdf ? QStringLiteral("application/pdf") : typeOf(path).name(), bytes);
        // The decoded image is an extra for programs that take no raw bytes. If decoding fails,
        // the bytes and the reference are still offered.
        if (what == Kind::image)
            if (const QImage image = QImage::fromData(bytes); !image.isNull())
                data->setImageData(image);
    }
    putReferences(*data, {*file});
    clipboard.clear();
    // The clipboard takes ownership of the data, hence the release.
    clipboard.setMimeData(data.release());
    return true;
}

bool PreviewCopy::copy(const QStringList& paths, QClipboard& clipboard)
{
    if (paths.size() == 1 && !QFileInfo(paths.first()).isDir())
        return copy(paths.first(), clipboard);
    QStringList existing;
    // exists follows links and is false for a dangling one, so the second test keeps such links.
    // Paths that are gone are left out, and the copy fails only when none remain.
    for (const QString& path : paths)
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            existing.append(path);
    if (existing.isEmpty())
        return false;
    auto data = std::make_unique<QMimeData>();
    putReferences(*data, existing);
    clipboard.clear();
    clipboard.setMimeData(data.release());
    return true;
}

QAction* PreviewCopy::menuItem(const QString& path, QObject* parent)
{
    auto* item = new QAction(title(path), parent);
    item->setObjectName(copyItemName);
    // The item is also the context of the connection, and the path is captured by value, so the
    // handler needs nothing from the caller later.
    QObject::connect(item, &QAction::triggered, item, [path] {
        if (!copy(path, *QGuiApplication::clipboard()))
            QApplication::beep();
    });
    return item;
}

QMenu* PreviewCopy::copyMenu(QMenu* menu, const std::optional<QString>& path, QWidget* parent)
{
    if (!path)
        return menu;
    if (!menu)
        menu = new QMenu(parent);
    const QList<QAction*> items = menu->actions();
    // The object name marks an entry added earlier, so a second call on the same menu changes
    // nothing.
    if (std::any_of(items.begin(), items.end(), [](const QAction* item) { return item->objectName() == copyItemName; }))
        return menu;
    static const QStringList editing {QStringLiteral("edit-cut"), QStringLiteral("edit-copy"),
        QStringLiteral("edit-paste"), QStringLiteral("select-all")};
    QAction* item = menuItem(*path, menu);
    // Searching from the back finds the last editing entry. With cut, copy, paste and another
    // item, the new entry lands after paste with a separator on each side.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (!editing.contains(items[i]->objectName()))
            continue;
        // A null next makes the insert calls append, which covers an editing entry at the very
        // end. A separator already standing there serves as the closing one.
        QAction* next = i + 1 < items.size() ? items[i + 1] : nullptr;
        menu->insertSeparator(next);
        menu->insertAction(next, item);
        if (next && !next->isSeparator())
            menu->insertSeparator(next);
        return menu;
    }
    QAction* first = items.isEmpty() ? nullptr : items.front();
    menu->insertAction(first, item);
    if (first)
        menu->insertSeparator(first);
    return menu;
}

} // namespace quon
