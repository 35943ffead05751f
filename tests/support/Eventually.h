#pragma once

#include <chrono>
#include <functional>

namespace quon::test {

// Polls `condition` until it holds or `limit` has passed; whether it held.
// For waiting on another process without guessing how long it takes.
bool eventually(
    const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

} // namespace quon::test
