#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quon {

// One line of /proc/self/mountinfo.
struct MountEntry {
    quint32 major = 0;
    quint32 minor = 0;
    QString mountPoint;
    QStringList options; // per-mount options ("rw", "nosuid", ...)
    QString fileSystem; // "ext4", "nfs4", "fuse.sshfs", ...
    QString source; // "/dev/sdb1", "server:/export", ...
    QStringList superOptions; // options of the file system itself

    friend bool operator==(const MountEntry&, const MountEntry&) = default;
};

// The mounts this process sees, in mount order.
class MountTable {
public:
    // Reads mountinfo text; lines it cannot read are skipped.
    static MountTable parse(const QByteArray& mountinfo);
    // The table of this process; empty when it cannot be read.
    static MountTable current();

    const QList<MountEntry>& entries() const { return m_entries; }
    // The mount on top at `mountPoint` (exact text), or null.
    const MountEntry* at(const QString& mountPoint) const;
    // A field as text: mountinfo escapes space, tab, newline and backslash as "\" + three octal digits.
    static QString unescaped(const QByteArray& field);

private:
    QList<MountEntry> m_entries;
};

} // namespace quon
