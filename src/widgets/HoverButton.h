#pragma once

#include <QAbstractButton>

namespace quon {

// A button that draws itself and so needs to know whether the pointer is on
// it, and, for tool bars whose buttons stand for a state, whether that is on.
class HoverButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit HoverButton(QWidget* parent = nullptr);

    bool isHovering() const { return m_hovering; }
    bool isOn() const { return m_on; }
    void setOn(bool on);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hovering = false;
    bool m_on = false;
};

} // namespace quon
