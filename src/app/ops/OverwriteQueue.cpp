/*
 * Carries name clashes from a blocked worker to the main thread and the user's answers back.
 * policy() posts each conflict to ask, which queues it; answer removes it and replies.
 */
#include "app/ops/OverwriteQueue.h"

#include <QCoreApplication>
#include <QPointer>

namespace quon {

std::shared_ptr<OverwritePolicy> OverwriteQueue::policy()
{
    return OverwritePolicy::waiting([queue = QPointer(this)](const Conflict& conflict, OverwritePolicy::Reply reply) {
        // On the worker: hand the question to the main thread and return.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [queue, conflict, reply] {
                // Tested on the main thread. A queue already gone answers with abort, or the
                // worker would wait on.
                if (queue)
                    queue->ask(conflict, reply);
                else
                    reply(OverwriteAnswer::abort());
            },
            Qt::QueuedConnection);
    });
}

void OverwriteQueue::ask(const Conflict& conflict, OverwritePolicy::Reply reply)
{
    if (m_closed) {
        reply(OverwriteAnswer::abort());
        return;
    }
    m_questions.append({QUuid::createUuid(), conflict, std::move(reply)});
    emit questionsChanged();
}

void OverwriteQueue::answer(const OverwriteQuestion& question, OverwriteAnswer answer)
{
    for (qsizetype i = 0; i < m_questions.size(); ++i) {
        if (m_questions[i].id != question.id)
            continue;
        // Taken out before the reply, so a second answer to the same id finds nothing and the
        // reply runs once.
        const OverwriteQuestion answered = m_questions.takeAt(i);
        emit questionsChanged();
        answered.reply(answer);
        return;
    }
}

void OverwriteQueue::close()
{
    // Set before the loop, so a question arriving later is aborted by ask.
    m_closed = true;
    while (!m_questions.isEmpty())
        answer(m_questions.first(), OverwriteAnswer::abort());
}

} // namespace quon
