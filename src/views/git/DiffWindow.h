#pragma once

#include "views/git/ToolWindow.h"

#include <QPointer>

namespace quon {

class DiffSession;
class ElidedLabel;
class Spinner;
class SymbolButton;

// The window of one comparison: text size buttons, a spinner while diff
// runs, the status and a close button over diff's output, coloured as the
// text preview colours a diff. Closing it stops the comparison.
class DiffWindow final : public ToolWindow {
    Q_OBJECT

public:
    // Takes `session` over.
    explicit DiffWindow(DiffSession* session);

    DiffSession& session() const { return *m_session; }

private:
    void showState();
    void showSize();
    // The output, coloured as a diff, at the session's size.
    void showText();

    DiffSession* m_session;
    SymbolButton* m_smaller;
    SymbolButton* m_larger;
    SymbolButton* m_reset;
    Spinner* m_spinner;
    ElidedLabel* m_summary;
};

// Opens diff windows: each comparison gets its own, and runs at once.
namespace DiffWindows {

DiffWindow* show(DiffSession* session);

} // namespace DiffWindows

} // namespace quon
