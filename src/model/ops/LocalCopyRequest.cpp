#include "model/ops/LocalCopyRequest.h"

#include "core/base/Background.h"
#include "core/base/FileName.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/LocalCopyScratch.h"

#include <QLocale>
#include <QSet>
#include <cerrno>
#include <sys/stat.h>

namespace quon {

namespace {

QString joined(const QStringList& parts)
{
    QString text;
    for (const QString& part : parts)
        //: Joins two parts of a list, as in "2 files and 1 folder"; %1 is the text so far, %2 the next part.
        text = text.isEmpty() ? part : LocalCopyRequest::tr("%1 and %2").arg(text, part);
    return text;
}

} // namespace

LocalCopyRequest::Group LocalCopyRequest::group(const QList<VirtualPath>& items,
    const QList<std::pair<VirtualPath, FileEntry>>& listed, ProviderHandle provider, QString origin)
{
    const QSet<VirtualPath> wanted(items.cbegin(), items.cend());
    Group group {std::move(provider), std::move(origin), items, 0, 0};
    for (const auto& [path, row] : listed) {
        if (row.name == u".." || !wanted.contains(path))
            continue;
        if (row.isDirectory())
            group.directories += 1;
        else
            group.bytes += row.size;
    }
    return group;
}

std::optional<LocalCopyRequest> LocalCopyRequest::asking(const QString& verb, QList<Group> groups, const Then& then)
{
    groups.removeIf([](const Group& group) { return group.items.isEmpty(); });
    if (groups.isEmpty()) {
        then({});
        return std::nullopt;
    }
    return LocalCopyRequest {QUuid::createUuid(), verb, std::move(groups), then};
}

QString LocalCopyRequest::message(const ShortSize& shortSize) const
{
    qint64 files = 0;
    qint64 folders = 0;
    qint64 bytes = 0;
    QStringList origins;
    for (const Group& group : groups) {
        files += group.items.size() - group.directories;
        folders += group.directories;
        bytes += group.bytes;
        origins.append(group.origin);
    }
    QStringList counts;
    if (files > 0)
        //: How many files a local copy takes; %1 is a number above 1.
        counts.append(files == 1
                ? tr("1 file")
                : /*: How many files a local copy takes; %1 is a number above 1. */ tr("%1 files").arg(files));
    if (folders > 0)
        //: How many folders a local copy takes; %1 is a number above 1.
        counts.append(folders == 1
                ? tr("1 folder")
                : /*: How many folders a local copy takes; %1 is a number above 1. */ tr("%1 folders").arg(folders));
    QString size;
    if (bytes > 0) {
        const auto shortForm = shortSize ? shortSize(bytes) : std::nullopt;
        const QString extra = shortForm ? QStringLiteral(" (%1)").arg(*shortForm) : QString();
        const QString count = QLocale().toString(bytes);
        size = folders > 0
            ? /*: Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses. */ tr(
                " — %1 bytes%2 plus the folders' contents")
                  .arg(count, extra)
            //: Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.
            : tr(" — %1 bytes%2").arg(count, extra);
    }
    const QString paragraph = groups.size() == 1
        //: %1 is the place the items come from, %2 what is copied ("2 files"), %3 the size text or nothing.
        ? tr("This works on files on this disk. %1 is not one, so %2 will be copied to a temporary folder here%3.")
        : /*: %1 lists the places the items come from, %2 what is copied ("2 files"), %3 the size text or nothing. */
        tr("This works on files on this disk. %1 are not, so %2 will be copied to a temporary folder here%3.");
    //: The second paragraph of the local-copy question.
    return paragraph.arg(joined(origins), joined(counts), size) + u"\n\n"
        + tr("Changes made to the copies don't go back.");
}

QString LocalCopyRequest::title() const
{
    qsizetype count = 0;
    for (const Group& group : groups)
        count += group.items.size();
    if (count == 1)
        //: Title of a running local copy; %1 is the item's name.
        return tr("Copying %1 to this computer").arg(groups.first().items.first().leaf());
    //: Title of a running local copy; %1 is the number of items.
    return tr("Copying %1 items to this computer").arg(count);
}

QList<QStringList> LocalCopyRequest::copy() const
{
    const QString root = LocalCopyScratch::make();
    QList<QStringList> copies;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString folder = root + u'/' + QString::number(i + 1);
        if (::mkdir(FileName::encode(folder).constData(), 0700) != 0)
            throw FileOperationError::failed(folder, errno);
        const QStringList copied = awaitOnPool(groups[i].provider->copyOut(groups[i].items, folder));
        for (const QString& copy : copied)
            LocalCopyScratch::disarm(copy);
        copies.append(copied);
    }
    return copies;
}

} // namespace quon
