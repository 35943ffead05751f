#pragma once

#include "model/terminal/TerminalSession.h"

#include <QPointer>
#include <QWidget>

namespace quon {

// Hosts one session's terminal view with a small margin in the terminal's own
// background, and starts the session's program the first time the view has a
// usable size in a window, giving it the keyboard. A box never takes another
// session; when boxes are rearranged the new box adopts the running view.
class TerminalBox final : public QWidget {
    Q_OBJECT

public:
    static constexpr int marginX = 6;
    static constexpr int marginY = 3;
    // Below this inner size the terminal is neither resized nor started.
    static constexpr int smallest = 20;

    explicit TerminalBox(TerminalSession& session, QWidget* parent = nullptr);
    // Leaves the view to its session rather than deleting it.
    ~TerminalBox() override;

    TerminalSession& session() const { return *m_session; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void adopt();
    void layOut();

    QPointer<TerminalSession> m_session;
};

} // namespace quon
