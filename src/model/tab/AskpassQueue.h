#pragma once

#include "core/askpass/AskpassQuestion.h"

#include <QList>
#include <QObject>
#include <functional>

namespace quon {

// The password, passphrase, host-key and user-name questions of ssh, sudo
// and git that wait on one tab, oldest first; the head is shown. A question
// leaves the queue before its reply runs, so each is answered once. Lives on
// the main thread.
class AskpassQueue final : public QObject {
    Q_OBJECT

public:
    explicit AskpassQueue(QObject* parent = nullptr);
    ~AskpassQueue() override;

    // Starts the program's askpass server once, with the quon-askpass program
    // at `helper`; each question goes to the queue `asker` names when it arrives
    // (the selected tab's), and is refused when there is none. Nothing happens
    // without the helper.
    static void start(const QString& helper, std::function<AskpassQueue*()> asker);
    // quon-askpass beside this program.
    static QString helperBesideProgram();

    const QList<AskpassQuestion>& questions() const { return m_questions; }
    void add(AskpassQuestion question);
    // Takes the question out and hands it the answer (none cancels); an
    // unknown or already answered question is ignored.
    void answer(const QUuid& id, const std::optional<QString>& answer);
    // Cancels every question whose prompt `which` picks, front to back.
    void cancel(const std::function<bool(const AskpassPrompt&)>& which);
    // Cancels everything, now and later: the tab is closing.
    void close();

    // While it answers true for a prompt, such questions are refused on arrival.
    std::function<bool(const AskpassPrompt&)> refusing = [](const AskpassPrompt&) { return false; };

signals:
    void questionsChanged();

private:
    // The program that asked is gone: its question leaves whichever queue holds it.
    static void withdraw(const QUuid& id);

    QList<AskpassQuestion> m_questions;
    bool m_closed = false;
};

} // namespace quon
