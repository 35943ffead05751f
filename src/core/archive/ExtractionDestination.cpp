/*
 * Decides whether a destination may receive extracted files by comparing its true location with
 * the bounding folder and the guarded folders. allows() relies on resolving(), which walks the
 * path part by part, follows the links it can resolve and reports when one leads to an unknown
 * place. home() answers per thread: a Scope replaces the bounding folder and puts the previous
 * value back on destruction.
 */
#include "core/archive/ExtractionDestination.h"

#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <QDir>
#include <sys/stat.h>

namespace quon {

namespace {

thread_local std::optional<QString> boundHome;

// `resolved`, and whether every existing part could be resolved: a dangling
// link on the way leaves the true place unknown.
QString resolving(const QString& path, bool& certain)
{
    certain = true;
    const QString expanded = PathText::expandingTilde(path);
    if (expanded.isEmpty())
        return path;
    QString existing = expanded.startsWith(u'/') ? QStringLiteral("/") : QDir::currentPath();
    QStringList missing;
    for (const QStringView part : QStringView(expanded).split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        // With /home/u existing and new absent, /home/u/new/../docs drops new again, so docs is
        // looked up on disk under /home/u.
        if (part == u"..") {
            if (!missing.isEmpty())
                missing.removeLast();
            else
                existing = PathText::deletingLastComponent(existing);
            continue;
        }
        const QString next = PathText::appendingComponent(existing, part.toString());
        struct stat info { };
        const bool present = missing.isEmpty() && ::lstat(FileName::encode(next).constData(), &info) == 0;
        const auto real = present ? PathText::realPath(next) : std::nullopt;
        if (real) {
            existing = *real;
            continue;
        }
        // The entry is there but where it leads cannot be told, so allows() refuses the whole
        // path.
        if (present)
            certain = false;
        missing.append(part.toString());
    }
    for (const QString& part : std::as_const(missing))
        existing = PathText::appendingComponent(existing, part);
    return existing;
}

} // namespace

const QStringList& ExtractionDestination::guardedFolders()
{
    static const QStringList folders {
        QStringLiteral(".ssh"), QStringLiteral(".gnupg"), QStringLiteral(".config/autostart")};
    return folders;
}

// Keeping the earlier value lets scopes nest; they must end in reverse order, on the thread that
// made them.
ExtractionDestination::Scope::Scope(QString home) : m_previous(std::exchange(boundHome, std::move(home))) { }

ExtractionDestination::Scope::~Scope()
{
    boundHome = std::move(m_previous);
}

QString ExtractionDestination::home()
{
    return boundHome ? *boundHome : QDir::homePath();
}

bool ExtractionDestination::allows(const QString& target, const QString& home)
{
    bool certain = true;
    const QString where = resolving(target, certain);
    const QString bound = resolved(home);
    if (!certain || !PathText::isAtOrBelow(where, bound))
        return false;
    for (const QString& guarded : guardedFolders()) {
        const QString folder = PathText::appendingComponent(home, guarded);
        // Guarded folders are compared by their place under the home and by where they lead if
        // they are links. With ~/.ssh linking to ~/keys, the second test refuses ~/keys/new.
        if (PathText::isAtOrBelow(where, PathText::appendingComponent(bound, guarded))
            || PathText::isAtOrBelow(where, resolved(folder)))
            return false;
    }
    return true;
}

QString ExtractionDestination::refusal(const QString& shown)
{
    QStringList guarded;
    for (const QString& folder : guardedFolders())
        guarded.append(u"~/" + folder);
    return ArchiveError::forbiddenDestination(shown, guarded).description();
}

QString ExtractionDestination::resolved(const QString& path)
{
    bool certain = true;
    return resolving(path, certain);
}

} // namespace quon
