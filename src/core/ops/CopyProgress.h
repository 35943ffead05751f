#pragma once

#include "core/ops/CopyEvent.h"

namespace quon {

class OperationControl;

// The copier's status routine for an operation: turns copy events into progress,
// records the first failure in the control, waits while paused and answers
// false once the operation is stopped or has failed.
bool copyfileProgress(const CopyEvent& event, OperationControl* control);

} // namespace quon
