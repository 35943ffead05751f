#include "core/sql/SSHTunnel.h"

#include "core/base/Error.h"
#include "core/base/Settle.h"
#include "core/sftp/SFTPConnections.h"
#include "core/sql/SQLPool.h"
#include "core/sql/SSHTunnelProcess.h"

#include <QPromise>
#include <QThreadPool>
#include <chrono>
#include <thread>

namespace quon {

namespace {

constexpr std::chrono::milliseconds listeningPoll {50};
// ssh makes the socket before it listens on it.
constexpr std::chrono::milliseconds listeningSettle {30};

// Waits until ssh listens; an ended ssh or a cancelled future closes the tunnel.
std::shared_ptr<SSHTunnel> waitUntilListening(
    const std::shared_ptr<SSHTunnelProcess>& tunnel, const QPromise<std::shared_ptr<SSHTunnel>>& promise)
{
    // No limit of its own: ssh's connect time-out bounds an unreachable host,
    // and a question waits as long as the user takes to answer it.
    for (;;) {
        if (promise.isCanceled()) {
            tunnel->close();
            throw Cancelled();
        }
        if (tunnel->isListening()) {
            std::this_thread::sleep_for(listeningSettle);
            return tunnel;
        }
        if (!tunnel->isAlive()) {
            const SQLError failure = tunnel->failure();
            tunnel->close();
            throw failure;
        }
        std::this_thread::sleep_for(listeningPoll);
    }
}

} // namespace

const QString SSHTunnel::folderPrefix = QStringLiteral("quon-tunnel-");

QFuture<std::shared_ptr<SSHTunnel>> SSHTunnel::open(
    const RemoteHost& through, const QString& target, int port, const QString& executable)
{
    auto promise = std::make_shared<QPromise<std::shared_ptr<SSHTunnel>>>();
    QFuture<std::shared_ptr<SSHTunnel>> future = promise->future();
    promise->start();
    sqlPool().start([promise, through, target, port, executable] {
        auto job = [&] {
            return waitUntilListening(std::make_shared<SSHTunnelProcess>(through, target, port, executable), *promise);
        };
        settle(*promise, job);
    });
    return future;
}

QStringList SSHTunnel::arguments(
    const RemoteHost& through, const QString& socketPath, const QString& target, int port, bool interactive)
{
    const bool bracketed = target.contains(u':') && !target.startsWith(u'[');
    const QString forward
        = socketPath + u':' + (bracketed ? u'[' + target + u']' : target) + u':' + QString::number(port);
    return SFTPConnections::sshOptions(interactive)
        << QStringLiteral("-oControlMaster=no") << QStringLiteral("-oControlPath=none")
        << QStringLiteral("-oExitOnForwardFailure=yes") << QStringLiteral("-oStreamLocalBindUnlink=yes")
        << QStringLiteral("-oStreamLocalBindMask=0177") << QStringLiteral("-N") << QStringLiteral("-T")
        << QStringLiteral("-L") << forward << SFTPConnections::sshDestination(through);
}

} // namespace quon
