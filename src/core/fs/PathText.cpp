/*
 * Takes apart, joins and normalises path text, with a few functions that consult the file system,
 * the environment or the user database. Most results pass through one helper that trims trailing
 * slashes, and standardized() combines tilde expansion with link resolution.
 */
#include "core/fs/PathText.h"

#include "core/base/FileName.h"

#include <QStringList>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace quon::PathText {

namespace {

// Stops at one character, so "/" and "///" both give "/".
QString withoutTrailingSlashes(const QString& path)
{
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == u'/')
        --end;
    return path.left(end);
}

// An empty name asks for the user running the process. The home text lies in `buffer`, so it is
// decoded into a string of its own before returning.
std::optional<QString> homeOf(const QByteArray& user)
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buffer(bufferSize > 0 ? bufferSize : 16384);
    passwd entry;
    passwd* found = nullptr;
    int result = user.isEmpty() ? getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)
                                : getpwnam_r(user.constData(), &entry, buffer.data(), buffer.size(), &found);
    if (result != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return FileName::decode(QByteArray(found->pw_dir));
}

QString ownHome()
{
    // $HOME wins over the user database, and "/" is the last resort, so there is always a result.
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return FileName::decode(home);
    return homeOf({}).value_or(QStringLiteral("/"));
}

// No components give "/", the root.
QString absoluteText(const QStringList& components)
{
    return u'/' + components.join(u'/');
}

} // namespace

std::optional<QString> realPath(const QString& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(FileName::encode(path).constData(), resolved))
        return std::nullopt;
    return FileName::decode(QByteArray(resolved));
}

QString appendingComponent(const QString& path, const QString& component)
{
    const QString joined = path.isEmpty() ? component : path + u'/' + component;
    QString result;
    result.reserve(joined.size());
    // Slashes at the joint and inside either part are collapsed alike: "/tmp/" and "x" join to
    // "/tmp//x" and come out as "/tmp/x".
    for (QChar c : joined) {
        if (c == u'/' && result.endsWith(u'/'))
            continue;
        result.append(c);
    }
    return withoutTrailingSlashes(result);
}

QString deletingLastComponent(const QString& path)
{
    const QString trimmed = withoutTrailingSlashes(path);
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    // Repeated slashes may remain before the cut: "/tmp//a" is cut to "/tmp/" and trimmed to
    // "/tmp".
    return withoutTrailingSlashes(trimmed.left(slash));
}

QString lastComponent(const QString& path)
{
    const QString trimmed = withoutTrailingSlashes(path);
    if (trimmed == u"/")
        return trimmed;
    // Without a slash lastIndexOf gives -1, so the text is taken from 0, whole.
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

QStringView suffix(QStringView path)
{
    // One pass from the end, as the row menu asks this of every marked row.
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (path[i] == u'.')
            return path.sliced(i + 1);
        // A slash ends the last component, so a dot in a folder's name does not count.
        if (path[i] == u'/')
            break;
    }
    return {};
}

bool isAtOrBelow(QStringView path, QStringView folder)
{
    if (!path.startsWith(folder))
        return false;
    // The equal sizes are tested first, which keeps the index within `path`. "/" needs its own
    // case because it already ends in the slash that is looked for: in "/a" the character at 1 is
    // "a".
    return path.size() == folder.size() || folder == u"/" || path[folder.size()] == u'/';
}

QString expandingTilde(const QString& path)
{
    if (!path.startsWith(u'~'))
        return path;
    qsizetype slash = path.indexOf(u'/');
    if (slash < 0)
        slash = path.size();
    // For "~ann/x" the slash is at 4, the user is "ann" and "/x" is appended to the home folder.
    // Without a slash the rest is empty.
    const QString user = path.mid(1, slash - 1);
    std::optional<QString> home = user.isEmpty() ? ownHome() : homeOf(FileName::encode(user));
    if (!home)
        return path;
    return appendingComponent(*home, path.mid(slash));
}

QString standardized(const QString& path)
{
    const QString expanded = expandingTilde(path);
    const bool absolute = expanded.startsWith(u'/');
    QStringList kept;
    for (const QString& component : expanded.split(u'/', Qt::SkipEmptyParts)) {
        if (component == u".")
            continue;
        // In a relative path ".." is kept, as the folder it starts from is not known here.
        if (component == u".." && absolute) {
            // The parent of the root is the root itself.
            if (kept.isEmpty())
                continue;
            // With /a/link leading to /b/c, "/a/link/.." becomes /b/c and then /b, as the kernel
            // would resolve it, and not /a.
            if (std::optional<QString> real = realPath(absoluteText(kept)))
                kept = real->split(u'/', Qt::SkipEmptyParts);
            // The real path may be "/", which leaves nothing to remove.
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(component);
    }
    return absolute ? absoluteText(kept) : kept.join(u'/');
}

} // namespace quon::PathText
