#pragma once

#include <QColor>
#include <QColorDialog>
#include <QPointer>
#include <QToolButton>
#include <functional>

namespace quon {

// A colour swatch that opens the colour dialog, without opacity. The chosen
// colour is handed over once, when the dialog is accepted; Escape hands nothing.
class ColourWell final : public QToolButton {
    Q_OBJECT

public:
    explicit ColourWell(std::function<void(const QColor&)> chosen, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    // The dialog while it is open.
    QColorDialog* dialog() const { return m_dialog; }

private:
    void choose();

    std::function<void(const QColor&)> m_chosen;
    QColor m_colour;
    QPointer<QColorDialog> m_dialog;
};

} // namespace quon
