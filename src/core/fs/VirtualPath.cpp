/*
 * Builds, prints, walks and parses places held as a `real` path plus an optional `inside` or
 * `remote`; which of the two is set picks the branch taken. parse turns typed text into such a
 * place, going through entering for relative text. Remote paths are normalised by text alone,
 * while local ones go through PathText.
 */
#include "core/fs/VirtualPath.h"

#include "core/base/Blanks.h"
#include "core/fs/PathText.h"

#include <QStringList>

namespace quon {

VirtualPath::VirtualPath(QString path) : real(std::move(path)) { }

VirtualPath::VirtualPath(QString archive, QString inside) : real(std::move(archive)), inside(std::move(inside)) { }

VirtualPath::VirtualPath(RemoteHost remote, QString path) : real(std::move(path)), remote(std::move(remote)) { }

VirtualPath::VirtualPath(QString real, std::optional<QString> inside, std::optional<RemoteHost> remote)
    : real(std::move(real)), inside(std::move(inside)), remote(std::move(remote))
{
}

QString VirtualPath::display() const
{
    if (remote && remote->sudo)
        return rootScheme + real;
    if (remote)
        return sftpScheme + remote->authority() + real;
    if (!inside || inside->isEmpty())
        return real;
    return real + u'/' + *inside;
}

QString VirtualPath::leaf() const
{
    return PathText::lastComponent(display());
}

VirtualPath VirtualPath::parent() const
{
    if (remote)
        return VirtualPath(*remote, PathText::deletingLastComponent(real));
    if (inside && !inside->isEmpty())
        return VirtualPath(real, PathText::deletingLastComponent(*inside));
    // An archive's root also lands here: its `inside` is empty, so the archive's own name is cut
    // from `real`.
    return VirtualPath(PathText::deletingLastComponent(real));
}

VirtualPath VirtualPath::entering(const QString& name, bool asArchive) const
{
    if (inside)
        return VirtualPath(real, inside->isEmpty() ? name : *inside + u'/' + name);
    const QString child = PathText::appendingComponent(real, name);
    if (remote)
        return VirtualPath(*remote, child);
    // The null QString still engages `inside`, which is what tells an archive's root from the
    // archive file itself.
    return asArchive ? VirtualPath(child, QString()) : VirtualPath(child);
}

VirtualPath VirtualPath::standardized() const
{
    if (remote)
        return VirtualPath(*remote, lexicallyNormalized(real));
    if (inside)
        return *this;
    return VirtualPath(PathText::standardized(real));
}

QString VirtualPath::lexicallyNormalized(QStringView path)
{
    QStringList stack;
    for (QStringView piece : path.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u".")
            continue;
        if (piece == u"..") {
            // A ".." with nothing left to drop is ignored, so the path can't climb above "/":
            // "/a/./b/../../../c" goes [a], [a, b], [a], [], [], [c] and gives "/c".
            if (!stack.isEmpty())
                stack.removeLast();
            continue;
        }
        stack.append(piece.toString());
    }
    return u'/' + stack.join(u'/');
}

std::optional<VirtualPath> VirtualPath::parse(QStringView typed, const std::optional<VirtualPath>& base)
{
    const QStringView text = trimmingBlanks(typed);
    if (text.isEmpty())
        return std::nullopt;

    // The test includes the slash but only "root:" is cut off, so "root:/etc" leaves "/etc".
    if (text.startsWith(u"root:/"))
        return VirtualPath(RemoteHost::root(), lexicallyNormalized(text.sliced(rootScheme.size())));

    if (text.left(sftpScheme.size()).toString().toLower() == sftpScheme) {
        const QStringView rest = text.sliced(sftpScheme.size());
        const qsizetype slash = rest.indexOf(u'/');
        const std::optional<RemoteHost> host = RemoteHost::parse(slash < 0 ? rest : rest.left(slash));
        if (!host)
            return std::nullopt;
        return VirtualPath(*host, lexicallyNormalized(slash < 0 ? QStringView(u"/") : rest.sliced(slash)));
    }

    if (text.startsWith(u'/') || text.startsWith(u'~'))
        return VirtualPath(PathText::standardized(text.toString()));

    // Relative text needs a base, and a base inside an archive gives no result.
    if (!base || base->inside)
        return std::nullopt;
    const VirtualPath child = base->entering(text.toString(), false);
    if (child.remote)
        return VirtualPath(*child.remote, lexicallyNormalized(child.real));
    return VirtualPath(PathText::standardized(child.real));
}

size_t qHash(const VirtualPath& path, size_t seed) noexcept
{
    // The has_value flags keep an archive's root, whose `inside` is empty, apart from a plain path
    // with no `inside`.
    return qHashMulti(seed, path.real, path.inside.value_or(QString()), path.inside.has_value(),
        path.remote ? qHash(*path.remote) : 0, path.remote.has_value());
}

QStringList realPaths(const QList<VirtualPath>& places)
{
    QStringList paths;
    paths.reserve(places.size());
    for (const VirtualPath& place : places)
        paths.append(place.real);
    return paths;
}

QList<VirtualPath> localPlaces(const QStringList& paths)
{
    QList<VirtualPath> places;
    places.reserve(paths.size());
    for (const QString& path : paths)
        places.append(VirtualPath(path));
    return places;
}

} // namespace quon
