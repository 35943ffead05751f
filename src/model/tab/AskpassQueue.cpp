/*
 * Holds askpass questions for a tab until they are answered, cancelled or withdrawn. The server
 * started by start() hands each question to the queue that asker names, and add() stores it or
 * refuses it with an empty reply. Live queues register in one shared list, through which a
 * withdrawal finds its question by id alone.
 */
#include "model/tab/AskpassQueue.h"

#include "core/askpass/SSHAskpass.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quon {

namespace {

// Every live queue, for withdrawals, which name no tab.
QList<AskpassQueue*>& queues()
{
    static QList<AskpassQueue*> all;
    return all;
}

} // namespace

AskpassQueue::AskpassQueue(QObject* parent) : QObject(parent)
{
    queues().append(this);
}

AskpassQueue::~AskpassQueue()
{
    // Unregistered first, so that a withdrawal can no longer reach this queue while it cancels its
    // questions.
    queues().removeOne(this);
    close();
}

QString AskpassQueue::helperBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quon-askpass");
}

void AskpassQueue::start(const QString& helper, std::function<AskpassQueue*()> asker)
{
    if (SSHAskpass::shared())
        return;
    const QFileInfo file(helper);
    if (!file.isFile() || !file.isExecutable())
        return;
    SSHAskpass::start(helper,
        {[asker = std::move(asker)](AskpassQuestion question) {
             if (AskpassQueue* queue = asker())
                 queue->add(std::move(question));
             else
                 question.reply(std::nullopt);
         },
            &AskpassQueue::withdraw});
}

void AskpassQueue::add(AskpassQuestion question)
{
    if (m_closed || refusing(question.prompt)) {
        question.reply(std::nullopt);
        return;
    }
    m_questions.append(std::move(question));
    emit questionsChanged();
}

void AskpassQueue::answer(const QUuid& id, const std::optional<QString>& answer)
{
    for (qsizetype i = 0; i < m_questions.size(); ++i) {
        if (m_questions[i].id != id)
            continue;
        const AskpassQuestion taken = m_questions.takeAt(i);
        emit questionsChanged();
        taken.reply(answer);
        return;
    }
}

void AskpassQueue::cancel(const std::function<bool(const AskpassPrompt&)>& which)
{
    // The ids are gathered first because answer() shortens the list, and a reply may change it
    // again; an id that is gone by then is passed over.
    QList<QUuid> picked;
    for (const AskpassQuestion& question : std::as_const(m_questions))
        if (which(question.prompt))
            picked << question.id;
    for (const QUuid& id : picked)
        answer(id, std::nullopt);
}

void AskpassQueue::close()
{
    // Set before cancelling, so a question that a reply brings in meanwhile is refused.
    m_closed = true;
    cancel([](const AskpassPrompt&) { return true; });
}

void AskpassQueue::withdraw(const QUuid& id)
{
    for (AskpassQueue* queue : std::as_const(queues())) {
        for (qsizetype i = 0; i < queue->m_questions.size(); ++i) {
            if (queue->m_questions[i].id == id) {
                queue->m_questions.removeAt(i);
                emit queue->questionsChanged();
                return;
            }
        }
    }
}

} // namespace quon
