#pragma once

#include <QSet>
#include <QString>

namespace quon {

// The mount points of pseudo file systems (proc, sysfs, devtmpfs, cgroup, ...),
// whose "files" are kernel state, not data: size walks skip them, and never
// hang on endless or blocking entries there.
class PseudoMounts {
public:
    // Read from /proc/self/mountinfo; empty when it cannot be read.
    static PseudoMounts current();
    // From the text of a mountinfo file.
    static PseudoMounts parse(const QByteArray& mountinfo);
    static bool isPseudoType(const QByteArray& type);

    // `path` is such a mount point.
    bool isMountPoint(const QString& path) const { return m_points.contains(path); }
    // `path` is such a mount point or lies below one.
    bool covers(const QString& path) const;

private:
    QSet<QString> m_points;
};

} // namespace quon
