#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quon::ExecutableSearch {

// A regular file we may run, links followed: a folder, FIFO or link loop that
// bears a tool's name is no tool.
bool isProgram(const QString& path);

// The tool to run: `configured` (a leading "~" expanded) when it is a program;
// else each of `names` in turn, looked for in the absolute folders of `path`
// (the process's PATH when none; relative parts would run whatever the
// current folder holds), then in `fallback`. So the first name in any folder
// wins over the second name in any folder.
std::optional<QString> find(const std::optional<QString>& configured, const QStringList& names,
    const std::optional<QString>& path, const QStringList& fallback);

} // namespace quon::ExecutableSearch
