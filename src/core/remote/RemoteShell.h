#pragma once

#include "core/fs/RemoteHost.h"

#include <QString>
#include <QStringList>
#include <optional>

// What it takes to open an interactive shell in a remote folder, or as root in
// a local one: the ssh login that changes to the folder first, and a script
// that deletes itself and then starts that login, for a terminal application.
namespace quon::RemoteShell {

// POSIX single-quoting: the text between "'", each "'" written as "'\''".
QString quote(const QString& text);

// The argument list of an interactive ssh login that changes to `directory`
// (or says on standard error that it is gone) and then runs the user's login
// shell, with `command` when given. The program path comes first.
QStringList sshCommand(const RemoteHost& host, const QString& directory, const std::optional<QString>& command = {});

// The script text that removes `removing` (its own path) and then opens the shell.
QString script(const RemoteHost& host, const QString& directory, const QString& removing);

// Writes the script as a new file, mode 0700, into the private scratch folder;
// its path. Throws FileOperationError when the file cannot be written.
QString writeScript(const RemoteHost& host, const QString& directory);

// The prefix of script files in the scratch folder.
inline constexpr char16_t scriptPrefix[] = u"Quondeck-ssh-";

} // namespace quon::RemoteShell
