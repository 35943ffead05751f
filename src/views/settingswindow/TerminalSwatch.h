#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quon {

// A terminal colour preset as a button: "Aa" in its text colour on its
// background, the title under it; the chosen one outlined in the accent colour.
class TerminalSwatch final : public QAbstractButton {
    Q_OBJECT

public:
    TerminalSwatch(const QString& title, const QColor& background, const QColor& text, QWidget* parent = nullptr);

    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_text;
    bool m_chosen = false;
};

} // namespace quon
