/*
 * Builds the command line that opens a login shell in a remote folder, and wraps it in a script
 * file a terminal can run. writeScript chooses the path first, because the script has to name the
 * file it removes. With sudo the script changes folder locally and starts a root shell instead of
 * ssh.
 */
#include "core/remote/RemoteShell.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/base/WriteAll.h"
#include "core/fs/Scratch.h"
#include "core/ops/FileOperationError.h"
#include "core/sftp/SFTPConnections.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quon::RemoteShell {

QString quote(const QString& text)
{
    QString quoted = text;
    // "it's" becomes 'it'\''s': the quote is closed, an escaped one added, and the quote opened
    // again.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QStringList sshCommand(const RemoteHost& host, const QString& directory, const std::optional<QString>& command)
{
    QStringList arguments {SFTPConnections::sshProgram, QStringLiteral("-t")};
    if (host.port)
        arguments << QStringLiteral("-p") << QString::number(*host.port);
    if (host.user)
        arguments << QStringLiteral("-l") << *host.user;
    arguments << QStringLiteral("--") << host.host;
    // The host's shell parses this text, so the folder is quoted for it, while ${SHELL} stays open
    // to expansion there. A failed cd only prints the message; the login still follows.
    QString remote = u"cd -- " + quote(directory) + u" 2>/dev/null || echo "
        + quote(u"quondeck: " + directory + u" is gone") + u" >&2; exec \"${SHELL:-/bin/sh}\" -l";
    if (command)
        remote += u" -c " + quote(*command);
    arguments << remote;
    return arguments;
}

QString script(const RemoteHost& host, const QString& directory, const QString& removing)
{
    const QString self = quote(removing);
    QStringList lines {QStringLiteral("#!/bin/sh"),
        u"[ -f " + self + u" ] && [ ! -L " + self + u" ] && rm -f -- " + self, QStringLiteral("clear")};
    if (host.sudo) {
        lines << u"cd -- " + quote(directory) + u" 2>/dev/null || cd /"
              << u"exec " + SFTPConnections::sudoProgram + u" -s";
    } else {
        // The second layer of quoting: the local sh strips this one, leaving the quotes inside the
        // last argument for the host's shell.
        QStringList quoted;
        for (const QString& argument : sshCommand(host, directory))
            quoted << quote(argument);
        lines << u"exec " + quoted.join(u' ');
    }
    return lines.join(u'\n') + u'\n';
}

QString writeScript(const RemoteHost& host, const QString& directory)
{
    const QString folder = Scratch::temporary();
    const QString path = Scratch::path(QString::fromUtf16(scriptPrefix), folder) + u".command";
    const QByteArray encoded = FileName::encode(path);
    // O_EXCL: a name planted in advance is never followed or reused.
    UniqueFd file(open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0700));
    if (!file.valid())
        throw FileOperationError::failed(path, errno);
    const QByteArray text = FileName::encode(script(host, directory, path));
    // The umask may have narrowed the creation mode.
    if (!writeAll(file.get(), text) || fchmod(file.get(), 0700) != 0) {
        // Kept before unlink, which may overwrite errno.
        const int failure = errno;
        unlink(encoded.constData());
        throw FileOperationError::failed(path, failure);
    }
    return path;
}

} // namespace quon::RemoteShell
