#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

namespace quon {

// The one-line field of a panel's foot bar. Return commits, Escape cancels,
// Down arrow runs `down`; it takes the keyboard once for each new focus token.
class BarField final : public QLineEdit {
    Q_OBJECT

public:
    explicit BarField(QWidget* parent = nullptr);

    std::function<void()> commit = [] {};
    std::function<void()> cancel = [] {};
    std::function<void()> down = [] {};

    // Shows `text` (caret at the end when it changed from outside) and, for a new
    // `focus` token, takes the keyboard on the next turn: the whole text selected
    // with `selectsAll`, else the caret at the end.
    void update(const QString& text, const QString& placeholder, int focus, bool selectsAll);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<int> m_focus;
};

} // namespace quon
