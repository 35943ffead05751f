#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quon {

class OverwriteQueue;
class OverwriteSheet;

// Shows the head of a tab's overwrite queue as a sheet over `window`, one at
// a time, and hands each answer back to the queue.
class OverwritePresenter final : public QObject {
    Q_OBJECT
public:
    OverwritePresenter(OverwriteQueue& queue, QWidget* window);

    OverwriteSheet* sheet() const { return m_sheet; }

private:
    void showHead();

    OverwriteQueue& m_queue;
    QPointer<QWidget> m_window;
    QPointer<OverwriteSheet> m_sheet;
};

} // namespace quon
