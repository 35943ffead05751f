#pragma once

#include "widgets/HoverButton.h"

namespace quon {

// A text button of a tool bar or path bar, drawn in the toolbar button style.
// The whole rectangle, margins included, takes clicks.
class ToolbarButton : public HoverButton {
    Q_OBJECT

public:
    explicit ToolbarButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quon
