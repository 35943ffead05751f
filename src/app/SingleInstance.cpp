#include "app/SingleInstance.h"

#include "core/base/FileName.h"
#include "core/fs/Scratch.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace quon {

namespace {

constexpr quint32 magic = 0x51444B31; // "QDK1"
constexpr int waitMs = 3000;
// A running instance answers once its event loop turns, which a busy start or a loaded
// machine can hold up for seconds; a later launch that gave up early would open a second
// window beside it.
constexpr int answerWaitMs = 60000;
// A hand-over is a list of paths; anything larger is not one of ours.
constexpr qint64 largestMessage = 16 * 1024 * 1024;
constexpr char taken = 'k';

QDataStream& versioned(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_6_4);
    return stream;
}

// Only our own user may hand paths over, whatever the socket's mode says.
bool peerIsUs(const QLocalSocket& socket)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace

QString SingleInstance::socketPath()
{
    const QString runtime = FileName::decode(qgetenv("XDG_RUNTIME_DIR"));
    const QString folder = QDir::isAbsolutePath(runtime) ? runtime : Scratch::temporary();
    return folder + QStringLiteral("/quondeck.socket");
}

SingleInstance::SingleInstance(QString path, QObject* parent) : QObject(parent), m_path(std::move(path))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList& paths)
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(waitMs))
        return HandOver::noInstance;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    versioned(out) << magic << paths;
    socket.write(message);
    QDeadlineTimer deadline(answerWaitMs);
    while (socket.bytesToWrite() > 0 || socket.bytesAvailable() < 1) {
        if (socket.state() != QLocalSocket::ConnectedState)
            return HandOver::noInstance;
        if (deadline.hasExpired())
            return HandOver::noAnswer;
        const int left = int(deadline.remainingTime());
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(left);
        else
            socket.waitForReadyRead(left);
    }
    return socket.read(1) == QByteArray(1, taken) ? HandOver::taken : HandOver::noInstance;
}

bool SingleInstance::listen()
{
    // Listening replaces the socket file, so ask first whether someone answers there.
    QLocalSocket probe;
    probe.connectToServer(m_path);
    if (probe.waitForConnected(waitMs))
        return false;
    QLocalServer::removeServer(m_path);
    return m_server.listen(m_path);
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsUs(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket)
{
    if (socket->bytesAvailable() > largestMessage) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    versioned(in).startTransaction();
    quint32 header = 0;
    in >> header;
    if (in.status() == QDataStream::Ok && header != magic) {
        socket->abort();
        return;
    }
    QStringList paths;
    in >> paths;
    if (!in.commitTransaction()) {
        if (in.status() != QDataStream::ReadPastEnd)
            socket->abort();
        return; // else the rest is still on its way
    }
    socket->write(QByteArray(1, taken));
    socket->flush();
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    emit opened(paths);
}

} // namespace quon
