#pragma once

#include "core/tools/SpawnError.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <mutex>
#include <optional>
#include <sys/types.h>

namespace quon {

// A child's whole environment: name -> value.
using Environment = QMap<QString, QString>;

// Every child process of the program starts here: posix_spawn of an exact
// path (no search of PATH), in a session and process group of its own, with
// every descriptor but its three standard ones closed, and an explicit
// environment when one is given. Signals go to the whole group, and only
// while the child is not reaped, so a reused process id is never hit. A child
// that is destroyed unwaited is killed and reaped: no zombie outlives it.
class Subprocess {
public:
    // `Socket`: a stream socket in place of a pipe. A writer that keeps a pipe
    // full is woken after every read of the child; on a socket, only once the
    // child took a good part of its buffer.
    enum class Input { Null, Pipe, Socket };
    enum class Output { Pipe, Null, Inherit };
    // Where standard error goes; `MergeIntoOutput` shares standard output's
    // stream, interleaved as the child writes.
    enum class Errors { MergeIntoOutput, Pipe, Null, Inherit };

    struct Options {
        QString program; // taken literally
        QStringList arguments; // after argument zero, which is `program`
        std::optional<QString> directory; // none: this process's folder
        std::optional<Environment> environment; // none: this process's environment
        Input input = Input::Null;
        Output output = Output::Pipe;
        Errors errors = Errors::MergeIntoOutput;
    };

    // The status of a child whose wait failed: its outcome is unknown, and
    // it must never read as success.
    static constexpr int unknownStatus = -1;

    // Starts the child; throws SpawnError with the system's error number
    // (a missing program or folder, a failed pipe, a limit reached).
    explicit Subprocess(const Options& options);
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    pid_t pid() const { return m_pid; }
    // This side's ends of the pipes (or socket), or -1 when that stream has none or was closed.
    int input() const { return m_input; }
    int output() const { return m_output; }
    int errors() const { return m_errors; }
    void closeInput();
    void closeOutput();
    void closeErrors();

    // Sends `signal` to the child's process group unless it was reaped.
    // Safe from any thread. Returns whether a signal was sent.
    bool signal(int signal);

    // Blocks until the child ends (interrupted waits are repeated) and reaps
    // it. The exit code (0-255), or the number of the signal that ended it,
    // or `unknownStatus` when the wait failed. Called at most once.
    int wait();
    bool isReaped() const;

    // This process's environment as a map.
    static Environment currentEnvironment();

private:
    static void closeDescriptor(int& fd);

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    int m_errors = -1;
    mutable std::mutex m_lock; // guards m_reaped and every signal sent
    bool m_reaped = false;
};

// A process that writes to a pipe whose reader has gone must get EPIPE, not
// die; the program and the tests call this at start. Children get the default
// action back. Idempotent.
void ignoreSigpipe();

} // namespace quon
