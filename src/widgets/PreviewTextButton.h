#pragma once

#include "widgets/HoverButton.h"

namespace quon {

// A short text button of a preview's tool bar ("HEX", "1:1", "INS"), drawn in
// the preview tool button style and highlighted while `on`. Never takes the
// keyboard focus.
class PreviewTextButton final : public HoverButton {
    Q_OBJECT

public:
    explicit PreviewTextButton(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quon
