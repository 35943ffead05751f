#pragma once

#include "core/base/UniqueFd.h"

#include <QString>
#include <mutex>
#include <optional>

namespace quon {

// Where the main thread leaves the one answer to a question and the serving
// thread picks it up; `wakeFd` becomes readable once an answer is there, so
// the serving thread can wait for it and for the program's hang-up at once.
class AskpassAnswerSlot {
public:
    AskpassAnswerSlot();
    ~AskpassAnswerSlot();

    bool isValid() const { return m_wake.valid(); }
    int wakeFd() const { return m_wake.get(); }
    // The first answer wins; none after `close`.
    void give(std::optional<QString> answer);
    // Ends the question: later answers are dropped. What was given, if anything.
    std::optional<std::optional<QString>> close();

private:
    std::mutex m_lock;
    UniqueFd m_wake;
    bool m_closed = false;
    std::optional<std::optional<QString>> m_answer;
};

// Overwrites the characters of `text` in place, so a secret does not linger in freed memory.
void wipe(QString& text);
void wipe(QByteArray& bytes);

} // namespace quon
