#pragma once

#include <QAbstractButton>

namespace quon {

// A text button of a tool bar or path bar, drawn in the toolbar button style.
// The whole rectangle, margins included, takes clicks.
class ToolbarButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToolbarButton(const QString& text, QWidget* parent = nullptr);

    bool isHovering() const { return m_hovering; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hovering = false;
};

} // namespace quon
