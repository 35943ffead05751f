#pragma once

#include <functional>

namespace quon::test {

// Tests run as root in CI, where no permission bit stops anything. Runs `body`
// in a forked child that dropped to uid/gid 65534 (or as is, when not root) and
// returns its exit status; gtest expectations inside the child do not reach the
// parent, so `body` reports through the status it returns.
int runUnprivileged(const std::function<int()>& body);

// True when the process can ignore permission bits.
bool isRoot();

} // namespace quon::test
