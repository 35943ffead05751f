// A tab's queue of askpass questions: order, answers, withdrawals and closing.
#include "model/tab/AskpassQueue.h"
#include "../tab/TabFixture.h"
#include "model/tab/AppModel.h"
#include "support/PrintQString.h"

#include <QSignalSpy>

using namespace quon;
using namespace quon::test;

namespace {

class AskpassQueueTest : public TabFixture {
protected:
    // A question whose answers land in `answers` under its number.
    AskpassQuestion question(int number)
    {
        return {QUuid::createUuid(), {QStringLiteral("ann@box"), QStringLiteral("Password %1:").arg(number)},
            [this, number](std::optional<QString> answer) {
                answers.append({number, answer});
            }};
    }
    QList<std::pair<int, std::optional<QString>>> answers;
};

TEST_F(AskpassQueueTest, AnyQuestionMayBeAnsweredFirstAndEachOnce)
{
    AppModel& tab = tabOn(QDir::tempPath(), QDir::tempPath());
    AskpassQueue& queue = tab.askpassQueue();
    QList<AskpassQuestion> asked {question(1), question(2), question(3)};
    for (const AskpassQuestion& each : asked)
        queue.add(each);
    EXPECT_TRUE(tab.needsAttention());
    queue.answer(asked[1].id, QString());
    queue.answer(asked[1].id, QStringLiteral("again"));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0], std::pair(2, std::optional(QString())));
    EXPECT_EQ(queue.questions().first().id, asked[0].id);

    // The helper hung up: the question goes without an answer.
    const QSignalSpy changes(&queue, &AskpassQueue::questionsChanged);
    queue.cancel([](const AskpassPrompt& prompt) { return prompt.text.contains(u'3'); });
    EXPECT_EQ(answers.last(), std::pair(3, std::optional<QString>()));
    EXPECT_EQ(changes.size(), 1);

    // Closing the tab cancels the rest, and whatever comes later.
    tab.closeTab();
    EXPECT_EQ(answers.last(), std::pair(1, std::optional<QString>()));
    EXPECT_TRUE(queue.questions().isEmpty());
    queue.add(question(4));
    EXPECT_EQ(answers.last(), std::pair(4, std::optional<QString>()));
    EXPECT_FALSE(tab.needsAttention());
}

} // namespace
