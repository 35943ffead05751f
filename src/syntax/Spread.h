#pragma once

#include "syntax/IsCancelled.h"

#include <functional>

namespace quon {

// Runs tasks 0 … count-1 on up to `threads` threads, the calling one among them, each
// thread taking the next task when it is done with one. Only the calling thread asks
// `isCancelled` (a caller's test need not be thread-safe); the others learn of it
// through the `cancelled` each task is handed, which they should ask as often. `slot`
// tells the threads apart: 0 is the calling one, every slot below `threads`.
// False when stopped.
using SpreadTask = std::function<void(int task, int slot, const IsCancelled& cancelled)>;
bool spread(int count, int threads, const IsCancelled& isCancelled, const SpreadTask& task);

} // namespace quon
