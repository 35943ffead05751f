// Copies and listings through the remote provider over a loopback sshd, beside
// sftp -b doing the same work with the same host, user, key and cipher (scp -r
// for reference). Each round logs in afresh on both sides. As root the
// fixture's sshd starts here and the rounds run as its user.
#include "core/remote/SFTPFileSystem.h"
#include "support/AsFixtureUser.h"
#include "support/BigFolder.h"
#include "support/Peer.h"
#include "support/SshdFixture.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <unistd.h>

using namespace quon;
using namespace quon::bench;

namespace {

// Builds a remote and a local folder under one base in memory, then makes its comparisons in a
// fixed order, each from a provider call, a shell command and a step that resets the state. The
// order matters: the big file is moved to the local side for its upload, and the clearing for the
// next download deletes it there. Provider calls are asynchronous, so each timed lambda waits for
// its own to finish; otherwise only the start of the work would be timed.
constexpr int rounds = 3;

// Writes the commands to a file in the user's home and returns the shell command that runs them.
// The file is written once, while the arguments for alternate are built, and read again in each
// round.
QString sftpBatch(const test::SshdLogin& login, const QString& name, const QString& commands)
{
    const QString path = login.home + u'/' + name;
    QFile batch(path);
    if (!batch.open(QIODevice::WriteOnly) || batch.write(commands.toUtf8()) < 0) {
        std::fprintf(stderr, "bench_remote: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return QStringLiteral("sftp -q -b %1 -P %2 %3@127.0.0.1").arg(path).arg(login.port).arg(login.user);
}

int measure(const test::SshdLogin& login)
{
    // Written before the first login, so that the host key is already known. Opening does not
    // create .ssh; if that folder is absent, the run ends with 1.
    QFile known(login.home + QStringLiteral("/.ssh/known_hosts"));
    if (!known.open(QIODevice::WriteOnly) || known.write(login.knownHostsLine().toUtf8() + '\n') < 0)
        return 1;
    // Flushes the line to the file; ssh processes started later could otherwise find it empty.
    known.close();
    // Both sides in memory: 3 GiB of copies would not fit every disk, and the disk is not what is measured.
    const QString base = QStringLiteral("/dev/shm/quonbench-remote-%1").arg(::getpid());
    const QString remoteSide = base + QStringLiteral("/remote");
    const QString localSide = base + QStringLiteral("/local");
    shell(QStringLiteral("rm -rf %1 && mkdir -p %2 %3 %2/list").arg(base, remoteSide, localSide));
    shell(QStringLiteral("head -c 1073741824 /dev/urandom > %1/big").arg(remoteSide));
    // Makes 100 folders of 100 files, where file f holds 41 × f bytes: 41 for the first, 4,100 for
    // the last, about 20.7 MB in all.
    shell(QStringLiteral("mkdir %1/tree && cd %1/tree && for d in $(seq 100); do mkdir $d; for f in $(seq 100); do "
                         "head -c $((f * 41)) /dev/urandom > $d/$f; done; done")
              .arg(remoteSide));
    makeBigFolder(remoteSide + QStringLiteral("/list"), 100000);

    const RemoteHost host(login.user, QStringLiteral("127.0.0.1"), login.port);
    SFTPConnections pool(&SFTPConnections::ssh);
    const SFTPFileSystem provider(host, pool);
    // Makes the reset step: it drops the pooled connection, so the provider has to log in again as
    // each new sftp process does, then runs the clearing command. The command is captured by copy
    // because the returned lambda outlives the parameter it came from.
    const auto fresh = [&](const QString& clear) {
        return [&pool, host, clear] {
            pool.drop(host);
            if (!clear.isEmpty())
                shell(clear);
        };
    };
    const QString clearLocal = QStringLiteral("rm -rf %1/*").arg(localSide);
    // Names only the uploads, because the same folder holds tree and list, which later comparisons
    // still read.
    const QString clearUploads = QStringLiteral("rm -rf %1/up-big %1/up-tree").arg(remoteSide);
    const QList<VirtualPath> big {VirtualPath(host, remoteSide + QStringLiteral("/big"))};
    const QList<VirtualPath> tree {VirtualPath(host, remoteSide + QStringLiteral("/tree"))};

    std::printf("load average %s\n", qPrintable(loadAverage()));
    report(QStringLiteral("download 1 GiB"),
        alternate(
            rounds, [&] { provider.copyOut(big, localSide).waitForFinished(); },
            sftpBatch(login, QStringLiteral("get-big"), QStringLiteral("get %1/big %2/\n").arg(remoteSide, localSide)),
            fresh(clearLocal)),
        QStringLiteral("sftp get"));
    // Moved rather than copied, so that no second GiB stays on the remote side during the uploads;
    // -f replaces a copy left by a download.
    shell(QStringLiteral("mv -f %1/big %2/big").arg(remoteSide, localSide));
    report(QStringLiteral("upload 1 GiB"),
        alternate(
            rounds,
            [&] {
                // The last argument gives the upload the name up-big, which clearUploads removes
                // and the sftp batch also writes.
                provider
                    .copyIn({localSide + QStringLiteral("/big")}, VirtualPath(host, remoteSide),
                        QStringList {QStringLiteral("up-big")})
                    .waitForFinished();
            },
            sftpBatch(
                login, QStringLiteral("put-big"), QStringLiteral("put %1/big %2/up-big\n").arg(localSide, remoteSide)),
            fresh(clearUploads)),
        QStringLiteral("sftp put"));
    report(QStringLiteral("download 10,000 small files"),
        alternate(
            rounds, [&] { provider.copyOut(tree, localSide).waitForFinished(); },
            sftpBatch(
                login, QStringLiteral("get-tree"), QStringLiteral("get -r %1/tree %2/\n").arg(remoteSide, localSide)),
            fresh(clearLocal)),
        QStringLiteral("sftp get -r"));
    shell(QStringLiteral("cp -a %1/tree %2/tree").arg(remoteSide, localSide));
    report(QStringLiteral("upload 10,000 small files"),
        alternate(
            rounds,
            [&] {
                provider
                    .copyIn({localSide + QStringLiteral("/tree")}, VirtualPath(host, remoteSide),
                        QStringList {QStringLiteral("up-tree")})
                    .waitForFinished();
            },
            sftpBatch(login, QStringLiteral("put-tree"),
                QStringLiteral("put -r %1/tree %2/up-tree\n").arg(localSide, remoteSide)),
            fresh(clearUploads)),
        QStringLiteral("sftp put -r"));
    report(QStringLiteral("download 10,000 small files (reference)"),
        alternate(
            rounds, [&] { provider.copyOut(tree, localSide).waitForFinished(); },
            QStringLiteral("scp -q -r -P %1 %2@127.0.0.1:%3/tree %4/")
                .arg(login.port)
                .arg(login.user, remoteSide, localSide),
            fresh(clearLocal)),
        QStringLiteral("scp -r"));
    // A listing leaves nothing to clear, so fresh gets an empty command and only drops the
    // connection.
    report(QStringLiteral("list 100,000 entries"),
        alternate(
            rounds, [&] { provider.list(VirtualPath(host, remoteSide + QStringLiteral("/list"))).waitForFinished(); },
            sftpBatch(login, QStringLiteral("ls"), QStringLiteral("ls -l %1/list\n").arg(remoteSide)), fresh({})),
        QStringLiteral("sftp ls -l"));
    // Files in /dev/shm take up memory until they are removed.
    shell(QStringLiteral("rm -rf %1").arg(base));
    return 0;
}

} // namespace

int main()
{
    return measureAsFixtureUser("bench_remote", measure);
}
