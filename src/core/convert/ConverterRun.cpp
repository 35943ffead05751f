/*
 * Starts the tool, collects its messages while the control steers it, and reaps it before
 * returning. A stop requested by the user comes back as a result without a status, not as an
 * exception.
 */
#include "core/convert/ConverterRun.h"

#include "core/tools/ChildSteering.h"
#include "core/tools/ToolRun.h"

#include <chrono>

namespace quon {

namespace {

constexpr int pollMilliseconds = 30;
// A stopped tool that ignores the terminate request is killed after this.
constexpr std::chrono::seconds killAfter {2};

} // namespace

ConverterRun::Result ConverterRun::run(const Subprocess::Options& options, OperationControl* control)
{
    Subprocess::Options merged = options;
    // With no input to read, a tool that asks a question gets end of file and does not hang.
    merged.input = Subprocess::Input::Null;
    merged.output = Subprocess::Output::Pipe;
    merged.errors = Subprocess::Errors::MergeIntoOutput;
    Subprocess child(merged);
    ChildSteering steering(child, control, killAfter);
    QByteArray kept;
    // Appends only what still fits: with 65000 bytes kept of 65536, a chunk of 4096 adds 536 and
    // later ones add 0. Reading goes on regardless, as a full pipe would block the tool.
    readSteered(child, steering, pollMilliseconds,
        [&kept](const char* bytes, qsizetype size) { kept.append(bytes, std::min(size, outputLimit - kept.size())); });
    const int status = child.wait();
    if (steering.stopped())
        return Result {std::nullopt, ToolRun::decode(kept)};
    return Result {status, ToolRun::decode(kept)};
}

} // namespace quon
