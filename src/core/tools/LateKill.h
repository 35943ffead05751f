#pragma once

#include <chrono>
#include <memory>

namespace quon {

class Subprocess;

// Sends SIGKILL to a child's process group once `delay` has passed, unless
// the child has been reaped (or destroyed) by then. One shared thread keeps
// every pending kill, so stopping many tools costs no thread each.
void killLater(const std::shared_ptr<Subprocess>& child, std::chrono::milliseconds delay);

} // namespace quon
