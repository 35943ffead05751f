#pragma once

#include <QWidget>
#include <optional>

class QHBoxLayout;

namespace quon {

// A bar under a panel's list: one row of items on the toolbar colour with a
// one-point line along its top; a tool bar above content has it along its bottom.
class BarStrip : public QWidget {
    Q_OBJECT

public:
    BarStrip(int height, int inset, int spacing, QWidget* parent = nullptr);

    QHBoxLayout* row() const { return m_row; }
    void setLineAtBottom();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Restyles when the palette in force changes (light or dark).
    void changeEvent(QEvent* event) override;
    // Gives the texts their colours for the palette in force.
    virtual void restyle() { }
    // Colours a label of the bar: the toolbar's text colour, or `colour`.
    void colour(QWidget* label, const std::optional<QColor>& colour = std::nullopt);

private:
    QHBoxLayout* m_row;
    bool m_lineAtBottom = false;
};

} // namespace quon
