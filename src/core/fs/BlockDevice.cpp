/*
 * Follows a device number's link in sysfs to the device's real folder, then reads the disk's flag
 * files and the folder's own path to tell how the disk is attached.
 */
#include "core/fs/BlockDevice.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <QFile>
#include <sys/stat.h>

namespace quon {

namespace {

bool exists(const QString& path)
{
    struct stat info;
    return stat(FileName::encode(path).constData(), &info) == 0;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty text, so a flag compared with "1" then reads as false.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

std::optional<BlockDevice> BlockDevice::of(quint32 major, quint32 minor, const QString& sysfs)
{
    const std::optional<QString> root = PathText::realPath(sysfs);
    const std::optional<QString> device
        = PathText::realPath(sysfs + u"/dev/block/" + QString::number(major) + u':' + QString::number(minor));
    // The slash makes the device lie strictly below the root: "/sysother/x" does not pass for a
    // path in "/sys".
    if (!root || !device || !device->startsWith(*root + u'/'))
        return std::nullopt;

    // A partition's folder lies inside its disk's, and the flags read below belong to the disk:
    // for ".../sdb/sdb1" the folder becomes ".../sdb".
    const QString diskFolder = exists(*device + u"/partition") ? PathText::deletingLastComponent(*device) : *device;
    BlockDevice block;
    block.name = PathText::lastComponent(*device);
    block.disk = PathText::lastComponent(diskFolder);
    block.removableMedia = contents(diskFolder + u"/removable") == "1";
    block.loop = block.disk.startsWith(u"loop");
    block.autoclear = block.loop && contents(diskFolder + u"/loop/autoclear") == "1";
    // The device's place in the bus tree: ".../usb2/2-1/.../block/sdb/sdb1", ".../mmc_host/mmc0/.../mmcblk0".
    for (const QString& component : device->mid(root->size()).split(u'/', Qt::SkipEmptyParts)) {
        if (component.startsWith(u"usb") || component.startsWith(u"mmc"))
            block.hotplug = true;
    }
    return block;
}

} // namespace quon
