#pragma once

#include "core/fs/RemoteHost.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// What one terminal pane runs: the program, its arguments and argument zero,
// the folder it starts in, the variables laid over its environment, and the
// pane's first title. Plain data; a session starts it.
struct TerminalLaunch {
    QString executable;
    QStringList arguments;
    std::optional<QString> execName; // argument zero; none: the executable's path
    std::optional<QString> directory; // none: the program's own working folder
    QHash<QString, QString> environment;
    QString title;

    bool operator==(const TerminalLaunch&) const = default;

    // The user's shell: a usable "SHELL", else the user database's, else "/bin/sh".
    static QString userShell(const QHash<QString, QString>& environment);
    // This process's own environment, as the builders take it.
    static QHash<QString, QString> processEnvironment();
    // A login shell ("-" + the shell's name as argument zero) in `folder`,
    // titled `title` or else the folder.
    static TerminalLaunch shell(
        const QString& folder, const QString& shell, const std::optional<QString>& title = std::nullopt);
    // Whether this launch is one made by `shell`.
    bool isLocalShell() const;
    // The user's terminal editor on local files, through the shell so the
    // command may carry options; the paths pass as untouched arguments.
    static TerminalLaunch editor(
        const QString& command, const QStringList& files, const QString& directory, const QString& shell);

    // A root shell in the local `directory` through sudo, or an ssh login that
    // changes to `directory` on the host; started in our home folder.
    static TerminalLaunch remoteShell(const RemoteHost& host, const QString& directory);
    // The editor on root files through `sudo -e`, or on the host's files over ssh.
    static TerminalLaunch remoteEditor(const QString& command, const QStringList& files, const RemoteHost& host,
        const QString& directory, const QString& shell);

    // The part after the last "/", trailing slashes ignored.
    static QString lastComponent(const QString& path);
    // An editor pane's title: the editor's name, then each file's name.
    static QString editorTitle(const QString& command, const QStringList& files);
};

} // namespace quon
