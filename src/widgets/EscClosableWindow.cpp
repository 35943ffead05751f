/*
 * A top-level window that closes on Escape and leaves its geometry to a SavedFrame made with the
 * given key.
 */
#include "widgets/EscClosableWindow.h"

#include "widgets/SavedFrame.h"

#include <QKeyEvent>

namespace quon {

EscClosableWindow::EscClosableWindow(const QString& frameKey, bool keepsPosition)
    : m_frame(new SavedFrame(*this, frameKey, keepsPosition))
{
    setWindowFlag(Qt::Window);
}

void EscClosableWindow::restoreFrame(const QSize& first)
{
    m_frame->restore(first);
}

void EscClosableWindow::bringForward()
{
    show();
    raise();
    activateWindow();
}

void EscClosableWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier held goes on to QWidget and does not close the window here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quon
