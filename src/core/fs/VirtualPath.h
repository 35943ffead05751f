#pragma once

#include "core/fs/RemoteHost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// The address of a place: a local item, an item inside a local archive file,
// or an item on a remote host (SFTP, or the local disk in root mode).
struct VirtualPath {
    static constexpr QStringView sftpScheme = u"sftp://";
    static constexpr QStringView rootScheme = u"root:";

    QString real; // the local or remote path; the archive file itself inside an archive
    std::optional<QString> inside; // inner path, no leading "/"; "" is the archive's root
    std::optional<RemoteHost> remote;

    VirtualPath() = default;
    // A local place.
    explicit VirtualPath(QString path);
    // A place inside the archive file at `archive`.
    VirtualPath(QString archive, QString inside);
    // A place on a remote host; the path is stored as given.
    VirtualPath(RemoteHost remote, QString path);
    VirtualPath(QString real, std::optional<QString> inside, std::optional<RemoteHost> remote);

    bool isLocal() const { return !inside && !remote; }
    bool isRemote() const { return remote.has_value(); }
    bool isRoot() const { return remote && remote->sudo; }
    bool isInsideArchive() const { return inside.has_value(); }
    // "/" of the local disk, of a remote host or of root mode.
    bool isFilesystemRoot() const { return !inside && real == u"/"; }

    // The text shown to the user: "/d/a.zip/docs", "sftp://ann@h:22/srv", "root:/etc".
    QString display() const;
    // The place's name for titles and messages: the last component of `display()`.
    QString leaf() const;
    // The enclosing place; the parent of an archive's root is the folder holding it.
    VirtualPath parent() const;
    // The child `name`; a local child with `asArchive` set is that archive's root.
    VirtualPath entering(const QString& name, bool asArchive) const;
    VirtualPath standardized() const;

    // The place typed text names, or nothing. Absolute text ("/", "~", "root:/",
    // "sftp://") stands alone; other text is taken relative to `base`.
    static std::optional<VirtualPath> parse(QStringView text, const std::optional<VirtualPath>& base);

    // Textual normalisation of a remote path, always absolute: "a/../../b" gives "/b".
    static QString lexicallyNormalized(QStringView path);

    friend bool operator==(const VirtualPath&, const VirtualPath&) = default;
};

size_t qHash(const VirtualPath& path, size_t seed = 0) noexcept;

// The `real` paths of places, in order.
QStringList realPaths(const QList<VirtualPath>& places);
// Plain local places of paths, in order.
QList<VirtualPath> localPlaces(const QStringList& paths);

} // namespace quon
