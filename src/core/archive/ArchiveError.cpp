#include "core/archive/ArchiveError.h"

#include "core/fs/PathText.h"

#include <QLocale>
#include <cstring>

namespace quon {

ArchiveError::ArchiveError(Kind kind, QString description, QString path, QString detail, int32_t code)
    : Error(std::move(description)), m_kind(kind), m_path(std::move(path)), m_detail(std::move(detail)), m_code(code)
{
}

ArchiveError ArchiveError::cannotOpen(const QString& path, const QString& reason)
{
    //: An archive could not be opened. %1 is the archive's file name, %2 the reason.
    return {Kind::cannotOpen, tr("Can't open %1: %2").arg(PathText::lastComponent(path), reason), path, reason};
}

ArchiveError ArchiveError::entryNotFound(const QString& inner)
{
    //: %1 is a path inside an archive.
    return {Kind::entryNotFound, tr("Not in the archive: %1").arg(inner), inner};
}

ArchiveError ArchiveError::readFailed(const QString& path, const QString& reason)
{
    //: An archive could not be read. %1 is the archive's file name, %2 the reason.
    return {Kind::readFailed, tr("Can't read %1: %2").arg(PathText::lastComponent(path), reason), path, reason};
}

ArchiveError ArchiveError::writeFailed(const QString& path, int32_t code)
{
    const QString text = PathText::lastComponent(path) + u": " + QString::fromLocal8Bit(::strerror(code));
    return {Kind::writeFailed, text, path, {}, code};
}

ArchiveError ArchiveError::linkOnTheWay(const QString& entry, const QString& link)
{
    //: %1 is a path inside an archive, %2 a symbolic link inside the destination folder.
    const QString text = tr("Extraction stopped: “%1” would be written through the link “%2”, outside the destination "
                            "folder. The archive may have been made to do that.")
                             .arg(entry, link);
    return {Kind::linkOnTheWay, text, entry, link};
}

ArchiveError ArchiveError::forbiddenDestination(const QString& shown, const QStringList& guarded)
{
    //: %1 is the refused destination folder; %2 lists the folders of the home that are refused always, as
    //: "~/.ssh, ~/.gnupg and ~/.config/autostart".
    const QString text = tr("Files from an archive aren’t extracted to “%1”. For safety, Quondeck extracts only into "
                            "folders inside your home folder, and never into %2. Extract them into a folder in "
                            "your home first, then copy them from there.")
                             .arg(shown, QLocale().createSeparatedList(guarded));
    return {Kind::forbiddenDestination, text, shown};
}

ArchiveError ArchiveError::hardLinkOutside(const QString& entry, const QString& target)
{
    //: %1 is a path inside an archive, %2 the path its hard link names.
    const QString text = tr("Extraction stopped: “%1” is a hard link to “%2”, which this extraction did not write. "
                            "The archive may have been made to do that.")
                             .arg(entry, target);
    return {Kind::hardLinkOutside, text, entry, target};
}

QString ArchiveError::outOfMemory()
{
    //: Reason an archive could not be opened.
    return tr("out of memory");
}

QString ArchiveError::damagedArchive()
{
    //: Reason an archive could not be read.
    return tr("damaged archive");
}

QString ArchiveError::oversizedEntry()
{
    //: Reason an archive could not be read: an entry holds more data than its header says.
    return tr("an entry holds more data than its header declares");
}

} // namespace quon
