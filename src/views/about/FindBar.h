#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;

namespace quon {

class SearchField;

// A find bar under a read-only text: it searches as the user types, from where the
// last match began, and wraps round at the end. Return finds the next match,
// Shift+Return the one before; Escape hides the bar and gives the text the focus.
class FindBar final : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QTextEdit& text, QWidget* parent = nullptr);

    // Shows the bar with its field focused and its text selected.
    void open();
    SearchField& field() const { return *m_field; }
    // Whether the last search found its text ("Not found" shows when it did not).
    bool found() const { return m_found; }

private:
    // Hides the bar and gives the text the keyboard.
    void dismiss();
    void search(bool fromMatchStart, bool backward);

    QTextEdit& m_text;
    SearchField* m_field;
    QLabel* m_notFound;
    bool m_found = true;
};

} // namespace quon
