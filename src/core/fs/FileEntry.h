#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct stat;

namespace quon {

// One row of any listing: a local, archived or remote folder, the hits of a
// search. A plain value; names compare exactly, code unit for code unit.
struct FileEntry {
    enum class Kind : quint8 { file = 0, directory = 1, symlink = 2, other = 3 };

    // Owner or group number of an entry whose listing did not report one.
    static constexpr quint32 unknownID = 0xFFFFFFFFu;

    // The kind stored as `raw`; nothing for a value no kind has.
    static std::optional<Kind> kindFromRaw(quint8 raw);
    // The kind of a POSIX mode's file type.
    static Kind kindOfMode(quint32 mode);

    FileEntry() = default;
    // A name starting with "." is hidden whatever `isHidden` says.
    FileEntry(QString name, qint64 size, qint64 modified, Kind kind, quint32 mode, quint32 ownerID, quint32 groupID,
        bool isSymlink, bool isHidden, std::optional<QString> ownerLabel = std::nullopt);

    // The row of an entry whose status could not be read (a folder that may be
    // read but not searched): only its name and kind are known.
    static FileEntry withoutStatus(QString name, Kind kind);

    bool isDirectory() const { return kind == Kind::directory; }

    // A copy under another name (a search hit's relative path); hidden when
    // this one was or the new name starts with ".".
    FileEntry renamed(const QString& newName) const;

    // The row of this symbolic link in `directory`, described by its target
    // where the target can be reached, by the link itself otherwise.
    FileEntry resolvingLink(const QString& directory) const;
    // The same, given the target's status already read (null when it could not be).
    FileEntry resolvingLink(const struct stat* target) const;

    bool operator==(const FileEntry&) const = default;

    QString name;
    qint64 size = 0; // bytes; 0 for folders
    qint64 modified = 0; // whole seconds since 1970
    quint32 mode = 0; // POSIX mode bits as the listing reports them
    quint32 ownerID = unknownID;
    quint32 groupID = unknownID;
    Kind kind = Kind::file; // for a resolved link: what its target is
    bool isSymlink = false;
    bool isHidden = false;
    // Size, time, mode, owner and group are unknown: shown as nothing or "?", never as 0.
    bool statusUnknown = false;
    std::optional<QString> ownerLabel; // "owner:group" where a listing reports names
};

constexpr bool isDirectory(FileEntry::Kind kind)
{
    return kind == FileEntry::Kind::directory;
}

} // namespace quon
