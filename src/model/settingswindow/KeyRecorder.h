#pragma once

#include "model/keys/KeyPress.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class QWindow;

namespace quon {

// Takes the application's key presses while it records: every key-down goes to
// the handler as a files tab reads it (Ctrl is ⌘), and no menu key or shortcut
// fires meanwhile. It stops when told, when `window` stops being the focus
// window (then it calls `cancelled`), and when destroyed. Main thread only.
class KeyRecorder final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const KeyPress&)>;

    explicit KeyRecorder(QObject* parent = nullptr);
    ~KeyRecorder() override;

    // Stops any earlier recording first. A null window is never left: only `stop` ends it.
    void start(QWindow* window, Handler handler);
    // Does nothing when idle.
    void stop();
    bool isRecording() const { return bool(m_handler); }

    // Called when the window lost the focus during a recording, after it stopped.
    std::function<void()> cancelled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusWindowChanged(QWindow* now);

    Handler m_handler;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_focus;
};

} // namespace quon
