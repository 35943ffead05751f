/*
 * Keeps at most one sheet up through showHead, which runs at construction, on each change of the
 * queue and after a sheet is destroyed. The QPointer m_sheet turns null by itself when its sheet
 * is deleted, which lets the next question in.
 */
#include "app/ops/OverwritePresenter.h"

#include "app/ops/OverwriteQueue.h"
#include "app/ops/OverwriteSheet.h"

#include <algorithm>

namespace quon {

OverwritePresenter::OverwritePresenter(OverwriteQueue& queue, QWidget* window)
    : QObject(window), m_queue(queue), m_window(window)
{
    connect(&queue, &OverwriteQueue::questionsChanged, this, &OverwritePresenter::showHead);
    showHead();
}

void OverwritePresenter::showHead()
{
    if (m_sheet) {
        // Answered elsewhere (the tab closed): the sheet goes without a word.
        const auto& questions = m_queue.questions();
        const bool asked = std::any_of(questions.begin(), questions.end(),
            [this](const OverwriteQuestion& queued) { return queued.id == m_sheet->question().id; });
        if (!asked) {
            // Cut off first, so nothing the closing sheet emits reaches the queue as an answer.
            disconnect(m_sheet, &OverwriteSheet::answered, this, nullptr);
            m_sheet->close();
        }
        return;
    }
    if (m_queue.questions().isEmpty() || !m_window)
        return;
    // A copy, because the lambda below needs the question after the queue may have dropped its
    // own.
    const OverwriteQuestion question = m_queue.questions().first();
    m_sheet = new OverwriteSheet(question, m_window);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_sheet, &OverwriteSheet::answered, this,
        [this, question](OverwriteAnswer answer) { m_queue.answer(question, answer); });
    // The next question shows once this sheet has gone.
    connect(m_sheet, &QObject::destroyed, this, &OverwritePresenter::showHead, Qt::QueuedConnection);
    m_sheet->open();
}

} // namespace quon
