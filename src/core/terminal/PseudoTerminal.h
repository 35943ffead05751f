#pragma once

#include "core/base/UniqueFd.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <optional>
#include <sys/types.h>

class QSocketNotifier;

namespace quon {

// One program on a pseudo-terminal of its own, in its own session. The master
// side is read without blocking, at most `turnLimit` bytes per turn of the
// event loop, so a flood of output never holds the loop. The child is watched
// through a pidfd and reaped by it alone; what it wrote is read to the end
// before `exited` is sent. Main thread only.
class PseudoTerminal final : public QObject {
    Q_OBJECT

public:
    struct Program {
        QString executable;
        QStringList arguments;
        std::optional<QString> argumentZero; // none: the executable's path
        std::optional<QString> directory; // none, or one that cannot be entered: ours
        QStringList environment; // "KEY=value" texts
    };

    static constexpr qsizetype turnLimit = 256 * 1024;
    static constexpr std::chrono::milliseconds hangUpGrace {3000};

    explicit PseudoTerminal(QObject* parent = nullptr);
    // Hangs up a program that still runs.
    ~PseudoTerminal() override;

    // Starts the program on a terminal of that size; false when the terminal or
    // the process cannot be made. A program that cannot be executed writes why
    // to the terminal and exits with 127.
    bool start(const Program& program, int columns, int rows);
    bool isRunning() const { return m_pid > 0 && !m_ended; }
    pid_t pid() const { return m_pid; }
    // The terminal's foreground process group, or none.
    std::optional<pid_t> foregroundGroup() const;

    // Sends bytes to the program as typed input; what the terminal cannot take
    // now is sent when it can.
    void write(const QByteArray& bytes);
    void resize(int columns, int rows);
    // Ends the program as closing a terminal window does: the master is closed,
    // which hangs up the program and then its foreground job; the program
    // itself is killed when it is still there after `hangUpGrace`. Jobs that
    // outlive a hang-up (nohup, setsid, disown, SIGHUP ignored) run on. No
    // `exited` follows.
    void hangUp();

signals:
    void received(const QByteArray& bytes);
    // The exit status, or none when a signal ended the program.
    void exited(std::optional<int> status);

private:
    void readTurn(qsizetype limit);
    void flushInput();
    void childEnded();
    void closeMaster();

    UniqueFd m_master;
    UniqueFd m_pidfd;
    pid_t m_pid = 0;
    bool m_ended = false;
    QByteArray m_pendingInput;
    QSocketNotifier* m_readable = nullptr;
    QSocketNotifier* m_writable = nullptr;
    QSocketNotifier* m_exit = nullptr;
};

} // namespace quon
