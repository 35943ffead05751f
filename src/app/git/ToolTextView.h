#pragma once

#include "app/preview/PreviewZoom.h"

#include <QPlainTextEdit>

namespace quon {

// The read-only text of a tool's output: wrapped, in the list font, at a size
// the window chooses. Ctrl with the wheel, and Ctrl with +, - or 0, ask for
// another size through `zoomed`.
class ToolTextView final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ToolTextView(QWidget* parent = nullptr);

    // The list font at `points`.
    void setPointSize(double points);

signals:
    void zoomed(const quon::PreviewZoom& zoom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double m_travel = 0; // precise wheel travel not yet a step
};

} // namespace quon
