#pragma once

#include <QAbstractButton>

namespace quon {

// A short text button of a preview's tool bar ("HEX", "1:1", "INS"), drawn in
// the preview tool button style and highlighted while `on`. Never takes the
// keyboard focus.
class PreviewTextButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit PreviewTextButton(const QString& title, QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);
    bool isHovering() const { return m_hovering; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_on = false;
    bool m_hovering = false;
};

} // namespace quon
