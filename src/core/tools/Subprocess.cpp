/*
 * Starts a child with posix_spawn and owns this side's ends of its streams. The constructor opens
 * the pipes, lists the steps the child takes before the program runs, spawns it and drops the
 * child's ends. signal() and wait() share m_reaped under m_lock: once wait() has set it, signal()
 * sends nothing. The destructor closes the streams, then kills and reaps a child that nobody
 * waited for.
 */
#include "core/tools/Subprocess.h"

#include "core/base/FileName.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quon {

namespace {

// Both ends close-on-exec and above the standard descriptors, so the child's
// dup2 onto 0, 1 and 2 never clobbers an end that happens to sit there.
void moveAboveStandard(int ends[2])
{
    for (int i = 0; i < 2; ++i) {
        if (ends[i] > 2)
            continue;
        // Takes the lowest free number from 3 up. If standard input was closed, pipe2 may give {0,
        // 3}; the 0 then becomes 4 when that is free.
        const int moved = fcntl(ends[i], F_DUPFD_CLOEXEC, 3);
        // Saved first, as close() may change errno.
        const int error = errno;
        close(ends[i]);
        ends[i] = moved;
        if (moved < 0) {
            if (ends[1 - i] >= 0)
                close(ends[1 - i]);
            throw SpawnError(error);
        }
    }
}

// ends[0] is read, ends[1] written.
void makePipe(int ends[2])
{
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw SpawnError(errno);
    moveAboveStandard(ends);
}

// ends[0] is the child's, ends[1] this side's; one way only, like a pipe.
void makeSocketPair(int ends[2])
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw SpawnError(errno);
    moveAboveStandard(ends);
    // Without this, bytes the child writes to its standard input would queue here unread.
    shutdown(ends[1], SHUT_RD);
}

// A null-terminated vector of C strings over owned byte arrays.
class CStrings {
public:
    void add(QByteArray text) { m_texts.push_back(std::move(text)); }
    // The pointers reach into m_texts, so this is called after the last add(), and the object must
    // outlive their use.
    char** data()
    {
        m_pointers.clear();
        for (QByteArray& text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char*> m_pointers;
};

// Pairs init with destroy, so the throw after a failed spawn frees both as well.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

} // namespace

Subprocess::Subprocess(const Options& options)
{
    // Writing to a child's input must never kill this process.
    static const bool sigpipeIgnored = (ignoreSigpipe(), true);
    Q_UNUSED(sigpipeIgnored);
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    auto closeAll = [&] {
        for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]})
            closeDescriptor(*fd);
    };
    try {
        if (options.input == Input::Pipe)
            makePipe(in);
        else if (options.input == Input::Socket)
            makeSocketPair(in);
        if (options.output == Output::Pipe)
            makePipe(out);
        if (options.errors == Errors::Pipe)
            makePipe(err);
    } catch (...) {
        closeAll();
        throw;
    }

    SpawnSetup setup;
    posix_spawn_file_actions_t* actions = &setup.actions;
    // The child carries out these actions in the order they are added. The copy that dup2 makes is
    // not close-on-exec, so the program keeps it.
    if (options.input != Input::Null)
        posix_spawn_file_actions_adddup2(actions, in[0], 0);
    else
        posix_spawn_file_actions_addopen(actions, 0, "/dev/null", O_RDONLY, 0);
    if (options.output == Output::Pipe)
        posix_spawn_file_actions_adddup2(actions, out[1], 1);
    else if (options.output == Output::Null)
        posix_spawn_file_actions_addopen(actions, 1, "/dev/null", O_WRONLY, 0);
    switch (options.errors) {
    case Errors::MergeIntoOutput:
        // Must follow the action for 1: it copies whatever 1 is by then, be it the pipe, /dev/null
        // or the inherited stream.
        posix_spawn_file_actions_adddup2(actions, 1, 2);
        break;
    case Errors::Pipe:
        posix_spawn_file_actions_adddup2(actions, err[1], 2);
        break;
    case Errors::Null:
        posix_spawn_file_actions_addopen(actions, 2, "/dev/null", O_WRONLY, 0);
        break;
    case Errors::Inherit:
        break;
    }
    // Comes after the dup2 actions, whose sources are above 2 and would be gone otherwise. It also
    // catches descriptors that were opened without close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(actions, 3);
    const QByteArray directory = options.directory ? FileName::encode(*options.directory) : QByteArray();
    // Changes the folder in the child alone, so threads may start children in different folders at
    // once.
    if (options.directory)
        posix_spawn_file_actions_addchdir_np(actions, directory.constData());

    // Own session and process group; a clean signal mask; SIGPIPE back to
    // its default, since this process ignores it.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    // SETSID makes the child's id its group id too, which signal() relies on. The mask and the
    // defaults set above count only with their flags.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const QByteArray program = FileName::encode(options.program);
    CStrings argv;
    argv.add(program);
    for (const QString& argument : options.arguments)
        argv.add(FileName::encode(argument));
    CStrings envp;
    // A given but empty environment starts the child with no variables, unlike none, which passes
    // on `environ`.
    if (options.environment) {
        for (auto it = options.environment->cbegin(); it != options.environment->cend(); ++it)
            envp.add(FileName::encode(it.key()) + '=' + FileName::encode(it.value()));
    }

    // posix_spawn returns the error number itself, so errno is not read here.
    const int error = posix_spawn(&m_pid, program.constData(), actions, &setup.attributes, argv.data(),
        options.environment ? envp.data() : environ);
    // If this process kept the write ends open, a reader of the output would wait for its end even
    // after the child is gone.
    closeDescriptor(in[0]);
    closeDescriptor(out[1]);
    closeDescriptor(err[1]);
    if (error != 0) {
        closeAll();
        m_reaped = true;
        throw SpawnError(error);
    }
    m_input = in[1];
    m_output = out[0];
    m_errors = err[0];
}

