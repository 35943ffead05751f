/*
 * Finds which mount points carry kernel state by matching the types in the mount table against a
 * fixed list, and tells whether a path lies under one. `current` hands the table's text to
 * `parse`, whose set `covers` then searches. The set is a snapshot, so mounts made later are not
 * in it.
 */
#include "core/fs/PseudoMounts.h"

#include "core/fs/MountTable.h"

#include <QFile>
#include <algorithm>
#include <array>

namespace quon {

namespace {

constexpr std::array pseudoTypes {"autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts",
    "devtmpfs", "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore", "rpc_pipefs", "securityfs",
    "selinuxfs", "sysfs", "tracefs"};

} // namespace

bool PseudoMounts::isPseudoType(const QByteArray& type)
{
    return std::any_of(pseudoTypes.begin(), pseudoTypes.end(), [&type](const char* name) { return type == name; });
}

PseudoMounts PseudoMounts::current()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

PseudoMounts PseudoMounts::parse(const QByteArray& mountinfo)
{
    // "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw": the fifth
    // field is the mount point; the type follows the "-" separator.
    PseudoMounts mounts;
    for (const QByteArray& line : mountinfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const auto separator = std::find(fields.begin(), fields.end(), QByteArray("-"));
        if (fields.size() < 5 || separator == fields.end() || separator + 1 == fields.end())
            continue;
        // Unescaped only after the split: mountinfo writes a space in a path as \040, which would
        // otherwise cut the field.
        if (isPseudoType(*(separator + 1)))
            mounts.m_points.insert(MountTable::unescaped(fields[4]));
    }
    return mounts;
}

bool PseudoMounts::covers(const QString& path) const
{
    // Asks for the path, then its parents: "/proc/1/fd", "/proc/1", "/proc".
    for (QString prefix = path;;) {
        if (m_points.contains(prefix))
            return true;
        const qsizetype slash = prefix.lastIndexOf(u'/');
        // Cutting at slash 0 would leave an empty text, so "/" is asked for here.
        if (slash <= 0)
            return slash == 0 && prefix.size() > 1 && m_points.contains(QStringLiteral("/"));
        prefix.truncate(slash);
    }
}

} // namespace quon
