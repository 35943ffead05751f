#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quon {

// What a finished tool run gave back.
struct ToolOutput {
    // The exit code (0-255), or the number of the signal that ended the tool
    // (15 after the runner's own termination request), or -1 when the wait
    // for it failed and its outcome is unknown.
    int status = 0;
    // Standard output and standard error as one text: UTF-8, or ISO Latin 1
    // when the bytes are not valid UTF-8.
    QString output;
    // The output went past the run's byte limit and was cut there.
    bool truncated = false;
    // The same output as the tool wrote it, for fields that are file names.
    QByteArray bytes;

    bool succeeded() const { return status == 0 && !truncated; }
    // The non-blank lines, trimmed of spaces and tabs.
    QStringList lines() const;
    QString lastLine() const;

    bool operator==(const ToolOutput&) const = default;
};

} // namespace quon
