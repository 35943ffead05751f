/*
 * Deletes depth first through directory descriptors: removeAt deals with one name relative to an
 * open parent, and for a folder hands a new descriptor to emptyFolder, which calls removeAt back
 * for each entry.
 */
#include "core/fs/TreeRemoval.h"

#include "core/base/FileName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

bool removeAt(int parent, const char* name);

bool emptyFolder(int folder)
{
    DIR* listing = fdopendir(folder);
    if (!listing) {
        // fdopendir owns the descriptor only when it succeeds; closedir releases it in the other
        // case.
        close(folder);
        return false;
    }
    bool ok = true;
    while (dirent* entry = readdir(listing)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        // The call stands before `ok`, so a failed entry does not keep its siblings from being
        // deleted.
        ok = removeAt(dirfd(listing), name) && ok;
    }
    closedir(listing);
    return ok;
}

bool removeAt(int parent, const char* name)
{
    struct stat info;
    if (fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (!S_ISDIR(info.st_mode))
        return unlinkat(parent, name, 0) == 0;

    if ((info.st_mode & S_IRWXU) != S_IRWXU && info.st_uid == geteuid())
        fchmodat(parent, name, (info.st_mode | S_IRWXU) & 07777, AT_SYMLINK_NOFOLLOW);
    // O_NOFOLLOW makes the open fail if a link has replaced the folder since fstatat.
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    return emptyFolder(folder) && unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

} // namespace

bool removeTree(const QString& path)
{
    const QByteArray bytes = FileName::encode(path);
    return !bytes.isEmpty() && removeAt(AT_FDCWD, bytes.constData());
}

} // namespace quon
