#pragma once

#include "model/base/Symbol.h"

#include <QAbstractButton>
#include <optional>

namespace quon {

// A borderless button that is only its label: one line of text, shortened in
// the middle when too narrow, after an optional leading dot or symbol, in the
// toolbar's text colour or one of its own. Never takes the keyboard focus.
class PlainButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit PlainButton(const QString& text, QWidget* parent = nullptr);

    void setColour(std::optional<QColor> colour);
    // A filled circle of this colour before the text, 7 points across.
    void setDot(std::optional<QColor> colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_colour;
    std::optional<QColor> m_dot;
};

// A symbol drawn in the toolbar's text colour, `pixels` square.
class SymbolImage final : public QWidget {
    Q_OBJECT

public:
    SymbolImage(Symbol symbol, int pixels, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
};

} // namespace quon
