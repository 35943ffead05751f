/*
 * Checks a condition about every 5 ms, at least once even with a zero limit, and blocks the
 * calling thread in between.
 */
#include "support/Eventually.h"

#include <thread>

namespace quon::test {

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace quon::test
