#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

class QLocalSocket;

namespace quon {

// One running program per user. The first launch listens on a user-only local
// socket; a later launch hands its file arguments to it and ends, before it
// touches anything of the first one's (temporary copies, settings). A socket
// left behind by a run that died is taken over.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // "quondeck.socket" in $XDG_RUNTIME_DIR, else in the private temporary folder.
    static QString socketPath();

    explicit SingleInstance(QString path = socketPath(), QObject* parent = nullptr);

    enum class HandOver {
        taken, // the running instance has the paths
        noInstance, // nothing answers at the socket, or the peer went away: be the first
        noAnswer, // a running instance took the connection but never replied
    };
    // Gives `paths` to a running first instance and waits for it to take them.
    HandOver handOver(const QStringList& paths);
    // Becomes the first instance; false when the socket cannot be made.
    bool listen();
    bool isListening() const { return m_server.isListening(); }

signals:
    // A later launch handed over these paths (absolute, possibly empty).
    void opened(const QStringList& paths);

private:
    void accept();
    void read(QLocalSocket* socket);

    QString m_path;
    QLocalServer m_server;
};

} // namespace quon
