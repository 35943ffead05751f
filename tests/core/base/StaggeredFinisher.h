#pragma once

#include <QPromise>
#include <atomic>
#include <thread>

namespace quon::test {

// A thread that finishes each promise handed to it with 7 while the caller
// attaches to its future, after a delay that sweeps across the rounds so the
// finish meets every moment of the attaching: where Qt 6.4 ran a continuation twice.
class StaggeredFinisher {
public:
    StaggeredFinisher()
        : m_thread([this] {
              while (!m_stop) {
                  if (QPromise<int>* promise = m_toFinish.load()) {
                      for (std::atomic<int> spin = 0; spin < m_delay; ++spin) { }
                      promise->addResult(7);
                      promise->finish();
                      m_toFinish = nullptr;
                  }
                  std::this_thread::yield();
              }
          })
    {
    }
    ~StaggeredFinisher()
    {
        m_stop = true;
        m_thread.join();
    }
    StaggeredFinisher(const StaggeredFinisher&) = delete;
    StaggeredFinisher& operator=(const StaggeredFinisher&) = delete;

    // Finishes the started `promise` while `attach` runs; returns once it has.
    template<typename Attach> void finishWhile(QPromise<int>& promise, int round, Attach attach)
    {
        m_delay = round % 400;
        m_toFinish = &promise;
        attach();
        while (m_toFinish.load() != nullptr)
            std::this_thread::yield();
    }

private:
    std::atomic<QPromise<int>*> m_toFinish = nullptr;
    std::atomic<int> m_delay = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

} // namespace quon::test
