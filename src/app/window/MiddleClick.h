#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace quon {

// Runs an action when the middle mouse button is pressed and released inside a
// widget (a tab button closes its tab so). It only watches: the clicks still
// reach whatever lies under the pointer, and left and right clicks are left alone.
class MiddleClick final : public QObject {
    Q_OBJECT

public:
    MiddleClick(QWidget* target, std::function<void()> action);

    void setAction(std::function<void()> action) { m_action = std::move(action); }

    // One step of a click: a press or release of `button` at `globalPoint`, in `window`.
    void handle(bool down, Qt::MouseButton button, const QPointF& globalPoint, const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_target;
    std::function<void()> m_action;
    bool m_pressedInside = false;
};

} // namespace quon
