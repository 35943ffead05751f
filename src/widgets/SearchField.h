#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

namespace quon {

// The find bar's one-line field. Return and Enter go to the next match, with Shift
// to the previous one, Esc closes the bar. A text set from outside does not replace
// what the user is typing, and each new focus request takes the keyboard on the next
// turn of the event loop with the whole text selected.
class SearchField final : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchField(QWidget* parent = nullptr);

    std::function<void()> next = [] {};
    std::function<void()> previous = [] {};
    std::function<void()> close = [] {};

    void update(const QString& text, int focus);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<int> m_focus; // the focus request served last
};

} // namespace quon
