#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>

// What /proc tells about a terminal's processes: the shell's folder, its
// children and the short names of programs.
namespace quon::ProcessInfo {

// The process's working folder; none when it cannot be read or was removed.
std::optional<QString> workingFolder(pid_t pid);
// The process's short name (its "comm"), or none.
std::optional<QString> name(pid_t pid);
// The process's children, oldest first as the kernel lists them; none when
// they cannot be read.
std::optional<QList<pid_t>> children(pid_t pid);

} // namespace quon::ProcessInfo
