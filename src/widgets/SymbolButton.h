#pragma once

#include "model/base/Symbol.h"
#include "widgets/HoverButton.h"

#include <optional>

namespace quon {

// A tool-bar button that shows one symbol in a fixed frame, in the toolbar
// button style (margins, hover and pressed fills). It never takes the keyboard
// focus, so clicking it leaves the focus where it was.
class SymbolButton : public HoverButton {
    Q_OBJECT

public:
    SymbolButton(Symbol symbol, QSize frame, int symbolPixels, QWidget* parent = nullptr);
    // A button of a preview's tool bar or find bar: an 18-point frame drawn in
    // the preview tool button style, highlighted while `on`.
    explicit SymbolButton(Symbol symbol, QWidget* parent = nullptr);

    Symbol symbol() const { return m_symbol; }
    void setSymbol(Symbol symbol);
    // A filled rounded badge behind the symbol and the symbol's own colour;
    // none gives the style's colours.
    void setBadge(std::optional<QColor> fill, std::optional<QColor> symbolColour);
    // The margins around the frame; the whole rectangle takes clicks.
    void setMargins(QMargins margins);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
    QSize m_frame;
    int m_symbolPixels;
    QMargins m_margins;
    std::optional<QColor> m_badge;
    std::optional<QColor> m_symbolColour;
    bool m_previewLook = false;
};

} // namespace quon
