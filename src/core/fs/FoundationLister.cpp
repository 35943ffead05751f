/*
 * Lists a local folder through Qt's file classes and turns each item into a FileEntry. The folder
 * is checked first so that a failure carries an errno, then the items are read unsorted and
 * converted one by one.
 */
#include "core/fs/FoundationLister.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace quon {

namespace {

// Maps each Qt flag to its POSIX mode bit: read and write for the owner plus read for group and
// others gives 0400 + 0200 + 040 + 04 = 0644. The Owner flags are used because Qt's User flags
// describe the current user instead.
quint32 permissionBits(QFile::Permissions permissions)
{
    static constexpr std::pair<QFile::Permission, quint32> bits[] = {{QFile::ReadOwner, 0400},
        {QFile::WriteOwner, 0200}, {QFile::ExeOwner, 0100}, {QFile::ReadGroup, 040}, {QFile::WriteGroup, 020},
        {QFile::ExeGroup, 010}, {QFile::ReadOther, 04}, {QFile::WriteOther, 02}, {QFile::ExeOther, 01}};
    quint32 mode = 0;
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

// QFileInfo reports an unknown owner or group as uint(-2).
quint32 idOrUnknown(uint id)
{
    return id == uint(-2) ? FileEntry::unknownID : id;
}

// QDir gives an empty list for a folder it cannot read, without a reason;
// the reason is found beforehand.
void checkReadable(const QString& path)
{
    // The order decides the error: a missing path would also fail the later tests, so ENOENT comes
    // first, and a plain file gives ENOTDIR whether or not it can be read.
    const QFileInfo folder(path);
    if (!folder.exists())
        throw ListingFailure::cannotOpen(path, ENOENT);
    if (!folder.isDir())
        throw ListingFailure::cannotOpen(path, ENOTDIR);
    if (!folder.isReadable())
        throw ListingFailure::cannotOpen(path, EACCES);
}

} // namespace

QList<FileEntry> FoundationLister::list(const QString& path) const
{
    checkReadable(path);
    const QFileInfoList items = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QList<FileEntry> rows;
    rows.reserve(items.size());
    for (const QFileInfo& item : items) {
        const bool isLink = item.isSymLink();
        // exists() follows links and is false for a dangling one, so links are exempt from this
        // test.
        if (!isLink && !item.exists())
            continue; // its values cannot be read
        // The link test comes first because isDir() follows links and would report a link to a
        // folder as a folder.
        const FileEntry::Kind kind = isLink ? FileEntry::Kind::symlink
            : item.isDir()                  ? FileEntry::Kind::directory
                                            : FileEntry::Kind::file;
        QString name = item.fileName();
        // A folder's own size is given as 0, as it says nothing about its contents.
        FileEntry row(std::move(name), kind == FileEntry::Kind::directory ? 0 : item.size(),
            item.lastModified().toSecsSinceEpoch(), kind, permissionBits(item.permissions()),
            idOrUnknown(item.ownerId()), idOrUnknown(item.groupId()), false, item.isHidden());
        rows.push_back(isLink ? row.resolvingLink(path) : std::move(row));
    }
    return rows;
}

} // namespace quon
