// Time to a ready session over a loopback sshd (ssh started, key login,
// version exchange, REALPATH ".") beside sftp -b running pwd, with the same
// host, user and key. As root the fixture's sshd starts here and the rounds
// run as its user, whose ~/.ssh holds the key.
#include "core/sftp/SFTPConnections.h"
#include "support/AsFixtureUser.h"
#include "support/Peer.h"
#include "support/SshdFixture.h"

#include <QFile>
#include <cstdio>

using namespace quon;
using namespace quon::bench;

namespace {

constexpr int rounds = 15;

int measure(const test::SshdLogin& login)
{
    QFile known(login.home + QStringLiteral("/.ssh/known_hosts"));
    QFile batch(login.home + QStringLiteral("/pwd.batch"));
    if (!known.open(QIODevice::WriteOnly) || known.write(login.knownHostsLine().toUtf8() + '\n') < 0
        || !batch.open(QIODevice::WriteOnly) || batch.write("pwd\n") < 0) {
        std::fprintf(stderr, "bench_ssh: cannot write to %s\n", qPrintable(login.home));
        return 1;
    }
    known.close();
    batch.close();
    const RemoteHost host(login.user, QStringLiteral("127.0.0.1"), login.port);
    const Paired times = alternate(
        rounds, [&] { SFTPConnections::ssh(host)->realPath(QStringLiteral(".")); },
        QStringLiteral("sftp -q -b %1 -P %2 %3@127.0.0.1").arg(batch.fileName()).arg(login.port).arg(login.user));
    std::printf("load average %s\n", qPrintable(loadAverage()));
    report(QStringLiteral("ready session (key login, REALPATH .)"), times, QStringLiteral("sftp -b pwd"));
    return 0;
}

} // namespace

int main()
{
    return measureAsFixtureUser("bench_ssh", measure);
}
