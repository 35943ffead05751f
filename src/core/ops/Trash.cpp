#include "core/ops/Trash.h"

#include "core/base/FileName.h"
#include "core/base/WriteAll.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/RenameNoReplace.h"

#include <QDateTime>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

// Thrown inside this file only; turned into FileOperationError at the edge.
struct Errno {
    int code;
};

[[noreturn]] void raise(int code)
{
    throw Errno {code != 0 ? code : EIO};
}

QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Makes `path` and its missing parents, each 0700.
void makeFolders(const QByteArray& path)
{
    struct stat info { };
    if (::stat(path.constData(), &info) == 0) {
        if (!S_ISDIR(info.st_mode))
            raise(ENOTDIR);
        return;
    }
    if (errno != ENOENT)
        raise(errno);
    makeFolders(parentOf(path));
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        raise(errno);
}

// A folder that is really one, ours and not a link; made 0700 when missing.
bool ownFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info { };
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

struct Place {
    QByteArray trash; // the trash folder holding files/ and info/
    QByteArray topdir; // empty for the home trash, whose Path= keys are absolute
};

QByteArray homeTrash()
{
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (!dataHome.startsWith('/'))
        dataHome = qgetenv("HOME") + "/.local/share";
    return dataHome + "/Trash";
}

// The folder at the top of the file system that holds `folder` (resolved).
QByteArray topdirOf(const QByteArray& folder, dev_t device)
{
    QByteArray top = folder;
    while (top != "/") {
        const QByteArray up = parentOf(top);
        struct stat info { };
        if (::stat(up.constData(), &info) != 0 || info.st_dev != device)
            break;
        top = up;
    }
    return top;
}

Place placeFor(const QByteArray& folder, dev_t device)
{
    const QByteArray home = homeTrash();
    makeFolders(parentOf(home));
    struct stat homeInfo { };
    if (::stat(parentOf(home).constData(), &homeInfo) == 0 && homeInfo.st_dev == device) {
        makeFolders(home);
        return {home, {}};
    }
    const QByteArray top = topdirOf(folder, device);
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    // An administrator's shared trash counts only when it is a real, sticky folder.
    struct stat shared { };
    const QByteArray sharedTrash = base + "/.Trash";
    if (::lstat(sharedTrash.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)
        && ownFolder(sharedTrash + '/' + uid))
        return {sharedTrash + '/' + uid, top};
    const QByteArray own = base + "/.Trash-" + uid;
    if (ownFolder(own))
        return {own, top};
    raise(errno != 0 ? errno : EACCES);
}

QByteArray trashInfo(const QByteArray& original)
{
    return "[Trash Info]\nPath=" + original.toPercentEncoding("/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
}

constexpr char infoSuffix[] = ".trashinfo";

// The longest name a folder takes.
qsizetype longestName(const QByteArray& folder)
{
    const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : NAME_MAX;
}

// The `n`th name tried for `name` inside the trash, at most `longest` bytes. The info
// file adds its suffix to the name, so a long name is cut; its own name stays in the
// info file. A short extension is kept and a character is never cut in two.
QByteArray trashName(const QByteArray& name, int n, qsizetype longest)
{
    const QByteArray counter = n == 1 ? QByteArray() : '.' + QByteArray::number(n);
    if (name.size() + counter.size() <= longest)
        return name + counter;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QByteArray();
    qsizetype keep = std::max<qsizetype>(longest - counter.size() - extension.size(), 1);
    while (keep > 1 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.left(keep) + counter + extension;
}

QString trashItem(const QByteArray& item)
{
    struct stat info { };
    if (::lstat(item.constData(), &info) != 0)
        raise(errno);
    const qsizetype slash = item.lastIndexOf('/');
    const QByteArray name = item.mid(slash + 1);
    char resolved[PATH_MAX];
    if (name.isEmpty() || name == "." || name == ".." || !::realpath(parentOf(item).constData(), resolved))
        raise(name.isEmpty() || name == "." || name == ".." ? EINVAL : errno);
    const QByteArray folder(resolved);
    const QByteArray original = (folder == "/" ? QByteArray() : folder) + '/' + name;

    const Place place = placeFor(folder, info.st_dev);
    for (const char* sub : {"/files", "/info"})
        if (::mkdir(QByteArray(place.trash + sub).constData(), 0700) != 0 && errno != EEXIST)
            raise(errno);
    // The home trash records absolute paths, a file system's own trash paths below its top.
    QByteArray key = original;
    if (!place.topdir.isEmpty())
        key = original.mid(place.topdir == "/" ? 1 : place.topdir.size() + 1);

    // A free name: the info file is made exclusively first, so two trashings never collide.
    const qsizetype longest = longestName(place.trash + "/info") - qsizetype(sizeof infoSuffix - 1);
    for (int n = 1;; ++n) {
        const QByteArray candidate = trashName(name, n, longest);
        const QByteArray infoPath = place.trash + "/info/" + candidate + infoSuffix;
        const QByteArray filesPath = place.trash + "/files/" + candidate;
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            raise(errno);
        }
        struct stat taken { };
        if (::lstat(filesPath.constData(), &taken) == 0) {
            ::close(fd);
            ::unlink(infoPath.constData());
            continue;
        }
        const bool written = writeAll(fd, trashInfo(key));
        const int writeError = errno;
        if (::close(fd) != 0 || !written) {
            ::unlink(infoPath.constData());
            raise(written ? EIO : writeError);
        }
        if (const int code = renameNoReplace(item, filesPath); code != 0) {
            ::unlink(infoPath.constData());
            raise(code);
        }
        return FileName::decode(filesPath);
    }
}

} // namespace

QString Trash::move(const QString& path)
{
    try {
        return trashItem(FileName::encode(path));
    } catch (const Errno& error) {
        throw FileOperationError::failed(path, error.code);
    }
}

} // namespace quon
