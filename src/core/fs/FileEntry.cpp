/*
 * Builds and adapts the rows of a file listing. The constructor and the copying methods keep the
 * rule that a leading dot hides an entry, and that a row once hidden stays hidden. For symbolic
 * links, one resolvingLink overload reads the target's status and hands it to the other, which
 * fills in the row.
 */
#include "core/fs/FileEntry.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <sys/stat.h>

namespace quon {

namespace {

bool startsWithDot(const QString& name)
{
    return name.startsWith(u'.');
}

} // namespace

std::optional<FileEntry::Kind> FileEntry::kindFromRaw(quint8 raw)
{
    // Relies on the kinds being numbered without gaps and `other` being the last: 3 is accepted, 4
    // gives nothing.
    if (raw > quint8(Kind::other))
        return std::nullopt;
    return Kind(raw);
}

FileEntry::Kind FileEntry::kindOfMode(quint32 mode)
{
    // The mask leaves only the type bits: 0100644 becomes 0100000, a regular file.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return Kind::file;
    case S_IFDIR:
        return Kind::directory;
    case S_IFLNK:
        return Kind::symlink;
    default:
        return Kind::other;
    }
}

// The dot test reads the member, since the parameter has been moved from by then. It also needs
// `name` declared before `isHidden`, because members are initialised in declaration order.
FileEntry::FileEntry(QString name, qint64 size, qint64 modified, Kind kind, quint32 mode, quint32 ownerID,
    quint32 groupID, bool isSymlink, bool isHidden, std::optional<QString> ownerLabel)
    : name(std::move(name)), size(size), modified(modified), mode(mode), ownerID(ownerID), groupID(groupID), kind(kind),
      isSymlink(isSymlink), isHidden(isHidden || startsWithDot(this->name)), ownerLabel(std::move(ownerLabel))
{
}

FileEntry FileEntry::renamed(const QString& newName) const
{
    FileEntry copy = *this;
    copy.name = newName;
    copy.isHidden = isHidden || newName.startsWith(u'.');
    return copy;
}

FileEntry FileEntry::withoutStatus(QString name, Kind kind)
{
    FileEntry row(std::move(name), 0, 0, kind, 0, unknownID, unknownID, kind == Kind::symlink, false);
    // Tells the zeros above apart from real values; the constructor has no argument for it.
    row.statusUnknown = true;
    return row;
}

FileEntry FileEntry::resolvingLink(const QString& directory) const
{
    const QByteArray path = FileName::encode(PathText::appendingComponent(directory, name));
    struct stat target;
    // stat follows links, so a dangling or circular link fails here and is passed on as null.
    const bool reached = ::stat(path.constData(), &target) == 0;
    return resolvingLink(reached ? &target : nullptr);
}

FileEntry FileEntry::resolvingLink(const struct stat* target) const
{
    FileEntry row = *this;
    row.isSymlink = true;
    row.isHidden = isHidden || startsWithDot(name);
    // Cleared on both paths, so no label taken from the listing is left on the resolved row.
    row.ownerLabel.reset();
    if (!target) {
        // Size, time, mode and owner numbers stay those of the link itself.
        row.kind = Kind::symlink;
        return row;
    }
    row.kind = kindOfMode(target->st_mode);
    // Folders carry 0 in every row, not the size of their directory file.
    row.size = row.kind == Kind::directory ? 0 : qint64(target->st_size);
    row.modified = qint64(target->st_mtim.tv_sec);
    row.mode = target->st_mode;
    row.ownerID = target->st_uid;
    row.groupID = target->st_gid;
    return row;
}

} // namespace quon
