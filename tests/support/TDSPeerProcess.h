#pragma once

#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quon::test {

// The tds-peer program running alone (for tsql, and for the benchmark, whose
// peak RSS must be the client's): started with `arguments`, its port read
// from its first line, ended by pid and reaped when this goes.
class TDSPeerProcess {
public:
    TDSPeerProcess(const QString& program, const QStringList& arguments)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            std::abort();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        QList<QByteArray> owned {program.toLocal8Bit()};
        for (const QString& argument : arguments)
            owned << argument.toLocal8Bit();
        std::vector<char*> argv;
        for (QByteArray& each : owned)
            argv.push_back(each.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        FILE* out = ::fdopen(fds[0], "r");
        if (spawned != 0 || std::fscanf(out, "%d", &m_port) != 1) {
            std::fprintf(stderr, "tds-peer did not start: %s\n", qPrintable(program));
            std::abort();
        }
        std::fclose(out);
    }
    ~TDSPeerProcess() { stop(); }
    TDSPeerProcess(const TDSPeerProcess&) = delete;
    TDSPeerProcess& operator=(const TDSPeerProcess&) = delete;

    int port() const { return m_port; }
    // Ends it; its log is whole after this.
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

} // namespace quon::test
