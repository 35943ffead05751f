#include "core/fs/Scratch.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/fs/TreeRemoval.h"

#include <QHash>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace quon::Scratch {

namespace {

bool isPrivateFolder(const QString& folder)
{
    struct stat info;
    return lstat(FileName::encode(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
        && (info.st_mode & 07777) == 0700;
}

QString baseFolder()
{
    const QString tmpdir = PathText::standardized(FileName::decode(qgetenv("TMPDIR")));
    // "/" itself would leave the folder too close to the root for `isOurs`.
    if (tmpdir.startsWith(u'/') && tmpdir != u"/")
        return tmpdir;
    return QStringLiteral("/tmp");
}

// A folder made by mkdtemp: new, ours and 0700 by construction.
std::optional<QString> makePrivateFolder(const QString& templateStart)
{
    QByteArray name = FileName::encode(templateStart) + "-XXXXXX";
    if (!mkdtemp(name.data()))
        return std::nullopt;
    return FileName::decode(name);
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

QString temporary()
{
    const QString folder = PathText::appendingComponent(baseFolder(), u"quondeck-" + QString::number(geteuid()));
    mkdir(FileName::encode(folder).constData(), 0700);
    if (isPrivateFolder(folder))
        return folder;

    // Someone else's folder, a link or a loose mode: never use it, and never
    // repair it, since others may already have put items inside.
    static std::mutex lock;
    static QHash<QString, QString> standIns;
    const std::lock_guard guard(lock);
    const auto known = standIns.constFind(folder);
    if (known != standIns.cend() && isPrivateFolder(*known))
        return *known;
    // When even that fails, a path nobody can guess that does not exist:
    // items made in it fail cleanly instead of landing somewhere shared.
    const QString standIn = makePrivateFolder(folder).value_or(
        path(PathText::lastComponent(folder) + u'-', PathText::deletingLastComponent(folder)));
    standIns.insert(folder, standIn);
    return standIn;
}

QString path(const QString& prefix, const QString& directory)
{
    return PathText::appendingComponent(
        directory, prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

bool isOurs(const QString& path, const QString& prefix, const QString& directory)
{
    if (prefix.isEmpty() || !path.startsWith(u'/') || !directory.startsWith(u'/'))
        return false;
    const QString folder = PathText::standardized(directory);
    if (folder.split(u'/', Qt::SkipEmptyParts).size() < 2)
        return false;
    if (path.split(u'/', Qt::SkipEmptyParts).contains(u".."))
        return false;
    const QString item = PathText::standardized(path);
    if (PathText::deletingLastComponent(item) != folder)
        return false;
    const QString name = PathText::lastComponent(item);
    return name.startsWith(prefix) && name.size() > prefix.size();
}

bool remove(const QString& path, const QString& prefix, const QString& directory)
{
    return isOurs(path, prefix, directory) && removeTree(path);
}

QStringList leftovers(const QString& prefix, const QString& directory, double age)
{
    QStringList found;
    DIR* listing = opendir(FileName::encode(directory).constData());
    if (!listing)
        return found;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 cutoff = nanoseconds(now) - qint64(std::llround(std::min(age, 1e11) * 1e9)); // 1e11 s: 3000 years
    while (const dirent* entry = readdir(listing)) {
        const QString item = PathText::appendingComponent(directory, FileName::decode(QByteArray(entry->d_name)));
        if (!isOurs(item, prefix, directory))
            continue;
        struct stat info;
        if (age <= 0 || (lstat(FileName::encode(item).constData(), &info) == 0 && nanoseconds(info.st_mtim) < cutoff))
            found.append(item);
    }
    closedir(listing);
    return found;
}

} // namespace quon::Scratch
