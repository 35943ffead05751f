#pragma once

#include "model/settings/ThemeColor.h"

#include <QHBoxLayout>
#include <QWidget>

namespace quon {

// A line of items on a theme colour, inset 8 across and 5 down, with, when
// asked, a one-point line along its top: the path and status lines of the
// SQL panes.
class ThemedLine final : public QWidget {
public:
    ThemedLine(const ThemeColor& background, const ThemeColor* border, QWidget* parent = nullptr);
    QHBoxLayout* row() const { return static_cast<QHBoxLayout*>(layout()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ThemeColor& m_background;
    const ThemeColor* m_border;
};

} // namespace quon