Subprocess::~Subprocess()
{
    closeInput();
    closeOutput();
    closeErrors();
    if (!isReaped()) {
        // Without the kill, wait() would block for as long as the child cares to run.
        signal(SIGKILL);
        wait();
    }
}

// The -1 makes a second close do nothing; otherwise it could close an unrelated descriptor that
// got the same number.
void Subprocess::closeDescriptor(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

void Subprocess::closeInput()
{
    closeDescriptor(m_input);
}
void Subprocess::closeOutput()
{
    closeDescriptor(m_output);
}
void Subprocess::closeErrors()
{
    closeDescriptor(m_errors);
}

bool Subprocess::signal(int signal)
{
    std::lock_guard guard(m_lock);
    if (m_reaped)
        return false;
    // The negative id addresses the group, so processes the child started get the signal too if
    // they stayed in it. False also when kill() fails.
    return kill(-m_pid, signal) == 0;
}

int Subprocess::wait()
{
    int raw = 0;
    pid_t waited;
    // m_lock is not held while this blocks, so another thread can still signal the child and
    // thereby end the wait.
    do {
        waited = waitpid(m_pid, &raw, 0);
    } while (waited < 0 && errno == EINTR);
    {
        // Also after a failed wait: whatever became of the child, its id may
        // now belong to another process.
        std::lock_guard guard(m_lock);
        m_reaped = true;
    }
    if (waited != m_pid)
        return unknownStatus;
    // Exit code 9 and death by SIGKILL both come back as 9; the result alone does not tell them
    // apart.
    if (WIFSIGNALED(raw))
        return WTERMSIG(raw);
    return WEXITSTATUS(raw);
}

bool Subprocess::isReaped() const
{
    std::lock_guard guard(m_lock);
    return m_reaped;
}

Environment Subprocess::currentEnvironment()
{
    Environment result;
    for (char** entry = environ; entry && *entry; ++entry) {
        const QByteArray text(*entry);
        const qsizetype equals = text.indexOf('=');
        // Skips entries without "=" or with an empty name. Only the first "=" splits: "A=b=c"
        // gives A the value "b=c". Of two entries with the same name, the later one wins.
        if (equals > 0)
            result.insert(FileName::decode(text.left(equals)), FileName::decode(text.mid(equals + 1)));
    }
    return result;
}

void ignoreSigpipe()
{
    struct sigaction action { };
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

} // namespace quon
