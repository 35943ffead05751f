#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct archive_entry;

namespace quon {

// The names of one file in a cpio archive, gathered by inode. The newc format
// stores the data once, with the last name; the names before it come as empty
// entries that say nothing of a link, so they wait here until the data comes.
class CpioLinkGroups {
public:
    // One name to be written, with the metadata of its own entry.
    struct Name {
        QString inner;
        QString relative;
        bool existed = false;
        unsigned permissions = 0;
        int64_t modified = 0;
    };

    struct Group {
        int64_t names = 0; // as the entries declare
        int64_t seen = 0;
        std::vector<Name> waiting; // met before the data
        QString source; // relative path of the name written with the data

        // Whether an entry of `size` bytes brings the data (or its copy), or
        // must wait for a later name.
        bool bringsData(int64_t size) const { return size > 0 || !source.isEmpty() || seen >= names; }
    };

    // The group of an entry of a cpio archive, counting this name; null for an
    // entry that is not one of several names of a regular file.
    Group* groupOf(archive_entry* entry);
    // The groups whose data never came, at the end of the archive.
    std::vector<Group*> stillWaiting();

private:
    std::map<std::pair<int64_t, int64_t>, Group> m_groups; // by device and inode
};

} // namespace quon
