#include "core/convert/ConverterRun.h"

#include "core/tools/ChildSteering.h"
#include "core/tools/ToolRun.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace quon {

namespace {

constexpr int pollMilliseconds = 30;
// A stopped tool that ignores the terminate request is killed after this.
constexpr std::chrono::seconds killAfter {2};

} // namespace

ConverterRun::Result ConverterRun::run(const Subprocess::Options& options, OperationControl* control)
{
    Subprocess::Options merged = options;
    merged.input = Subprocess::Input::Null;
    merged.output = Subprocess::Output::Pipe;
    merged.errors = Subprocess::Errors::MergeIntoOutput;
    Subprocess child(merged);
    ChildSteering steering(child, control, killAfter);
    QByteArray kept;
    char buffer[16384];
    for (;;) {
        pollfd ready {child.output(), POLLIN, 0};
        if (::poll(&ready, 1, pollMilliseconds) > 0) {
            const ssize_t read = ::read(child.output(), buffer, sizeof buffer);
            if (read == 0 || (read < 0 && errno != EINTR && errno != EAGAIN))
                break;
            if (read > 0)
                kept.append(buffer, std::min<qsizetype>(read, outputLimit - kept.size()));
        }
        steering.follow();
    }
    const int status = child.wait();
    if (steering.stopped())
        return Result {std::nullopt, ToolRun::decode(kept)};
    return Result {status, ToolRun::decode(kept)};
}

} // namespace quon
