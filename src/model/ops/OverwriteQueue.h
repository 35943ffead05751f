#pragma once

#include "model/ops/OverwriteQuestion.h"

#include <QList>
#include <QObject>
#include <memory>

namespace quon {

// A tab's overwrite questions, oldest first; the head is the one shown. Its
// asking policy blocks the operation's worker until the question is answered.
class OverwriteQueue final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<OverwriteQuestion>& questions() const { return m_questions; }

    // A new asking policy for the operation of `control`. It refers to this
    // queue weakly: a question that arrives after the queue closed or went, or
    // after the operation was stopped, is aborted at once.
    std::shared_ptr<OverwritePolicy> policy(std::shared_ptr<OperationControl> control = nullptr);
    // Removes the question and replies; a question no longer queued is ignored.
    void answer(const OverwriteQuestion& question, OverwriteAnswer answer);
    // Aborts every question now and later: the tab is closing.
    void close();
    // Aborts the questions of operations that were stopped meanwhile.
    void abortStopped();

signals:
    void questionsChanged();

private:
    void ask(const Conflict& conflict, OverwritePolicy::Reply reply, std::weak_ptr<OperationControl> operation);

    QList<OverwriteQuestion> m_questions;
    bool m_closed = false;
};

} // namespace quon
