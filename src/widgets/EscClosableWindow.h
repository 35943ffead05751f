#pragma once

#include <QSize>
#include <QWidget>

namespace quon {

class SavedFrame;

// A top-level window that Escape closes as its close button does, so a close
// handler may still refuse; a child that takes Escape itself (an open popup, a
// key recorder) gets it first. Its frame is kept under `frameKey` in the user
// defaults (SavedFrame).
class EscClosableWindow : public QWidget {
    Q_OBJECT

public:
    EscClosableWindow(const QString& frameKey, bool keepsPosition);

    // Shows the window in front, as the key window.
    void bringForward();

protected:
    // Gives the window its stored frame, else `first` centred.
    void restoreFrame(const QSize& first);
    void keyPressEvent(QKeyEvent* event) override;

private:
    SavedFrame* m_frame;
};

} // namespace quon
