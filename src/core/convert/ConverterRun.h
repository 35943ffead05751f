#pragma once

#include "core/tools/Subprocess.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

class OperationControl;

// One run of a converting tool, blocking the calling thread: standard output
// and standard error read together, the control's pause, resume and stop
// carried to the tool's process group every 30 ms.
struct ConverterRun {
    struct Result {
        std::optional<int> status; // none: the operation was stopped and the tool ended
        QString output; // at most outputLimit bytes of it, decoded
    };

    // A warning flood must not fill memory; what is past this is read and dropped.
    static constexpr qsizetype outputLimit = 64 * 1024;

    // Throws SpawnError when the tool cannot start. The child is always reaped.
    static Result run(const Subprocess::Options& options, OperationControl* control);
};

} // namespace quon
