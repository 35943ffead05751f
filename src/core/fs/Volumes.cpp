#include "core/fs/Volumes.h"

#include "core/base/FileName.h"
#include "core/fs/EjectPlan.h"
#include "core/fs/PathText.h"
#include "core/fs/VolumeError.h"
#include "core/fs/VolumeProperties.h"

#include <QtConcurrent>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quon::Volumes {

namespace {

std::optional<BlockDevice> blockOf(const MountEntry& mount)
{
    return BlockDevice::of(mount.major, mount.minor);
}

// The mount at `path` when the user may eject it.
std::optional<MountEntry> ejectableMount(const QString& path, const MountTable& table)
{
    struct stat info;
    if (lstat(FileName::encode(path).constData(), &info) != 0)
        return std::nullopt;
    const MountEntry* mount = table.at(PathText::standardized(path));
    const VolumeProperties properties
        = VolumeProperties::of(mount, mount ? blockOf(*mount) : std::nullopt, S_ISLNK(info.st_mode));
    if (!properties.allowsEject())
        return std::nullopt;
    return *mount;
}

struct StepResult {
    int status = -1;
    QString output;
};

// Runs one step with no terminal, in a session of its own, and gathers what
// it writes to standard output and standard error.
StepResult run(const EjectPlan::Step& step)
{
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    QList<QByteArray> arguments {FileName::encode(step.tool)};
    for (const QString& argument : step.arguments)
        arguments.append(FileName::encode(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = -1;
    const int failed = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipe[1]);
    StepResult result;
    QByteArray output;
    if (failed == 0) {
        char buffer[4096];
        ssize_t count;
        while ((count = read(pipe[0], buffer, sizeof buffer)) != 0) {
            if (count > 0 && output.size() < 65536)
                output.append(buffer, count);
            else if (count < 0 && errno != EINTR)
                break;
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        output = strerror(failed);
    }
    close(pipe[0]);
    result.output = QString::fromUtf8(output).trimmed();
    return result;
}

void ejectNow(const QString& path)
{
    const MountTable table = MountTable::current();
    const std::optional<MountEntry> mount = ejectableMount(path, table);
    if (!mount)
        throw VolumeError(VolumeError::Kind::notEjectable, path);
    const std::optional<EjectPlan> plan = EjectPlan::make(*mount, table, blockOf, EjectPlan::Tools::find());
    if (!plan)
        throw VolumeError(VolumeError::Kind::noTool, path);
    for (const EjectPlan::Step& step : plan->steps) {
        const StepResult result = run(step);
        if (result.status != 0)
            throw VolumeError(VolumeError::Kind::failed, path, result.output);
    }
}

} // namespace

bool isEjectable(const QString& path)
{
    return ejectableMount(path, MountTable::current()).has_value();
}

QFuture<void> eject(const QString& path)
{
    return QtConcurrent::run([path](QPromise<void>& promise) {
        try {
            ejectNow(path);
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

} // namespace quon::Volumes
