/*
 * Passes at most one answer from give() to close() under a lock, and wipes an answer that is
 * refused or left uncollected.
 */
#include "core/askpass/AskpassAnswerSlot.h"

#include <QByteArray>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quon {

AskpassAnswerSlot::AskpassAnswerSlot() : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) { }

AskpassAnswerSlot::~AskpassAnswerSlot()
{
    // The outer optional says whether an answer was given, the inner one whether it holds text.
    if (m_answer && *m_answer)
        wipe(**m_answer);
}

void AskpassAnswerSlot::give(std::optional<QString> answer)
{
    const std::lock_guard guard(m_lock);
    if (m_closed || m_answer) {
        if (answer)
            wipe(*answer);
        return;
    }
    m_answer = std::move(answer);
    const uint64_t one = 1;
    // Raises the eventfd's counter, which makes the descriptor readable.
    [[maybe_unused]] const ssize_t wrote = ::write(m_wake.get(), &one, sizeof one);
}

std::optional<std::optional<QString>> AskpassAnswerSlot::close()
{
    const std::lock_guard guard(m_lock);
    m_closed = true;
    // Moving the answer out leaves nothing for a second close() or the destructor.
    return std::exchange(m_answer, std::nullopt);
}

void wipe(QString& text)
{
    // A copy still shared keeps its own characters: only the last holder clears them.
    if (text.isDetached())
        text.fill(QChar(0));
    text.clear();
}

void wipe(QByteArray& bytes)
{
    if (bytes.isDetached())
        bytes.fill('\0');
    bytes.clear();
}

} // namespace quon
