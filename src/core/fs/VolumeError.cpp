#include "core/fs/VolumeError.h"

#include <QCoreApplication>

namespace quon {

namespace {

QString sentence(VolumeError::Kind kind, const QString& path, const QString& detail)
{
    QString text;
    switch (kind) {
    case VolumeError::Kind::notEjectable:
        //: %1 is a folder path
        text = QCoreApplication::translate("VolumeError", "%1 is not a volume that can be ejected.").arg(path);
        break;
    case VolumeError::Kind::noTool:
        //: %1 is the mount path of a volume; udisksctl and umount are programs
        text = QCoreApplication::translate("VolumeError", "No program to unmount %1 was found (udisksctl or umount).")
                   .arg(path);
        break;
    case VolumeError::Kind::failed:
        //: %1 is the mount path of a volume
        text = QCoreApplication::translate("VolumeError", "The volume at %1 could not be unmounted.").arg(path);
        break;
    }
    return detail.isEmpty() ? text : text + u' ' + detail;
}

} // namespace

VolumeError::VolumeError(Kind kind, QString path, QString detail)
    : Error(sentence(kind, path, detail)), m_kind(kind), m_path(std::move(path)), m_detail(std::move(detail))
{
}

} // namespace quon
