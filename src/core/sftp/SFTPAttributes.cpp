/*
 * Tells an item's kind from its mode bits, when sent.
 */
#include "core/sftp/SFTPAttributes.h"

namespace quon {

FileEntry::Kind SFTPAttributes::kind() const
{
    return permissions ? FileEntry::kindOfMode(*permissions) : FileEntry::Kind::other;
}

} // namespace quon
