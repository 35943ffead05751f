/*
 * Records keys through an event filter on the whole application, installed only while recording. A
 * set handler is what marks a recording as active, so starting, stopping and filtering all depend
 * on it.
 */
#include "model/settingswindow/KeyRecorder.h"

#include "model/keys/KeyEvents.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace quon {

KeyRecorder::KeyRecorder(QObject* parent) : QObject(parent) { }

KeyRecorder::~KeyRecorder()
{
    stop();
}

void KeyRecorder::start(QWindow* window, Handler handler)
{
    stop();
    m_handler = std::move(handler);
    m_window = window;
    qGuiApp->installEventFilter(this);
    if (window)
        m_focus = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyRecorder::focusWindowChanged);
}

void KeyRecorder::stop()
{
    // Makes repeated stops harmless, including the one from the destructor.
    if (!m_handler)
        return;
    m_handler = nullptr;
    m_window = nullptr;
    qGuiApp->removeEventFilter(this);
    disconnect(m_focus);
}

void KeyRecorder::focusWindowChanged(QWindow* now)
{
    if (now == m_window)
        return;
    // Stopping comes first, so the callback finds the recorder idle and may start a new recording.
    stop();
    if (cancelled)
        cancelled();
}

bool KeyRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_handler)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, the key goes on as a key press instead of firing a shortcut.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const QList<KeyPress> presses = KeyEvents::presses(*static_cast<QKeyEvent*>(event), AppMode::files);
        if (!presses.isEmpty()) {
            // The handler may stop this recording, or start another: it gets its own copy.
            const Handler handler = m_handler;
            handler(presses.first());
        }
        // The key press is consumed even when it yields nothing for the handler, so it never
        // reaches the focused control.
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace quon
