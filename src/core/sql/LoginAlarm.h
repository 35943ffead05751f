#pragma once

#include "core/sql/LoginTransport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace quon {

// Closes the transport when a login's time runs out, so that a read waiting
// on a silent server ends. Destroying the alarm disarms it.
class LoginAlarm {
public:
    using Clock = std::chrono::steady_clock;

    LoginAlarm(LoginTransport& transport, Clock::time_point deadline)
        : m_thread([this, &transport, deadline](const std::stop_token& disarmed) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              std::condition_variable_any wake;
              wake.wait_until(lock, disarmed, deadline, [] { return false; });
              if (disarmed.stop_requested())
                  return;
              m_fired = true;
              transport.close();
          })
    {
    }

    bool fired() const { return m_fired; }

private:
    std::atomic<bool> m_fired = false;
    std::jthread m_thread; // last: stopped and joined first, and it uses m_fired
};

} // namespace quon
