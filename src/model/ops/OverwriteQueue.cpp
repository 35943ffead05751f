/*
 * Carries name clashes from a blocked worker to the main thread and the answers back. The policy's
 * callback posts each clash to the application object's thread, where ask() queues it or aborts it
 * at once. Every way out of the queue goes through answer(), which replies; a question dropped
 * without a reply would leave its worker waiting.
 */
#include "model/ops/OverwriteQueue.h"

#include "core/ops/OperationControl.h"

#include <QCoreApplication>
#include <QPointer>

namespace quon {

namespace {

// A control that is gone or was never given counts as not stopped, so its question is queued as
// usual.
bool stopped(const std::weak_ptr<OperationControl>& operation)
{
    const std::shared_ptr<OperationControl> control = operation.lock();
    return control && control->isCancelled();
}

} // namespace

std::shared_ptr<OverwritePolicy> OverwriteQueue::policy(std::shared_ptr<OperationControl> control)
{
    // Weak, since a policy stored on this same control would otherwise keep it alive in a cycle.
    const std::weak_ptr<OperationControl> operation = control;
    return OverwritePolicy::waiting(
        [queue = QPointer(this), operation](const Conflict& conflict, OverwritePolicy::Reply reply) {
            // On the worker: hand the question to the main thread and return.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [queue, conflict, reply, operation] {
                    // Tested only here because the queue may be destroyed between posting and
                    // delivery.
                    if (queue)
                        queue->ask(conflict, reply, operation);
                    else
                        reply(OverwriteAnswer::abort());
                },
                Qt::QueuedConnection);
        });
}

void OverwriteQueue::ask(
    const Conflict& conflict, OverwritePolicy::Reply reply, std::weak_ptr<OperationControl> operation)
{
    if (m_closed || stopped(operation)) {
        reply(OverwriteAnswer::abort());
        return;
    }
    m_questions.append({QUuid::createUuid(), conflict, std::move(reply), std::move(operation)});
    emit questionsChanged();
}

void OverwriteQueue::abortStopped()
{
    // A copy, because answer() removes entries from m_questions during the loop.
    const QList<OverwriteQuestion> questions = m_questions;
    for (const OverwriteQuestion& question : questions) {
        if (stopped(question.operation))
            answer(question, OverwriteAnswer::abort());
    }
}

void OverwriteQueue::answer(const OverwriteQuestion& question, OverwriteAnswer answer)
{
    for (qsizetype i = 0; i < m_questions.size(); ++i) {
        if (m_questions[i].id != question.id)
            continue;
        // Taken out before the signal and the reply, so a nested call with the same id finds
        // nothing and cannot reply twice. `question` may refer to the removed element, as in
        // close(), so only `answered` is used from here on.
        const OverwriteQuestion answered = m_questions.takeAt(i);
        emit questionsChanged();
        answered.reply(answer);
        return;
    }
}

void OverwriteQueue::close()
{
    // Set before draining, so a question arriving meanwhile is aborted instead of queued.
    m_closed = true;
    while (!m_questions.isEmpty())
        answer(m_questions.first(), OverwriteAnswer::abort());
}

} // namespace quon
