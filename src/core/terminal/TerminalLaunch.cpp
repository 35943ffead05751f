/*
 * Turns a request for a shell or an editor, local, through sudo or on a remote host, into a value
 * holding the program, its arguments, folder, added environment and title; nothing is started
 * here. Local and sudo editors run through a login shell that gets the file names as separate
 * arguments. Remote ones become a single command text for ssh, so their file names are quoted
 * instead.
 */
#include "core/terminal/TerminalLaunch.h"

#include "core/base/FileName.h"
#include "core/remote/RemoteShell.h"
#include "core/sftp/SFTPConnections.h"

#include <QDir>
#include <QProcessEnvironment>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

namespace {

bool isExecutableFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray bytes = FileName::encode(path);
    struct stat info { };
    // The regular-file test is needed because folders also pass X_OK when they may be entered.
    return ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(bytes.constData(), X_OK) == 0;
}

} // namespace

// Tries SHELL from the given environment, then the user's password entry, and takes either only if
// it can be executed, so a stale setting falls through. The last resort is returned unchecked.
QString TerminalLaunch::userShell(const QHash<QString, QString>& environment)
{
    const QString fromEnvironment = environment.value(QStringLiteral("SHELL"));
    if (isExecutableFile(fromEnvironment))
        return fromEnvironment;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_shell) {
        const QString recorded = FileName::decode(QByteArray(entry->pw_shell));
        if (isExecutableFile(recorded))
            return recorded;
    }
    return QStringLiteral("/bin/sh");
}

QHash<QString, QString> TerminalLaunch::processEnvironment()
{
    QHash<QString, QString> out;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString& key : system.keys())
        out.insert(key, system.value(key));
    return out;
}

QString TerminalLaunch::lastComponent(const QString& path)
{
    // "/usr/bin/" gives "bin". The loop leaves at least one character, so "//" ends as "/", and a
    // path without a slash comes back whole because lastIndexOf yields -1.
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == u'/')
        --end;
    const QString trimmed = path.left(end);
    return trimmed == QStringLiteral("/") ? trimmed : trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

TerminalLaunch TerminalLaunch::shell(const QString& folder, const QString& shell, const std::optional<QString>& title)
{
    // A leading dash in the program's own name asks a shell to act as a login shell: "/bin/bash"
    // is started as "-bash". isLocalShell recognises this same form, so the two must change
    // together.
    return {shell, {}, QStringLiteral("-") + lastComponent(shell), folder, {}, title.value_or(folder)};
}

bool TerminalLaunch::isLocalShell() const
{
    return arguments.isEmpty() && execName && *execName == QStringLiteral("-") + lastComponent(executable);
}

TerminalLaunch TerminalLaunch::editor(
    const QString& command, const QStringList& files, const QString& directory, const QString& shell)
{
    // The word after the script becomes $0, so "$@" holds just the files, each kept whole. The
    // command is left unquoted for the shell to split: "vim -p" with the file "a b" runs vim with
    // two arguments, "-p" and "a b".
    QStringList arguments {QStringLiteral("-l"), QStringLiteral("-c"),
        QStringLiteral("exec ") + command + QStringLiteral(" \"$@\""), QStringLiteral("quondeck")};
    arguments += files;
    return {shell, arguments, std::nullopt, directory, {}, editorTitle(command, files)};
}

TerminalLaunch TerminalLaunch::remoteShell(const RemoteHost& host, const QString& directory)
{
    if (host.sudo)
        return {SFTPConnections::sudoProgram, {QStringLiteral("-s")}, std::nullopt, directory, {},
            QStringLiteral("root: ") + directory};
    const QStringList command = RemoteShell::sshCommand(host, directory);
    // The directory belongs to the other host, so ssh itself starts in the local home folder.
    return {command.first(), command.mid(1), std::nullopt, QDir::homePath(), {}, host.authority() + u':' + directory};
}

TerminalLaunch TerminalLaunch::remoteEditor(const QString& command, const QStringList& files, const RemoteHost& host,
    const QString& directory, const QString& shell)
{
    if (host.sudo) {
        // The editor command reaches sudo -e through SUDO_EDITOR below, not through the script;
        // "--" keeps a file name with a leading dash from being read as an option.
        QStringList arguments {QStringLiteral("-l"), QStringLiteral("-c"),
            u"exec " + SFTPConnections::sudoProgram + u" -e -- \"$@\"", QStringLiteral("quondeck")};
        arguments += files;
        return {shell, arguments, std::nullopt, directory, {{QStringLiteral("SUDO_EDITOR"), command}},
            editorTitle(command, files)};
    }
    QStringList words;
    for (const QString& file : files)
        words.append(RemoteShell::quote(file));
    const QString remote = QStringLiteral("exec ") + command + u' ' + words.join(u' ');
    const QStringList ssh = RemoteShell::sshCommand(host, directory, remote);
    return {ssh.first(), ssh.mid(1), std::nullopt, QDir::homePath(), {}, editorTitle(command, files)};
}

QString TerminalLaunch::editorTitle(const QString& command, const QStringList& files)
{
    // "/usr/bin/vim -p" with "/etc/hosts" gives "vim hosts". A command of nothing but spaces has
    // no pieces and is used as it is.
    const QStringList pieces = command.split(u' ', Qt::SkipEmptyParts);
    QStringList parts {lastComponent(pieces.isEmpty() ? command : pieces.first())};
    for (const QString& file : files)
        parts.append(lastComponent(file));
    return parts.join(u' ');
}

} // namespace quon
