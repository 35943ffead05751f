#pragma once

#include <functional>

namespace quon::bench {

// Turns the event loop until `done`, or a minute; whether it came.
bool turnUntil(const std::function<bool()>& done);

} // namespace quon::bench
