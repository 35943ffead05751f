/*
 * Counts the names met for each multiply linked regular file and lists the groups that still have
 * names waiting.
 */
#include "core/archive/CpioLinkGroups.h"

#include <archive_entry.h>
#include <sys/stat.h>

namespace quon {

CpioLinkGroups::Group* CpioLinkGroups::groupOf(archive_entry* entry)
{
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_nlink(entry) < 2 || !archive_entry_ino_is_set(entry))
        return nullptr;
    // The first name creates the group. std::map keeps its elements in place, so returned pointers
    // survive later insertions.
    Group& group = m_groups[{int64_t(archive_entry_dev(entry)), int64_t(archive_entry_ino64(entry))}];
    group.names = int64_t(archive_entry_nlink(entry));
    ++group.seen;
    return &group;
}

std::vector<CpioLinkGroups::Group*> CpioLinkGroups::stillWaiting()
{
    std::vector<Group*> groups;
    for (auto& [key, group] : m_groups) {
        if (!group.waiting.empty())
            groups.push_back(&group);
    }
    return groups;
}

} // namespace quon
